#pragma once

// Reading back a race log the program wrote: its events, and its replay by the player as the
// player prints a table, to compare with the table the program shows.

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "ctenizaznamu.h"
#include "prehravani.h"

namespace vorlenta::test {

inline std::vector<Udalost> udalostiZaznamu(const QString& cesta) {
    std::ifstream soubor(QFile::encodeName(cesta).toStdString(), std::ios::binary);
    CteckaZaznamu ctecka(soubor);
    std::vector<Udalost> udalosti;
    while (auto udalost = ctecka.dalsi()) {
        udalosti.push_back(std::move(*udalost));
    }
    if (!ctecka.chyba().empty()) {
        qWarning("%s", ctecka.chyba().c_str());
    }
    return udalosti;
}

inline qsizetype pocet(const std::vector<Udalost>& udalosti, DruhUdalosti druh) {
    return std::count_if(udalosti.begin(), udalosti.end(),
                         [druh](const Udalost& u) { return u.druh == druh; });
}

inline std::string jakoVystupPrehravace(const Tabulka& tabulka) {
    std::ostringstream vystup;
    vypisTabulku(tabulka, vystup);
    return vystup.str();
}

// The player's table of the log, or "CHYBA " and its error text.
inline std::string prehrajZaznam(const QString& cesta) {
    std::ifstream soubor(QFile::encodeName(cesta).toStdString(), std::ios::binary);
    std::ostringstream vystup;
    std::ostringstream chyby;
    const int kod = prehraj(VolbyPrehravace{.zaznam = cesta.toStdString()}, soubor, vystup, chyby);
    return kod == PREHRANO ? vystup.str() : "CHYBA " + chyby.str();
}

}  // namespace vorlenta::test
