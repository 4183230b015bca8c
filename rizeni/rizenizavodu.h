#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "davkyzaznamu.h"
#include "frontavstupu.h"
#include "hostrizeni.h"
#include "nastaveni.h"
#include "prenoszavodu.h"
#include "seriovykanal.h"
#include "souborzaznamu.h"
#include "zaznamenavanyzavod.h"

namespace vorlenta {

class Casovace;
class Dialogy;
class Hodiny;
class Oznameni;
class PrehravacZvuku;

// The race as the program runs it: the engine with its race log, the log file, the line to the
// track unit with its poll (timer 6) and the race clock (timer 7). Every input below goes
// through the race log and carries the time of the program's clock; the race state is given
// out read-only, so no window and no test can change a race in a way a replay would not.
//
// The engine's messages and questions are modal and go through the program's dialogs, which
// are also the parent of every box. While one is open the line is still read: every input that
// comes meanwhile waits with the time it came at and is handed to the race, in order, once the
// box is answered, so that no lap is lost to an operator who takes his time. What waited is
// handed over in slices (timer 10 between them), so that the window never stands still for long
// however long the box was open; and a poll that waits and brings no new crossing time is
// replaced by the poll after it, so that an hour-long box holds little more than the clock's
// ticks and the crossings, each with its time. What happens in the race and where it stands
// goes out through the race feed (prenos()) after every input: views follow it, never the
// engine.
//
// Fast reading (nastavRychleCteni) hands the race whole records as they arrive: an input at
// once for a record with a new passing time, the rest with the poll of timer 6.
class RizeniZavodu : public QObject {
    Q_OBJECT
  public:
    // The settings in force stay the caller's (the main window's); the engine reads the race's
    // copy of them (kopieNastaveni) at every event.
    // slozkaZaznamu empty: the folder of race logs of this user. What befalls the race log is
    // a notice (oznameni), never a box in the race's way.
    RizeniZavodu(const Nastaveni& nastaveni, Dialogy& dialogy, Oznameni& oznameni,
                 PrehravacZvuku& zvuky, Casovace& casovace, const Hodiny& hodiny,
                 const QString& slozkaZaznamu, QObject* rodic = nullptr);
    // Writes "konec" if it was not written yet.
    ~RizeniZavodu() override;
    RizeniZavodu(const RizeniZavodu&) = delete;
    RizeniZavodu& operator=(const RizeniZavodu&) = delete;

    // The start-up rows with the names of the settings in force, given out as a snapshot. Not
    // an event (a log begins with the settings of a start), so it does nothing once a race log
    // was begun.
    void vyplnPocatecniRadky();

    // Start after the configuration check: opens the port from the race's settings (false,
    // with its box shown, when it cannot), begins the race log at the first start, logs the
    // settings with the race's own (kind of session, length, shortest lap, the roster's racers:
    // they hold for this race), the way the line is read and the race's number in this run,
    // which goes up by one, and starts the poll.
    //
    // The race runs on a copy of the settings of its own: `kopie`, the settings in force as the
    // start's preparation changed them for this race only (a grid's names and logos), or those
    // in force when none is given. What the copy changed stays this race's while the settings
    // in force change meanwhile (a dialog during the countdown); they and the INI file never
    // see it.
    bool zahaj(const NastaveniZavodu& nastaveniZavodu = {}, const Nastaveni* kopie = nullptr);
    // Whether the line is read as the bytes arrive, from the next start on.
    void nastavRychleCteni(bool zapnuto) { rychleVolba_ = zapnuto; }
    // How the line is read in the race started last.
    bool rychleCteni() const { return rychle_; }
    // The engine's part of a restart: no more polls of the old port, the reset through the log,
    // the port closed.
    void restart();
    // The countdown window is gone: the start is given.
    void start();
    // The scoreboard reached full screen.
    void tabule();
    // The false-start question of channel 1..8 was answered Yes.
    void ulityStart(int kanal);
    // A click of action button 3100..3115.
    void akce(int id);
    // A tick of the race clock; timer 7 calls it.
    void hodiny();
    // The race director's track call, and the race going on after it.
    void preruseni();
    void pokracovani();
    // The race director adds (pocet +1) or takes away (-1) a lap of the racer of channel 1..8.
    void opravaKola(int kanal, int pocet);
    // What the race made of a race director's input, once its snapshot has gone out (snimek()
    // is that snapshot then): none when it took it, else the refusal as he is to read it. What
    // the race refuses such an input with comes back here, never as a box or a notice.
    using Odpoved = std::function<void(const std::optional<std::string>& odmitnuti)>;
    // The race director gives a penalty or a warning, or takes one back by its number. The race
    // refuses what makes no sense; the refusal comes back to the caller, never as a box.
    // kdo: who gave it from afar, as its line of the race log names them; empty from the PC.
    void penalizace(const Penalizace& penalizace, Odpoved odpoved = {}, std::string kdo = {});
    void zruseniPenalizace(std::int32_t cislo, Odpoved odpoved = {}, std::string kdo = {});
    // The inputs above from afar (the director's tablet, a racer's stop button), with their
    // answer: each goes into the race log as from the keyboard, with who gave it.
    void preruseni(Odpoved odpoved, std::string kdo = {});
    void pokracovani(Odpoved odpoved, std::string kdo = {});
    void opravaKola(int kanal, int pocet, Odpoved odpoved, std::string kdo = {});
    void akce(int id, Odpoved odpoved, std::string kdo = {});
    // The race's own settings as its start gave them (the kind, the jump start's rule, ...).
    const NastaveniZavodu& nastaveniZavodu() const { return nastaveniZavodu_; }
    // The program ends: "konec" closes the log, once.
    void konec();
    // The start was given: Start works as Restart from now on. The engine never reads this flag
    // and the log has no event for it; a restart clears it.
    void oznacZahajeni() { zahajen_ = true; }
    bool zahajen() const { return zahajen_; }

    // The settings the race runs on, as the race log holds them: those in force with what the
    // start's preparation changed for this race. The board and every view of the race read
    // these, never the settings in force.
    const Nastaveni& kopieNastaveni() const { return kopie_; }

    // The race feed, with the latest snapshot.
    const PrenosZavodu& prenos() const { return prenos_; }
    const SnimekPtr& snimek() const { return prenos_.snimek(); }

    // For tests: the engine, read-only. Views follow the feed.
    const Zavod& zavod() const { return zavod_.zavod(); }
    const SeriovyKanal& kanal() const { return kanal_; }
    // The race log of this run; empty before the first start or when it could not be created.
    const QString& cestaZaznamu() const { return souborZaznamu_.cesta(); }
    // The club evening as the screens show it, carried by every snapshot from now on (none: no
    // evening): the last snapshot is given out again with it. It is no input of the race and
    // never reaches the race log.
    void nastavPrehledVecera(PrehledVeceraPtr prehled);
    // Inputs that came while another was handled and still wait for the race.
    std::size_t cekajicichVstupu() const { return fronta_.cekajicich(); }

    // The most inputs of one slice of what waited, and the longest a slice takes, ms: well
    // below what a window may stand still for (50 ms).
    static constexpr int NEJVIC_V_DAVCE = 25;
    static constexpr int DELKA_DAVKY_MS = 30;

  signals:
    // The track unit fell silent and the user chose not to go on: no more polls until the next
    // start.
    void cteniUkonceno();

  private:
    // An input with the time it came at.
    struct Vstup {
        std::int64_t t = 0;
        std::function<void(std::int64_t t)> udalost;
        bool cteni = false;   // a block of the line
        bool kratke = false;  // a block of the line that asks whether to go on
        // A block that brings no crossing time the race does not know yet: the next block
        // may stand in for it while it waits.
        bool bezNovinky = false;
        // Told of the input's snapshot once it has gone out.
        std::function<void(const SnimekZavodu& snimek)> poVydani{};
    };

    template <typename Udalost>
    void predej(Udalost&& udalost);
    template <typename Udalost>
    void predejZdalky(Udalost&& udalost, Odpoved odpoved);
    std::function<void(const SnimekZavodu& snimek)> odpovedZeSnimku(Odpoved odpoved);
    void predejVstup(Vstup vstup);
    void dalsiDavka();
    bool dostDavky();
    bool zaradCteni(Vstup& vstup, const std::string& blok);
    void proved(const Vstup& vstup);
    void zapisNastaveni(std::int64_t t, bool zacatekZavodu);
    void obnovKopii();
    void vydejSnimek();
    PrehledVeceraPtr prehledVecera_;
    void OnCteni();
    void OnRychleCteni();
    void priZaznamech(const QByteArray& zaznamy);
    void predejDavky();
    void predejCteni(std::string blok, bool kratky);
    void poCteni(quint64 spusteni);
    void ukonciCteni();

    const Nastaveni& nastaveni_;  // in force: the window's
    // What the start's preparation changed for the race (none: as in force), and the race's
    // copy of the settings they make with those in force, which the engine reads.
    std::array<std::optional<std::string>, POCET_NASTAVENI> zmeny_{};
    Nastaveni kopie_;
    Casovace& casovace_;
    const Hodiny& hodiny_;
    PrenosZavodu prenos_;
    HostRizeni host_;
    SouborZaznamu souborZaznamu_;
    ZaznamenavanyZavod zavod_;
    SeriovyKanal kanal_;
    Nastaveni zapsaneNastaveni_;       // the settings of the log's last "nastaveni"
    NastaveniZavodu nastaveniZavodu_;  // the race's own settings, from its start
    quint64 spusteniCteni_ = 0;        // counts the restarts that drop a waiting poll
    FrontaVstupu<Vstup> fronta_;       // inputs that came while another one was in the race
    QElapsedTimer davka_;              // since the slice of waiting inputs began
    int vDavce_ = 0;                   // inputs of that slice
    // The unit's records as the race will know them once the waiting blocks are in it; none
    // while nothing waits, or after a reset that waits.
    std::optional<std::array<Zaznam, POCET_KANALU>> stinZaznamu_;
    std::uint64_t vstupy_ = 0;  // inputs handed to the race in this run
    DavkyZaznamu davky_;        // fast reading: what came since the last input
    bool rychleVolba_ = false;
    bool rychle_ = false;
    bool cteniBezi_ = false;       // from a start until a restart or a silent unit given up
    bool cekaNaLinku_ = false;     // fast reading: a poll waits for the line to speak
    bool prujezdOdCteni_ = false;  // fast reading: a crossing was handed since the last poll
    bool posledniKratky_ = false;  // the last block read was short
    std::int32_t cisloZavodu_ = 0;
    bool odpocet_ = false;  // the start sequence runs: between zahaj() and the next restart
    bool zahajen_ = false;
    bool konecZapsan_ = false;
};

}  // namespace vorlenta
