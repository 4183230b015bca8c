#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "zaznamjednotky.h"
#include "zdrojpruchodu.h"

namespace vorlenta::simulator {

// A crossing whose record has just gone out for the first time.
struct OdeslanyPruchod {
    std::int64_t cas = 0;  // when the car crossed, on the clock of the first power-on, ms
    int kanal = 0;
    StavKanalu zaznam;  // what the record reports, the unit's clock of the moment included
    // Told a second time: the record was on the line for less than VIDITELNOST_ZAZNAMU before
    // the unit went off or a silence let the next crossing replace it, so a program that polls
    // may never have seen it.
    bool kratce = false;
    std::int64_t odeslano = 0;  // when the record went out first, on the same clock as `cas`
};

// How long a crossing's record must be on the line for any program that polls every 350 ms to
// see it: a poll period, the 110 ms of its block and a margin.
inline constexpr std::int64_t VIDITELNOST_ZAZNAMU = 500;

// The line of a crossings file for one crossing sent: "cas kanal cas_jednotky nadrz priznak";
// for a brief one "# kratce cas kanal cas_jednotky".
std::string radekPrujezdu(const OdeslanyPruchod& pruchod);

// The unit's output: the records of channels 1 to 32 in turn, over and over, each showing the
// channel's latest crossing at the moment the record is sent.
//
// Times are reckoned on the clock the unit started with. A unit switched off and on reports
// every channel with time 0 and then counts from 0 again; crossings reach the records on that
// new clock.
class ProudZaznamu {
  public:
    using Pozorovatel = std::function<void(const OdeslanyPruchod&)>;

    explicit ProudZaznamu(std::unique_ptr<ZdrojPruchodu> zdroj);

    // The record of the next channel in turn, sent at `cas`. The times must not go backwards.
    std::string dalsiZaznam(std::int64_t cas);

    // The unit comes back on at `cas` after being off: crossings until then went unseen.
    void restartJednotky(std::int64_t cas);

    // Told of every crossing when its record is sent the first time; a crossing overwritten
    // before that (two crossings in one silence) was never reported. Told again of a crossing
    // whose record was replaced after a brief time (see OdeslanyPruchod::kratce).
    void sledujOdeslane(Pozorovatel pozorovatel) { pozorovatel_ = std::move(pozorovatel); }

    const StavKanalu& stav(int kanal) const {
        return kanaly_.at(static_cast<std::size_t>(kanal - 1));
    }

  private:
    // The crossing behind a channel's record and when its record went out.
    struct Sledovani {
        std::int64_t casPruchodu = 0;
        bool maPruchod = false;
        bool odeslan = false;
        std::int64_t prvniOdeslani = 0;
        std::int64_t posledniOdeslani = 0;
        StavKanalu zaznam;
    };

    void prevezmiPruchody(std::int64_t cas);
    // The channel's record is about to show something else.
    void nahrad(int kanal);

    std::unique_ptr<ZdrojPruchodu> zdroj_;
    std::array<StavKanalu, POCET_KANALU_JEDNOTKY> kanaly_{};
    std::array<Sledovani, POCET_KANALU_JEDNOTKY> sledovani_{};
    std::int64_t zapnutiJednotky_ = 0;  // where the unit's present clock has its 0
    int pristiKanal_ = 1;
    Pozorovatel pozorovatel_;
};

}  // namespace vorlenta::simulator
