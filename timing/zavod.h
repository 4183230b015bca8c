#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "dekoder.h"
#include "hostzavodu.h"
#include "nastavenizavodu.h"
#include "stavzavodu.h"

namespace vorlenta {

class Nastaveni;

// The race engine. It owns the race state and changes it only through the events below, each
// of which carries the program's clock in milliseconds; it never reads a clock itself, so a
// race log of these events replays to the same table.
//
// The host's messages and questions are modal and let further events in while they are open.
// Such an event is not handled inside the one that asked: it waits and is handled right after
// it, in the order the events came. So polls never nest, and the state every event sees is the
// one a replay of the events in that order gives.
class Zavod {
  public:
    Zavod(HostZavodu& host, const Nastaveni& nastaveni);

    // Read-only: only the events below change a race.
    const StavZavodu& stav() const { return stav_; }
    const Nastaveni& nastaveni() const { return nastaveni_; }
    const NastaveniZavodu& nastaveniZavodu() const { return zavod_; }

    // Program start: the initial rows with the names of the settings in force.
    void vyplnPocatecniRadky();
    // The restart reset of the race state.
    void restart();
    // One poll of the track unit: the bytes read (at most 636). A short block asks
    // "Hardware nekomunikuje! Přejete si pokračovat?" first; No ends the poll.
    void cteni(std::int64_t t, std::string_view data);
    // How the line is read from now on. Fast reading hands whole records as they come, so a
    // block shorter than 636 bytes asks only when it holds no whole record (the line was
    // silent up to the read limit).
    void nastavRychleCteni(bool rychle);
    // The countdown window is gone: the start is given.
    void start(std::int64_t t);
    // The scoreboard reached full screen: rows are highlighted one by one, names are refilled.
    void tabule(std::int64_t t);
    // The false-start question for channel 1..8 was answered Yes.
    void ulityStart(std::int32_t kanal);
    // A click of an action button 3100..3115.
    void akce(std::int64_t t, std::int32_t id);
    // A tick of the race clock timer.
    void hodiny(std::int64_t t);
    // The kind of session, its length and the shortest lap, as the settings of a start carry
    // them; they hold until the next.
    void nastavZavod(const NastaveniZavodu& zavod);
    // A track call: the race stops, its clock holds and crossings count no lap until the race
    // goes on. Only while the race runs: before the start and after its end it does nothing.
    void preruseni(std::int64_t t);
    // The race goes on after a track call; the stopped time is left out of the race time and
    // of the gaps.
    void pokracovani(std::int64_t t);
    // The race director adds (pocet +1) or takes away (-1) a lap of the racer of channel 1..8.
    void opravaKola(std::int64_t t, std::int32_t kanal, std::int32_t pocet);
    // The race director gives a penalty or a warning, or takes one back by its number; what
    // the race cannot take is refused with a report that says why (DruhDeni::odmitnuti).
    void penalizace(std::int64_t t, const Penalizace& penalizace);
    void zruseniPenalizace(std::int64_t t, std::int32_t cislo);

    // No row still racing: every row finished, disqualified or without a racer.
    bool zavodSkoncil() const;
    // The results file text (UTF-8, CR LF between lines, no line break at the end).
    std::string vysledky() const;
    // The winner's total time as the results file has it, ms: the race clock, which the first
    // finish stopped; with a time penalty in the race, the winner's own crossing after the
    // first finisher's and the winner's time penalties are added.
    double casVysledku() const;
    // The window title of the scoreboard before the race clock runs: the chosen laps, or the
    // kind of session with its length.
    std::string titulekTabule() const;
    // A session against the clock: the time left as the title shows it, ms (0 once it is up);
    // 0 for the other kinds.
    std::int64_t zbyvaMs() const;

  private:
    template <typename Udalost>
    void vyrid(Udalost&& udalost);
    void zpracujCteni(std::string_view data);
    bool kratkyBlok(std::string_view data) const;
    void zpracujPrechod(const Prechod& prechod);
    void zpracujRestartJednotky(int c);
    void zpracujAkci(std::int32_t id);
    void zpracujHodiny(std::int64_t t);
    bool nezapocitanyPrujezd(const Prechod& prechod, bool neznamyCas);
    bool predStartemBezKola(int c) const;
    bool hodinyZastaveny() const;
    void zpracujPreruseni(std::int64_t t);
    void zpracujPokracovani(std::int64_t t);
    void hlidejCas(std::int64_t t);
    void dokonciZbyvajici();
    std::string titulekHodin() const;
    void ohlas(DruhDeni druh, int radek, DuvodBezKola duvod = DuvodBezKola::zadny);
    void ohlasBezKola(const Prechod& prechod, DuvodBezKola duvod);
    void ohlasKonec();
    void seradCil();

    HostZavodu& host_;
    const Nastaveni& nastaveni_;
    NastaveniZavodu zavod_;
    StavZavodu stav_;
    std::int64_t t_ = 0;  // the clock of the event being handled, for the reports
    bool rychleCteni_ = false;
    bool zaneprazdnen_ = false;
    std::deque<std::function<void()>> odlozene_;
};

}  // namespace vorlenta
