#pragma once

#include <cstdint>

namespace vorlenta::simulator {

struct ParametryAut {
    int pocetAut = 4;                     // cars on channels 1..pocetAut
    std::int64_t stredKola = 5000;        // mean lap time, ms
    std::int64_t rozptyl = 800;           // ordinary laps stay within stredKola ± rozptyl, ms
    double pravdepodobnostVyjeti = 0.05;  // chance per lap that the car leaves the track
    int kolNaNadrz = 30;                  // laps from a full to an empty tank; 0 = no drain
    std::uint64_t semeno = 1;
};

// Time a marshal needs to put a car back on the track: added to the lap, drawn uniformly.
inline constexpr std::int64_t PRODLEVA_VYJETI_OD = 1500;
inline constexpr std::int64_t PRODLEVA_VYJETI_DO = 4000;
// Refuelling: the lap after the one that ended with an empty tank runs through the pit lane,
// takes this much longer and ends with a full tank.
inline constexpr std::int64_t ZASTAVKA_V_BOXECH = 3000;

inline constexpr int PLNA_NADRZ = 7;
inline constexpr int PRIZNAK_VYJETI = 3;

}  // namespace vorlenta::simulator
