#pragma once

#include <cstdint>

namespace vorlenta {

// The program's clock, which every race event carries: monotonic milliseconds, never processor
// time. The program reads the real one; tests set it.
class Hodiny {
  public:
    virtual ~Hodiny() = default;
    virtual std::int64_t ted() const = 0;
};

}  // namespace vorlenta
