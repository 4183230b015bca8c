/*
 * Plays one phrase at a time on the default audio output, with a new sample source and sink for
 * each. A phrase ends when the sink has gone idle and the timer, started at the first sample, has
 * run for the phrase's length; whichever happens last calls skonci. skonci and a missing output
 * lead to dohral, while zastav alone stays silent.
 */
#include "prehravachlasu.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QtDebug>

#include "zdrojvzorku.h"

namespace vorlenta {

PrehravacHlasu::PrehravacHlasu(QObject* rodic) : QObject(rodic) {
    format_.setSampleRate(VZORKOVANI_HLASU);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Int16);
    konec_.setSingleShot(true);
    connect(&konec_, &QTimer::timeout, this, [this] {
        // Time up before the sink is idle: priZmeneStavu will finish the phrase instead.
        if (vycerpano_) {
            skonci();
        }
    });
}

PrehravacHlasu::~PrehravacHlasu() {
    zastav();
}

void PrehravacHlasu::prehraj(Vzorky vzorky) {
    zastav();
    const QAudioDevice zarizeni = QMediaDevices::defaultAudioOutput();
    if (zarizeni.isNull()) {
        qWarning("Hlas: není žádný zvukový výstup.");
        // Sent from the event loop, so dohral arrives after prehraj has returned.
        QTimer::singleShot(0, this, &PrehravacHlasu::dohral);
        return;
    }
    vycerpano_ = false;
    konec_.setInterval(static_cast<int>(delkaSekund(vzorky) * 1000));
    zdroj_ = new ZdrojVzorku(std::move(vzorky), this);
    connect(zdroj_, &ZdrojVzorku::prvniVzorek, this, &PrehravacHlasu::zacalo);
    vystup_ = new QAudioSink(zarizeni, format_, this);
    connect(vystup_, &QAudioSink::stateChanged, this, &PrehravacHlasu::priZmeneStavu);
    vystup_->start(zdroj_);
}

void PrehravacHlasu::zacalo() {
    konec_.start();
    emit prvniVzorek();
}

// Idle: the output has taken the last samples, which are heard a moment later, when the
// phrase's length has passed since its first. Stopped with an error: nothing more comes.
void PrehravacHlasu::priZmeneStavu() {
    if (!vystup_) {
        return;
    }
    if (vystup_->state() == QAudio::IdleState) {
        vycerpano_ = true;
        if (!konec_.isActive()) {
            skonci();
        }
    } else if (vystup_->state() == QAudio::StoppedState && vystup_->error() != QAudio::NoError) {
        qWarning("Hlas: zvukový výstup selhal (%d).", static_cast<int>(vystup_->error()));
        skonci();
    }
}

void PrehravacHlasu::skonci() {
    zastav();
    emit dohral();
}

void PrehravacHlasu::zastav() {
    konec_.stop();
    if (vystup_) {
        // Disconnected first, since stop() changes the state and would call back into
        // priZmeneStavu. Deletion waits because this may run inside the sink's own signal.
        vystup_->disconnect(this);
        vystup_->stop();
        vystup_->deleteLater();
        vystup_ = nullptr;
    }
    if (zdroj_) {
        zdroj_->deleteLater();
        zdroj_ = nullptr;
    }
}

}  // namespace vorlenta
