#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "prevody.h"
#include "stavzavodu.h"

namespace vorlenta {

// The table holds every number as text; these read and write the cells the rules work on.

inline std::string& bunka(StavZavodu& stav, int radek, Sloupec sloupec) {
    return stav.TabulkaVysledku.at(static_cast<std::size_t>(radek))[sloupec];
}

inline const std::string& bunka(const StavZavodu& stav, int radek, Sloupec sloupec) {
    return stav.TabulkaVysledku.at(static_cast<std::size_t>(radek))[sloupec];
}

// Completed laps of a row.
inline std::int32_t kola(const StavZavodu& stav, int radek) {
    return TextNaCislo(bunka(stav, radek, SLOUPEC_KOLA));
}

// Position of a row; "( )", "!" and "GO" read as 0.
inline std::int32_t poradi(const StavZavodu& stav, int radek) {
    return TextNaCislo(bunka(stav, radek, SLOUPEC_PORADI));
}

// a + b without leaving the 32-bit range.
inline std::int32_t secti32(std::int32_t a, std::int32_t b) {
    return saturuj32(std::int64_t{a} + std::int64_t{b});
}

inline std::size_t index(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace vorlenta
