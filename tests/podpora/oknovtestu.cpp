/*
 * Builds the main window for a test and drives its race by hand-fired timer ticks instead of
 * waiting for real time. The test fills the public fields first, because postav() moves
 * `zavislosti` into the window and then loads any given settings through the window's own menu
 * action. After that the free functions tick the window's timers and read its state back until the
 * wanted phase comes or a tick limit runs out. Only with the timers set by naSimulatoru() does the
 * race run on real time.
 */
#include "oknovtestu.h"

#include <QAction>
#include <QTest>
#include <algorithm>

#include "aplikace.h"
#include "bezprohlizece.h"
#include "bezuspory.h"
#include "prikazy.h"
#include "qtcasovace.h"
#include "sekvencestartu.h"
#include "ulozenehodnoty.h"
#include "zapissouboru.h"

namespace vorlenta::test {

CHlavniOkno* OknoVTestu::postav() {
    if (!zavislosti.dialogy) {
        zavislosti.dialogy = std::make_unique<SkriptovaneDialogy>();
    }
    if (!zavislosti.uspora) {
        zavislosti.uspora = std::make_unique<BezUspory>();
    }
    if (!zavislosti.prohlizec) {
        zavislosti.prohlizec = std::make_unique<BezProhlizece>();
    }
    if (!zavislosti.casovace) {
        zavislosti.casovace = std::make_unique<TestovaciCasovace>();
    }
    if (!zavislosti.schopnosti) {
        zavislosti.schopnosti = schopnostiProgramu(schopnosti);
    }
    // Both pointers are taken before the move below empties `zavislosti`; a cast gives null when
    // the test supplied another kind.
    dialogy = dynamic_cast<SkriptovaneDialogy*>(zavislosti.dialogy.get());
    casovace = dynamic_cast<TestovaciCasovace*>(zavislosti.casovace.get());
    CAplikace::doplnSluzby(zavislosti);
    auto* okno = new CHlavniOkno(std::move(zavislosti));
    if (nastaveni) {
        nactiNastaveni(*okno);
    }
    return okno;
}

// Call it before postav(), which reads what is set here. With these timers `casovace` stays null,
// so the ticking helpers cannot be used.
void OknoVTestu::naSimulatoru(const QString& zavody, const QString& trat,
                              const QStringList& jmena) {
    zavislosti.casovace = std::make_unique<QtCasovace>();
    zavislosti.slozkaZaznamu = zavody;
    Nastaveni zavod = tovarniSPortem(trat);
    // A string rather than the literal: GCC 12 at -O2 takes the literal's copy here for an
    // overlapping one (-Wrestrict).
    zavod[POCET_KOL] = std::string("3");
    for (int radek = 0; radek < jmena.size(); ++radek) {
        zavod[indexJmena(radek)] = jmena[radek].toStdString();
    }
    nastaveni = zavod;
}

void OknoVTestu::nactiNastaveni(CHlavniOkno& okno) {
    const QString cesta = slozka_.filePath(QStringLiteral("nastaveni.ini"));
    if (dialogy == nullptr ||
        !zapisTextovySoubor(cesta.toStdString(), nastaveni->SestavTextNastaveni()).zapsano()) {
        qFatal("The test's settings cannot be written");
    }
    // The path has to be queued before the action is triggered, since the file dialog takes its
    // answer from this queue.
    dialogy->soubory.push_back(cesta);
    okno.nabidka().akce(PRIKAZ_NACIST_ZE_SOUBORU)->trigger();
    if (okno.nastaveni() != *nastaveni) {
        qFatal("The window did not take the test's settings: %s",
               qPrintable(dialogy->zaznam.join(QLatin1Char('\n'))));
    }
    dialogy->zaznam.clear();
    dialogy->ikony.clear();
    UlozeneHodnoty().smazCestuIniSouboru();
}

Nastaveni tovarniSPortem(const QString& port) {
    Nastaveni nastaveni;
    nastaveni.nastavTovarni();
    nastaveni[KOMUNIKACNI_PORT] = port.toStdString();
    return nastaveni;
}

// Ten slide or growth ticks for each tick of the lights, as their intervals have it.
bool zahajZavod(const CHlavniOkno& okno, TestovaciCasovace& casovace) {
    // The limit of 10000 animation ticks gives the two countdown timers at most 1000 each, at 0,
    // 10, 20 and so on up to 9990.
    for (int tik = 0; tik < 10000 && okno.sekvence().FazeStartu < FAZE_RUST; ++tik) {
        casovace.tikni(CASOVAC_ANIMACE);
        if (tik % 10 == 0) {
            casovace.tikni(CASOVAC_OKNA_ODPOCTU);
            casovace.tikni(CASOVAC_ODPOCTU);
        }
    }
    // Equality also reports false when the phase has jumped past FAZE_RUST, which ends the loop
    // too.
    return okno.sekvence().FazeStartu == FAZE_RUST;
}

bool azKeStartu(const CHlavniOkno& okno, TestovaciCasovace& casovace) {
    if (!zahajZavod(okno, casovace)) {
        return false;
    }
    for (int tik = 0; tik < 100 && !okno.zavod().stav().StartDan; ++tik) {
        casovace.tikni(CASOVAC_OKNA_ODPOCTU);
    }
    return okno.zavod().stav().StartDan;
}

bool azNaTabuli(const CHlavniOkno& okno, TestovaciCasovace& casovace) {
    for (int tik = 0; tik < 5000 && okno.sekvence().FazeStartu != FAZE_TABULE; ++tik) {
        casovace.tikni(CASOVAC_ANIMACE);
        if (tik % 10 == 0) {
            casovace.tikni(CASOVAC_OKNA_ODPOCTU);
            casovace.tikni(CASOVAC_ODPOCTU);
        }
    }
    // The board can be reached before the start signal is given, so the countdown window gets up
    // to 100 more ticks.
    for (int tik = 0; tik < 100 && !okno.zavod().stav().StartDan; ++tik) {
        casovace.tikni(CASOVAC_OKNA_ODPOCTU);
    }
    return okno.tabule().isVisible() && okno.zavod().stav().StartDan;
}

bool projed(Pseudoterminal& terminal, const CHlavniOkno& okno, TestovaciCasovace& casovace,
            const std::vector<Prujezd>& prujezdy) {
    const StavZavodu& stav = okno.zavod().stav();
    const std::string blok = blokCteni(prujezdy, stav.ZaznamKanalu);
    // The order matters: the block must be on the line before the tick that starts the poll.
    // `stav` is a reference, so the last check sees what the poll stored.
    return terminal.posli(QByteArray::fromStdString(blok)) && casovace.tikni(CASOVAC_CTENI) &&
           QTest::qWaitFor([&] { return !okno.rizeni().kanal().cteniBezi(); }, 10000) &&
           std::all_of(prujezdy.begin(), prujezdy.end(), [&](const Prujezd& p) {
               // Channels count from 1, so channel 1 is at index 0. Two records of one channel
               // with different times cannot both match.
               return stav.ZaznamKanalu[static_cast<std::size_t>(p.kanal - 1)].CasPruchodu == p.cas;
           });
}

}  // namespace vorlenta::test
