#pragma once

#include <optional>

#include "pruchod.h"

namespace vorlenta::simulator {

// Crossings in the order of their time: simulated cars or a scripted list.
class ZdrojPruchodu {
  public:
    virtual ~ZdrojPruchodu() = default;

    // The earliest crossing not yet taken; nothing when the source has ended.
    virtual std::optional<Pruchod> pristi() const = 0;
    // Takes the crossing that pristi() returned.
    virtual void posun() = 0;

    // The tank digit that a channel shows before its first crossing.
    virtual int vychoziNadrz(int /*kanal*/) const { return 0; }
};

}  // namespace vorlenta::simulator
