#include "schopnostzive.h"

#include "adresypocitace.h"
#include "rizenizavodu.h"
#include "sluzbaserialu.h"
#include "souborhistorie.h"
#include "strankazive.h"
#include "zdrojeschopnosti.h"
#include "ziveserialy.h"

namespace vorlenta {

SchopnostZive::SchopnostZive(const ZdrojeSchopnosti& zdroje)
    : serialy_(std::make_unique<SluzbaSerialu>(zdroje.slozky.data + QLatin1Char('/') +
                                               QString::fromLatin1(NAZEV_SOUBORU_HISTORIE))),
      ziveSerialy_(std::make_unique<ZiveSerialy>(*serialy_)),
      zive_(zdroje.rizeni.prenos(), zdroje.oznameni, zdroje.volby.zive) {
    zive_.nastavSerie([serie = ziveSerialy_.get()] { return serie->json(); });
}

SchopnostZive::~SchopnostZive() = default;

std::vector<StrankaMoznosti*> SchopnostZive::strankyMoznosti() {
    return {new StrankaZive(zive_, adresyPocitace())};
}

void SchopnostZive::poMoznostech() {
    zive_.poZmene();
    spocitejSerialy();
}

// Only while the server runs: a program without the live page never opens the championships.
void SchopnostZive::spocitejSerialy() {
    if (zive_.bezi()) {
        ziveSerialy_->prepocti();
    }
}

// A port it cannot listen on is said over the window.
void SchopnostZive::spust() {
    zive_.spust();
    spocitejSerialy();
}

// The server first: its threads ask for the championships until it has stopped.
void SchopnostZive::zastav() {
    zive_.zastav();
    serialy_->zavri();
}

}  // namespace vorlenta
