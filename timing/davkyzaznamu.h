#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stavzavodu.h"

namespace vorlenta {

// What fast reading hands to the engine. Whole records come in as the line brings them; a
// record whose passing time differs from the last one seen for its channel (a crossing, or a
// record the engine cannot take for a repeat) makes an input due at once, and the rest waits
// for the poll, which takes what came. An input is the record end before its records and the
// records themselves, in the order of the stream, at most 610 bytes, so that every record end
// lies where a poll's block reports a wrong channel number. Of the records that wait, only
// the newest that fit are kept: an older one repeats what a newer one says.
class DavkyZaznamu {
  public:
    // The most an input holds: "\r\n" and records up to the last record end that a poll
    // checks for its channel number.
    static constexpr std::size_t NEJVETSI_DAVKA = 610;

    // Records as SpojovacZaznamu hands them. True when an input is due now.
    bool pridej(std::string_view zaznamy);

    // Nothing came since the last input was taken.
    bool prazdne() const { return cekajici_.empty() && hotove_.empty(); }

    // The inputs due now, oldest first, and what waits as one more; afterwards nothing waits.
    std::vector<std::string> vezmi();

  private:
    void pridejZaznam(std::string zaznam);
    bool jeZmena(std::string_view zaznam);
    void uzavri();

    std::deque<std::string> cekajici_;  // whole records with their "\r\n", oldest first
    std::size_t bajtu_ = 0;             // of cekajici_, each record end included
    bool zmena_ = false;                // cekajici_ holds a record that makes an input due
    std::vector<std::string> hotove_;
    std::array<std::optional<std::int32_t>, POCET_KANALU> posledni_{};
};

}  // namespace vorlenta
