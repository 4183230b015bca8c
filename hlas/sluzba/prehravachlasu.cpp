#include "prehravachlasu.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QtDebug>

#include "zdrojvzorku.h"

namespace vorlenta {

namespace {

// How long an output that has taken a phrase's last samples is left to play them out: more
// than any output's latency.
constexpr int DOZNENI_MS = 1000;
// How often an output that is behind its phrase is looked at.
constexpr int DOHLED_MS = 20;

}  // namespace

PrehravacHlasu::PrehravacHlasu(QObject* rodic) : QObject(rodic) {
    format_.setSampleRate(VZORKOVANI_HLASU);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Int16);
    konec_.setSingleShot(true);
    hlidac_.setSingleShot(true);
    hlidac_.setInterval(LIMIT_ZACATKU_MS);
    connect(&hlidac_, &QTimer::timeout, this, [this] {
        qWarning("Hlas: zvukový výstup nezačal hrát do %d ms.", LIMIT_ZACATKU_MS);
        zastav();
        emit zaseklSe();
        emit dohral();
    });
    // The phrase's length has passed: once the output has taken every sample it is over, else
    // the output started late and is looked at again shortly.
    connect(&konec_, &QTimer::timeout, this, [this] {
        if (vycerpano_ || !zdroj_ || zdroj_->atEnd()) {
            dohrano();
        } else {
            konec_.start(DOHLED_MS);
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
        QTimer::singleShot(0, this, &PrehravacHlasu::dohral);
        return;
    }
    vycerpano_ = false;
    delka_ = static_cast<int>(delkaSekund(vzorky) * 1000);
    vystup_ = new QAudioSink(zarizeni, format_, this);
    connect(vystup_, &QAudioSink::stateChanged, this, &PrehravacHlasu::priZmeneStavu);
    // The samples go with their output, which may outlive the phrase while it plays them out.
    zdroj_ = new ZdrojVzorku(std::move(vzorky), vystup_);
    connect(zdroj_, &ZdrojVzorku::prvniVzorek, this, &PrehravacHlasu::zacalo);
    vystup_->start(zdroj_);
    hlidac_.start();
}

void PrehravacHlasu::zacalo() {
    hlidac_.stop();
    konec_.start(delka_);
    emit prvniVzorek();
}

// Idle: the output has taken the last samples. The phrase has been heard once its length has
// passed since its first samples (the output reports Idle late on some systems, so the length
// decides). Stopped with an error: nothing more comes.
void PrehravacHlasu::priZmeneStavu() {
    if (!vystup_) {
        return;
    }
    if (vystup_->state() == QAudio::IdleState) {
        vycerpano_ = true;
        if (!konec_.isActive()) {
            dohrano();
        }
    } else if (vystup_->state() == QAudio::StoppedState && vystup_->error() != QAudio::NoError) {
        qWarning("Hlas: zvukový výstup selhal (%d).", static_cast<int>(vystup_->error()));
        zastav();
        emit dohral();
    }
}

// The output keeps what it still holds to play out; the next phrase need not wait for it.
void PrehravacHlasu::dohrano() {
    konec_.stop();
    hlidac_.stop();
    if (QAudioSink* vystup = std::exchange(vystup_, nullptr)) {
        vystup->disconnect(this);
        zdroj_->disconnect(this);
        QTimer::singleShot(DOZNENI_MS, vystup, [vystup] {
            vystup->stop();
            vystup->deleteLater();
        });
    }
    zdroj_ = nullptr;
    emit dohral();
}

void PrehravacHlasu::zastav() {
    konec_.stop();
    hlidac_.stop();
    if (vystup_) {
        vystup_->disconnect(this);
        vystup_->stop();
        vystup_->deleteLater();
        vystup_ = nullptr;
    }
    zdroj_ = nullptr;
}

}  // namespace vorlenta
