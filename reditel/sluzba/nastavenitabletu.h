#pragma once

#include <QString>

namespace vorlenta {

// The options of the director's page on a tablet, remembered in the room's group of "Další
// možnosti ..." (never in the INI file): off until the director turns it on, its own code, how
// long a device's session lasts, and whether the racers' stop buttons may stop the race.
struct NastaveniTabletu {
    static constexpr int VYCHOZI_HODIN = 6;
    static constexpr int NEJVIC_HODIN = 24;

    bool zapnuto = false;
    QString kod{};              // valid (platnyKod) while the page is on
    int hodin = VYCHOZI_HODIN;  // a device's session, 1..24 hours
    bool stopJezdcu = false;

    static NastaveniTabletu nacti();
    void uloz() const;

    bool operator==(const NastaveniTabletu&) const = default;
};

}  // namespace vorlenta
