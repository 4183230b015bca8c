#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <string>

#include "blokcteni.h"
#include "nastaveni.h"
#include "oznameniboxem.h"
#include "prehravaczvuku.h"
#include "pseudoterminal.h"
#include "rizenizavodu.h"
#include "skriptovanedialogy.h"
#include "testovacicasovace.h"
#include "testovacihodiny.h"

namespace vorlenta::test {

// A race controller on factory settings with the given port, scripted dialogs (which also show
// a service's notices), silent sounds, timers that tick on demand and a clock the test sets.
struct RizeniVTestu {
    explicit RizeniVTestu(const QString& port) {
        nastaveni.nastavTovarni();
        nastaveni[KOMUNIKACNI_PORT] = port.toStdString();
    }

    QTemporaryDir slozka;
    Nastaveni nastaveni;
    SkriptovaneDialogy dialogy;
    OznameniBoxem oznameni{dialogy};
    PrehravacZvuku zvuky{[] {}};
    TestovaciCasovace casovace;
    TestovaciHodiny hodiny;
    RizeniZavodu rizeni{nastaveni, dialogy, oznameni, zvuky, casovace, hodiny, slozka.path()};

    // Channel `kanal` crosses at `cas` on the unit's clock, `t` on the program's: the block is
    // sent, the poll timer ticks once, and the poll is waited for.
    bool projed(Pseudoterminal& terminal, std::int64_t t, long cas, int kanal = 1) {
        hodiny.nastav(t);
        const std::string blok =
            blokCteni({{.kanal = kanal, .cas = cas}}, rizeni.zavod().stav().ZaznamKanalu);
        return terminal.posli(QByteArray::fromStdString(blok)) && casovace.tikni(CASOVAC_CTENI) &&
               QTest::qWaitFor([&] { return !rizeni.kanal().cteniBezi(); }, 5000) &&
               rizeni.zavod()
                       .stav()
                       .ZaznamKanalu[static_cast<std::size_t>(kanal - 1)]
                       .CasPruchodu == cas;
    }
};

}  // namespace vorlenta::test
