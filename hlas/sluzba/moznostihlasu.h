#pragma once

#include <QString>
#include <array>

#include "stavzavodu.h"

namespace vorlenta {

// What the voice says, as the page "Hlas" of "Další možnosti ..." remembers it. The voice is
// off until the operator turns it on; then every kind is on, and every lap of no racer.
struct MoznostiHlasu {
    static inline const QString STRANKA = QStringLiteral("Hlas");

    bool zapnuto = false;
    bool vedeni = true;                                 // a new leader
    bool nejrychlejsiKolo = true;                       // a new fastest lap of the race
    bool zbyva = true;                                  // laps (or time) to go, the last lap
    bool cil = true;                                    // each racer's finish with the position
    bool diskvalifikace = true;                         // a disqualification and a return
    bool preruseni = true;                              // a track call and the resume
    bool penalizace = true;                             // penalties, warnings, taken back
    std::array<bool, POCET_ZAVODNIKU> kolaZavodniku{};  // every lap of these rows

    // The remembered options; the defaults where nothing is remembered.
    static MoznostiHlasu nacti();
    void uloz() const;

    bool operator==(const MoznostiHlasu&) const = default;
};

}  // namespace vorlenta
