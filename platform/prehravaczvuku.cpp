#include "prehravaczvuku.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "umistenisouboru.h"

namespace vorlenta {

PrehravacZvuku::PrehravacZvuku(Pipnuti pipnuti, QObject* rodic)
    : QObject(rodic),
      pipnuti_(pipnuti ? std::move(pipnuti) : Pipnuti([] { QApplication::beep(); })) {}

void PrehravacZvuku::prehraj(const QString& cesta) {
    posledni_ = cesta;
    ++pocetPozadavku_;
    zastavAktualni();
    const QFileInfo soubor(UmisteniSouboru::najdi(cesta));
    if (!soubor.isFile() || !soubor.isReadable()) {
        pipnuti_();
        return;
    }
    aktualni_ = new QSoundEffect(this);
    connect(aktualni_, &QSoundEffect::statusChanged, this, &PrehravacZvuku::priZmeneStavu);
    aktualni_->setSource(QUrl::fromLocalFile(soubor.absoluteFilePath()));
    aktualni_->play();
}

void PrehravacZvuku::zastavAktualni() {
    if (aktualni_) {
        disconnect(aktualni_, nullptr, this, nullptr);
        aktualni_->stop();
        aktualni_->deleteLater();
        aktualni_ = nullptr;
    }
}

// The file exists but is no sound the platform can play.
void PrehravacZvuku::priZmeneStavu() {
    if (aktualni_ && aktualni_->status() == QSoundEffect::Error) {
        zastavAktualni();
        pipnuti_();
    }
}

}  // namespace vorlenta
