/*
 * Plays one sound at a time and reports its end with dohral; a beep stands in for a file that is
 * missing or can't be played. prehraj() first drops the previous sound, then picks how the end
 * will be known: by the timer konec_ when the WAV header tells the length, otherwise by the
 * effect's own playing state. hraje() follows the same choice through podleDelky_.
 */
#include "prehravaczvuku.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>
#include <algorithm>
#include <optional>

#include "umistenisouboru.h"

namespace vorlenta {

namespace {

// The length of a WAV file from its "fmt " and "data" chunks; none when the header does not
// tell it.
std::optional<int> delkaWavMs(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Only the first 4096 bytes are searched; a "data" chunk that begins later leaves the length
    // unknown.
    const QByteArray hlava = soubor.read(4096);
    if (hlava.size() < 12 || !hlava.startsWith("RIFF") || hlava.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    quint32 bajtuZaSekundu = 0;
    for (qsizetype pozice = 12; pozice + 8 <= hlava.size();) {
        const QByteArray druh = hlava.mid(pozice, 4);
        const quint32 velikost = qFromLittleEndian<quint32>(hlava.constData() + pozice + 4);
        if (druh == "fmt " && pozice + 20 <= hlava.size()) {
            // The byte rate lies 8 bytes into the chunk's content, which itself follows an 8-byte
            // header, hence 16.
            bajtuZaSekundu = qFromLittleEndian<quint32>(hlava.constData() + pozice + 16);
        } else if (druh == "data") {
            if (bajtuZaSekundu == 0) {
                return std::nullopt;
            }
            // A header may claim more data than the file holds, so the size is limited to what
            // follows it. With 88200 bytes at 44100 a second the result is 2000 ms.
            const qint64 data = std::min<qint64>(velikost, soubor.size() - pozice - 8);
            return static_cast<int>(data * 1000 / bajtuZaSekundu);
        }
        // Chunks are padded to an even length: one of 5 bytes moves the position by 8 + 5 + 1 =
        // 14.
        pozice += 8 + static_cast<qsizetype>(velikost) + (velikost & 1);
    }
    return std::nullopt;
}

}  // namespace

PrehravacZvuku::PrehravacZvuku(Pipnuti pipnuti, QObject* rodic)
    : QObject(rodic),
      pipnuti_(pipnuti ? std::move(pipnuti) : Pipnuti([] { QApplication::beep(); })) {
    // A repeating timer would announce the end of the same sound again and again.
    konec_.setSingleShot(true);
    connect(&konec_, &QTimer::timeout, this, &PrehravacZvuku::dohral);
}

void PrehravacZvuku::prehraj(const QString& cesta) {
    posledni_ = cesta;
    ++pocetPozadavku_;
    // Comes before the file is looked up, so the old sound falls silent even when the new one is
    // missing.
    zastavAktualni();
    const QFileInfo soubor(UmisteniSouboru::najdi(cesta));
    if (!soubor.isFile() || !soubor.isReadable()) {
        pipnuti_();
        return;
    }
    aktualni_ = new QSoundEffect(this);
    connect(aktualni_, &QSoundEffect::statusChanged, this, &PrehravacZvuku::priZmeneStavu);
    const std::optional<int> delka = delkaWavMs(soubor.absoluteFilePath());
    podleDelky_ = delka.has_value();
    if (delka) {
        konec_.start(*delka);
    } else {
        connect(aktualni_, &QSoundEffect::playingChanged, this,
                &PrehravacZvuku::priKonciPrehravani);
    }
    aktualni_->setSource(QUrl::fromLocalFile(soubor.absoluteFilePath()));
    aktualni_->play();
}

bool PrehravacZvuku::hraje() const {
    // With no current sound both ways give false: the timer is stopped and the pointer is null.
    return podleDelky_ ? konec_.isActive() : aktualni_ && aktualni_->isPlaying();
}

void PrehravacZvuku::priKonciPrehravani() {
    // playingChanged also comes when playing starts; only the change to silence is the end.
    if (aktualni_ && !aktualni_->isPlaying()) {
        emit dohral();
    }
}

void PrehravacZvuku::zastavAktualni() {
    konec_.stop();
    if (aktualni_) {
        // Disconnected before stop(), whose change of state would otherwise report a sound that
        // was cut short as finished.
        disconnect(aktualni_, nullptr, this, nullptr);
        aktualni_->stop();
        // Not deleted at once, because priZmeneStavu() gets here from inside this effect's own
        // signal.
        aktualni_->deleteLater();
        aktualni_ = nullptr;
    }
}

// The file exists but is no sound the platform can play.
void PrehravacZvuku::priZmeneStavu() {
    if (aktualni_ && aktualni_->status() == QSoundEffect::Error) {
        // Also stops the timer, so dohral is not sent a second time when the length runs out.
        zastavAktualni();
        pipnuti_();
        emit dohral();
    }
}

}  // namespace vorlenta
