#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "blokcteni.h"
#include "hlavniokno.h"
#include "nastaveni.h"
#include "pseudoterminal.h"
#include "schopnostiprogramu.h"
#include "skriptovanedialogy.h"
#include "testovacicasovace.h"
#include "zavislostiokna.h"

namespace vorlenta::test {

// The main window as the window tests build it. What a test leaves empty in `zavislosti` gets
// scripted dialogs, no power saving, no browser and timers that tick on demand; the clock and
// the start delay stay the program's own. Of the capabilities beyond the race it gets the light
// ones only (the race director, the kinds of session, fast reading): no HTTP server, SQLite
// worker or espeak-ng unless the test asks for them in `schopnosti` (their folders are in the
// test's own home) or gives its own in `zavislosti`. Settings given in `nastaveni` are loaded
// as a user loads a settings file ("Načíst z INI souboru ..."), after which no box is on record
// and no file is remembered for the next start.
class OknoVTestu {
  public:
    ZavislostiOkna zavislosti;
    std::optional<Nastaveni> nastaveni;
    VyberSchopnosti schopnosti{.zive = false,
                               .hlas = false,
                               .historie = false,
                               .klub = false,
                               .serial = false,
                               .vysilani = false,
                               .vecer = false};

    // The window; it deletes itself when closed, and the test holds it until then.
    CHlavniOkno* postav();
    // A race as a user runs it: the program's own timers, the race logs in `zavody`, the
    // simulated unit's line `trat` as the port, races of three laps for the racers named, on
    // the first rows.
    void naSimulatoru(const QString& zavody, const QString& trat, const QStringList& jmena);

    // After postav(): the window's doubles; null where the test gave its own of another kind.
    SkriptovaneDialogy* dialogy = nullptr;
    TestovaciCasovace* casovace = nullptr;

  private:
    void nactiNastaveni(CHlavniOkno& okno);

    QTemporaryDir slozka_;
};

// Factory settings with the given device as the port, as most races of the tests begin.
Nastaveni tovarniSPortem(const QString& port);

// Ticks the start sequence on as the window's timers would, from the slide through the lights
// to the start signal, until the menu has switched to "Restart závodu ..." and the window
// begins to grow. The test scripts the answers to false starts. False when it did not get
// there.
bool zahajZavod(const CHlavniOkno& okno, TestovaciCasovace& casovace);
// The same on to the start signal the race takes (the countdown window gone), from which a
// crossing counts. False when it did not get there.
bool azKeStartu(const CHlavniOkno& okno, TestovaciCasovace& casovace);
// The same on to the board at full screen and the start signal. False when it did not get there.
bool azNaTabuli(const CHlavniOkno& okno, TestovaciCasovace& casovace);

// One poll that takes the given records: the block is sent, the poll timer ticks once, and the
// poll is waited for. False unless every channel then holds its record's time.
bool projed(Pseudoterminal& terminal, const CHlavniOkno& okno, TestovaciCasovace& casovace,
            const std::vector<Prujezd>& prujezdy);

}  // namespace vorlenta::test
