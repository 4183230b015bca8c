#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stavzavodu.h"

namespace vorlenta {

// A heat of a club evening that was run and then voided, with the reason the operator gave:
// the race is known by its race log's file name and its number in that log's run.
struct ZrusenaRozjizdka {
    std::string zaznam{};
    std::int32_t cisloZavodu = 0;
    std::string duvod{};

    bool operator==(const ZrusenaRozjizdka&) const = default;
};

// Which heat of which club evening a race is. The race log carries it with the race's own
// settings, so that the evening's rankings and the history's evenings can be rebuilt from the
// logs alone; the engine never reads it.
struct RozjizdkaVecera {
    std::string klic{};          // the evening's key, unique across evenings
    std::string nazev{};         // the evening's name and date, as its file has them
    std::string datum{};         // "YYYY-MM-DD"
    std::int32_t runda = 0;      // from 1, in the evening's program
    std::int32_t rozjizdka = 0;  // from 1, in the round's running order
    std::int32_t finale = -1;    // a final: 0 = A, 1 = B, ...; -1 for the other heats
    // The evening's entrant (the roster id) on each channel (index 0 = channel 1); 0: nobody.
    std::array<std::int64_t, POCET_ZAVODNIKU> ucastnici{};
    // The evening as its file holds it when the heat starts, without the heats run (compact
    // JSON): the rounds' rules the rankings need.
    std::string definice{};
    // Every heat of the evening voided so far.
    std::vector<ZrusenaRozjizdka> zrusene{};

    bool operator==(const RozjizdkaVecera&) const = default;
};

// A race's heat as the race's settings and its snapshots hold it: shared, since every snapshot
// of the race carries it, and compared by value.
class SdilenaRozjizdka {
  public:
    SdilenaRozjizdka() = default;
    explicit SdilenaRozjizdka(RozjizdkaVecera rozjizdka)
        : rozjizdka_(std::make_shared<const RozjizdkaVecera>(std::move(rozjizdka))) {}

    explicit operator bool() const { return rozjizdka_ != nullptr; }
    const RozjizdkaVecera& operator*() const { return *rozjizdka_; }
    const RozjizdkaVecera* operator->() const { return rozjizdka_.get(); }
    const RozjizdkaVecera* get() const { return rozjizdka_.get(); }

    bool operator==(const SdilenaRozjizdka& jina) const {
        return rozjizdka_ == jina.rozjizdka_ ||
               (rozjizdka_ && jina.rozjizdka_ && *rozjizdka_ == *jina.rozjizdka_);
    }

  private:
    std::shared_ptr<const RozjizdkaVecera> rozjizdka_;
};

}  // namespace vorlenta
