#pragma once

namespace vorlenta {

// The kind of a session. A race over a number of laps is what the settings files describe;
// the others run against the clock.
enum class TypZavodu {
    naKola,       // "Závod na kola": the laps of the settings, the default
    naCas,        // "Závod na čas": a length in minutes and seconds, ranked by laps
    kvalifikace,  // "Kvalifikace": a length in minutes, ranked by the best lap
    trenink,      // "Trénink": no end, ranked by the best lap
};

}  // namespace vorlenta
