#pragma once

#include <cstdint>

#include "fraze.h"

namespace vorlenta {

// What an announcement is about; it decides its place in the queue.
enum class DruhOhlaseni {
    cil,         // a racer finished
    stavZavodu,  // a disqualification, a return, a track call, the resume, a penalty
    vedeni,      // a new leader
    zbyva,       // laps or time to go
    rekord,      // a new fastest lap of the race
    kolo,        // a chosen racer's lap
};

// The finish and the race's state first, then records, then laps.
enum class Priorita { zavod = 0, rekord = 1, kolo = 2 };
inline constexpr int POCET_PRIORIT = 3;

inline Priorita priorita(DruhOhlaseni druh) {
    switch (druh) {
        case DruhOhlaseni::rekord:
            return Priorita::rekord;
        case DruhOhlaseni::kolo:
            return Priorita::kolo;
        default:
            return Priorita::zavod;
    }
}

// One thing the voice is to say.
struct Ohlaseni {
    DruhOhlaseni druh = DruhOhlaseni::stavZavodu;
    Fraze fraze;
    std::int32_t radek = -1;  // the racer's row 0..7; -1 for the whole race
    std::int32_t kolo = 0;    // kolo: the lap it tells of
    std::int64_t t = 0;       // the program's clock of the input it comes from
};

}  // namespace vorlenta
