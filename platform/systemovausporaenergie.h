#pragma once

#include <array>
#include <cstdint>

#include "usporaenergie.h"

namespace vorlenta {

// Linux: the desktop's screen-saver inhibition over D-Bus. Windows: the low-power, power-off
// and screen-saver timeouts set to 0 and later set back. A failure is written to the
// diagnostic output only.
class SystemovaUsporaEnergie : public UsporaEnergie {
  public:
    SystemovaUsporaEnergie() = default;
    ~SystemovaUsporaEnergie() override;
    SystemovaUsporaEnergie(const SystemovaUsporaEnergie&) = delete;
    SystemovaUsporaEnergie& operator=(const SystemovaUsporaEnergie&) = delete;

    bool pozastav() override;
    void obnov() override;

  private:
    bool pozastaveno_ = false;
#ifdef _WIN32
    std::array<int, 3> puvodniCasyUspory_{};  // saved once, never replaced by a later suspension
    bool casyUlozeny_ = false;
#else
    std::uint32_t cookie_ = 0;  // the desktop's handle of our inhibition
#endif
};

}  // namespace vorlenta
