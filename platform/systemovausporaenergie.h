#pragma once

#include <array>
#include <cstdint>
#include <memory>

#ifndef _WIN32
#include <QDBusConnection>
#endif

#include "usporaenergie.h"

namespace vorlenta {

// Linux: the desktop's screen-saver inhibition over D-Bus, asked and given back without
// waiting for the desktop's answer, so a slow bus never holds up the window. Windows: the
// low-power, power-off and screen-saver timeouts set to 0 and later set back. A failure is
// written to the diagnostic output only.
class SystemovaUsporaEnergie : public UsporaEnergie {
  public:
    SystemovaUsporaEnergie();
#ifndef _WIN32
    // The desktop on another bus than the session's (tests).
    explicit SystemovaUsporaEnergie(const QDBusConnection& sbernice);
#endif
    ~SystemovaUsporaEnergie() override;
    SystemovaUsporaEnergie(const SystemovaUsporaEnergie&) = delete;
    SystemovaUsporaEnergie& operator=(const SystemovaUsporaEnergie&) = delete;

    bool pozastav() override;
    void obnov() override;

  private:
#ifdef _WIN32
    bool pozastaveno_ = false;
    std::array<int, 3> puvodniCasyUspory_{};  // saved once, never replaced by a later suspension
    bool casyUlozeny_ = false;
#else
    struct Inhibice;
    QDBusConnection sbernice_;
    // The inhibition asked for, shared with its pending answer; none when nothing is held.
    std::shared_ptr<Inhibice> inhibice_;
#endif
};

}  // namespace vorlenta
