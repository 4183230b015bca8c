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
};

// The line of a crossings file for one crossing sent: "cas kanal cas_jednotky nadrz priznak".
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
    // before that (two crossings in one silence) was never reported.
    void sledujOdeslane(Pozorovatel pozorovatel) { pozorovatel_ = std::move(pozorovatel); }

    const StavKanalu& stav(int kanal) const {
        return kanaly_.at(static_cast<std::size_t>(kanal - 1));
    }

  private:
    void prevezmiPruchody(std::int64_t cas);

    std::unique_ptr<ZdrojPruchodu> zdroj_;
    std::array<StavKanalu, POCET_KANALU_JEDNOTKY> kanaly_{};
    // The crossing behind each channel's record, and whether its record has gone out yet.
    std::array<std::int64_t, POCET_KANALU_JEDNOTKY> casPruchodu_{};
    std::array<bool, POCET_KANALU_JEDNOTKY> odeslan_{};
    std::int64_t zapnutiJednotky_ = 0;  // where the unit's present clock has its 0
    int pristiKanal_ = 1;
    Pozorovatel pozorovatel_;
};

}  // namespace vorlenta::simulator
