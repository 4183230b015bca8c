#pragma once

#include <QElapsedTimer>

#include "hodiny.h"

namespace vorlenta {

// Milliseconds since this clock was made, on the system's monotonic clock.
class HodinyProgramu : public Hodiny {
  public:
    HodinyProgramu();
    std::int64_t ted() const override;

  private:
    QElapsedTimer start_;
};

}  // namespace vorlenta
