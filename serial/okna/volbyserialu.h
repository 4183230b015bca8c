#pragma once

#include <QString>

namespace vorlenta {

// The remembered options of the season (group "Moznosti/Serial"): the championship whose
// standings the board shows after an evening's last heat.
struct VolbySerialu {
    QString naTabuli{};  // its name; empty: the board shows none

    static VolbySerialu nacti();
    void uloz() const;
};

}  // namespace vorlenta
