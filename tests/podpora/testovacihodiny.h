#pragma once

#include "hodiny.h"

namespace vorlenta {

// The program's clock as a test sets it.
class TestovaciHodiny : public Hodiny {
  public:
    explicit TestovaciHodiny(std::int64_t ms = 1000) : ted_(ms) {}

    std::int64_t ted() const override { return ted_; }
    void nastav(std::int64_t ms) { ted_ = ms; }
    void posun(std::int64_t ms) { ted_ += ms; }

  private:
    std::int64_t ted_;
};

}  // namespace vorlenta
