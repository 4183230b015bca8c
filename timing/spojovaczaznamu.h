#pragma once

#include <string>
#include <string_view>

namespace vorlenta {

// The track unit's stream as it comes in, read after read, cut into whole records: a record
// split between two reads is joined, never handed over in halves. After a new beginning (the
// port opened, a silence) the bytes in front of the first record end belong to a record whose
// start was never received, and are dropped, as a poll drops the front of its block.
class SpojovacZaznamu {
  public:
    // The records these bytes complete, as they stand in the stream: the record end before
    // them ("\r\n"), then each record with its own "\r\n". Empty while none is complete.
    std::string pridej(std::string_view bajty);

    // What came after the last record end: at most the newest DELKA_CTENI bytes, since no
    // record is that long.
    const std::string& zbytek() const { return zbytek_; }

    // A new beginning: the unfinished record can no longer be completed.
    void znovu();

  private:
    std::string zbytek_;
    bool zacatek_ = true;  // no record end seen since the beginning
};

}  // namespace vorlenta
