#include "zivevysledky.h"

#include <QTimer>
#include <iostream>

#include "dialogy.h"
#include "prenoszavodu.h"
#include "serverzive.h"

namespace vorlenta {

ZiveVysledky::ZiveVysledky(const PrenosZavodu& prenos, Dialogy& dialogy,
                           const std::optional<QString>& volba, LimityServeru limity,
                           QObject* rodic)
    : QObject(rodic), prenos_(prenos), dialogy_(dialogy), limity_(limity) {
    connect(&prenos_, &PrenosZavodu::snimekZmenen, this, [this](const SnimekPtr& snimek) {
        if (server_) {
            server_->pridej(snimek);
        }
    });
    ulozene_ = NastaveniZive::nacti();
    std::optional<NastaveniZive> nastaveni = ulozene_;
    QString chybaVolby;
    if (volba) {
        nastaveni = NastaveniZive::zVolby(*volba, chybaVolby);
    }
    if (nastaveni) {
        pouzij(*nastaveni);
    } else {
        chyba_ = chybaVolby;
    }
    if (!chyba_.isEmpty()) {
        std::cerr << chyba_.toStdString() << '\n';
        // The box waits for the window that owns it, which is being built.
        QTimer::singleShot(0, this, &ZiveVysledky::ohlasChybu);
    }
}

ZiveVysledky::~ZiveVysledky() = default;

void ZiveVysledky::poZmene() {
    const NastaveniZive ulozene = NastaveniZive::nacti();
    if (ulozene == ulozene_ && (bezi() || !ulozene.zapnuto)) {
        return;
    }
    ulozene_ = ulozene;
    pouzij(ulozene);
    if (!chyba_.isEmpty()) {
        ohlasChybu();
    }
}

QString ZiveVysledky::adresa() const {
    return server_ ? nastaveni_.url(server_->port()) : QString();
}

// A running server is stopped first: the new options may want its port.
void ZiveVysledky::pouzij(const NastaveniZive& nastaveni) {
    server_.reset();
    chyba_.clear();
    nastaveni_ = nastaveni;
    if (!nastaveni.zapnuto) {
        return;
    }
    auto server = std::make_unique<ServerZive>(limity_);
    server->pridej(prenos_.snimek());
    std::string chyba;
    const QString adresa =
        nastaveni.adresa.isEmpty() ? QStringLiteral("127.0.0.1") : nastaveni.adresa;
    if (!server->spust(adresa.toStdString(), nastaveni.port, nastaveni.kod.toStdString(), chyba)) {
        chyba_ = QString::fromStdString(chyba);
        return;
    }
    nastaveni_.adresa = adresa;
    server_ = std::move(server);
}

void ZiveVysledky::ohlasChybu() {
    dialogy_.zprava(
        QStringLiteral("Živé výsledky nelze spustit. %1\nZávod poběží bez nich.").arg(chyba_),
        QStringLiteral("Varování"), Ikona::varovani);
}

}  // namespace vorlenta
