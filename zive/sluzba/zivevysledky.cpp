/*
 * Keeps the live results' server in step with the options and the race. Both spust() and poZmene()
 * hand options to pouzij(), which replaces the server or leaves none and puts the reason of a
 * failed start in chyba_; the callers then report it. Snapshots reach the running server through
 * the signal connected in the constructor.
 */
#include "zivevysledky.h"

#include <iostream>

#include "kolazavodu.h"
#include "oznameni.h"
#include "prenoszavodu.h"
#include "serverzive.h"

namespace vorlenta {

ZiveVysledky::ZiveVysledky(const PrenosZavodu& prenos, Oznameni& oznameni,
                           const std::optional<QString>& volba, LimityServeru limity,
                           QObject* rodic)
    : QObject(rodic),
      prenos_(prenos),
      oznameni_(oznameni),
      limity_(limity),
      volba_(volba),
      kola_(std::make_shared<KolaZavodu>()) {
    connect(&prenos_, &PrenosZavodu::snimekZmenen, this, [this](const SnimekPtr& snimek) {
        // Laps are gathered even while no server runs, so one started in mid-race has the earlier
        // ones too.
        kola_->pridej(*snimek);
        if (server_) {
            server_->pridej(snimek);
        }
    });
}

ZiveVysledky::~ZiveVysledky() = default;

void ZiveVysledky::spust() {
    ulozene_ = NastaveniZive::nacti();
    std::optional<NastaveniZive> nastaveni = ulozene_;
    QString chybaVolby;
    if (volba_) {
        nastaveni = NastaveniZive::zVolby(*volba_, chybaVolby);
        if (nastaveni) {
            // The access code comes from the saved options even when volba_ sets the rest.
            nastaveni->kod = ulozene_.kod;
        }
    }
    if (nastaveni) {
        pouzij(*nastaveni);
    } else {
        chyba_ = chybaVolby;
    }
    if (!chyba_.isEmpty()) {
        std::cerr << chyba_.toStdString() << '\n';
        ohlasChybu();
    }
}

void ZiveVysledky::zastav() {
    server_.reset();
}

void ZiveVysledky::poZmene() {
    const NastaveniZive ulozene = NastaveniZive::nacti();
    // Unchanged options still go on when they ask for a server and none runs, so a failed start is
    // tried again.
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
    auto server = std::make_unique<ServerZive>(limity_, kola_);
    // The snapshot and the standings' source go in before spust(), which starts the server's
    // thread.
    server->pridej(prenos_.snimek());
    server->nastavSerie(serie_);
    std::string chyba;
    const QString adresa =
        nastaveni.adresa.isEmpty() ? QStringLiteral("127.0.0.1") : nastaveni.adresa;
    if (!server->spust(adresa.toStdString(), nastaveni.port, nastaveni.kod.toStdString(), chyba)) {
        chyba_ = QString::fromStdString(chyba);
        return;
    }
    // Kept as resolved, so that adresa() builds its URL from the address really listened on.
    nastaveni_.adresa = adresa;
    server_ = std::move(server);
}

void ZiveVysledky::ohlasChybu() {
    oznameni_.oznam(
        QStringLiteral("Živé výsledky nelze spustit. %1\nZávod poběží bez nich.").arg(chyba_),
        QStringLiteral("Varování"), Ikona::varovani);
}

}  // namespace vorlenta
