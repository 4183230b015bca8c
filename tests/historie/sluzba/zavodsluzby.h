#pragma once

// What the tests of the history's service share: races of two racers on the real controller
// over a pseudo-terminal, and the history as text, written live and rebuilt from the log.
#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <string>

#include "obnovahistorie.h"
#include "pseudoterminal.h"
#include "rizenivtestu.h"
#include "sluzbahistorie.h"
#include "souborhistorie.h"
#include "vypishistorie.h"

namespace vorlenta::test {

// The history a rebuild of the log gives, as text.
inline std::string obnovena(const QString& zaznam, const QString& soubor) {
    auto databaze = otevriHistorii(soubor.toStdString()).databaze;
    if (!databaze) {
        return "CHYBA";
    }
    pridejZaznam(*databaze, zaznam.toStdString());
    return vypisHistorie(*databaze);
}

inline std::string historie(const QString& soubor) {
    auto databaze = otevriKeCteni(soubor.toStdString());
    return databaze ? vypisHistorie(*databaze) : "ZADNA";
}

// A race of two racers on the controller: the unit's clock (in the run's first race), the
// start, the start crossings and `kol` laps of each (racer 1 in `kolo1` ms, racer 2 500 ms
// slower), a clock tick per lap.
inline bool zavod(RizeniVTestu& p, Pseudoterminal& terminal, std::int64_t& t, long& cas, int kol,
                  long kolo1) {
    const bool prvni = p.rizeni.cestaZaznamu().isEmpty();
    if (!p.rizeni.zahaj()) {
        return false;
    }
    bool dobre = !prvni || (p.projed(terminal, t += 100, cas += 10, 1) &&
                            p.projed(terminal, t += 100, cas += 10, 2));
    p.rizeni.start();
    p.rizeni.tabule();
    long cas2 = cas + 300;
    dobre = dobre && p.projed(terminal, t += 500, cas += 500, 1) &&
            p.projed(terminal, t += 300, cas2 += 800, 2);
    for (int i = 0; i < kol && dobre; ++i) {
        dobre = p.projed(terminal, t += kolo1, cas += kolo1, 1) &&
                p.projed(terminal, t += 500, cas2 += kolo1 + 500, 2);
        p.hodiny.nastav(t);
        dobre = dobre && p.casovace.tikni(CASOVAC_HODIN);
    }
    cas = std::max(cas, cas2);
    return dobre;
}

// The run's first race, three laps, with the history written and its answers delivered.
inline bool prvniZavod(RizeniVTestu& p, Pseudoterminal& terminal, SluzbaHistorie& sluzba,
                       std::int64_t& t, long& cas) {
    p.rizeni.vyplnPocatecniRadky();
    const bool dobre = zavod(p, terminal, t, cas, 3, 4500);
    sluzba.pockej();
    QCoreApplication::processEvents();
    return dobre;
}

}  // namespace vorlenta::test
