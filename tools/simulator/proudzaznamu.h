#pragma once

#include <array>
#include <memory>
#include <string>

#include "zaznamjednotky.h"
#include "zdrojpruchodu.h"

namespace vorlenta::simulator {

// The unit's output: the records of channels 1 to 32 in turn, over and over, each showing the
// channel's latest crossing at the moment the record is sent.
class ProudZaznamu {
  public:
    explicit ProudZaznamu(std::unique_ptr<ZdrojPruchodu> zdroj);

    // The record of the next channel in turn, sent when the unit's clock reads casJednotky.
    // The times must not go backwards.
    std::string dalsiZaznam(std::int64_t casJednotky);

    const StavKanalu& stav(int kanal) const {
        return kanaly_.at(static_cast<std::size_t>(kanal - 1));
    }

  private:
    void prevezmiPruchody(std::int64_t casJednotky);

    std::unique_ptr<ZdrojPruchodu> zdroj_;
    std::array<StavKanalu, POCET_KANALU_JEDNOTKY> kanaly_{};
    int pristiKanal_ = 1;
};

}  // namespace vorlenta::simulator
