#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace vorlenta {

class Nastaveni;

// The line parameters as the settings name them, translated by the fixed text tables. A text
// that matches no row leaves its field at 0; the port then refuses a rate or byte size of 0.
struct ParametryPortu {
    std::uint32_t rychlost = 0;  // baud
    std::uint8_t pocetBitu = 0;  // data bits
    std::uint8_t parita = 0;     // 0 none, 1 odd, 2 even, 3 mark
    std::uint8_t stopBity = 0;   // 0 one, 1 one and a half, 2 two
    bool operator==(const ParametryPortu&) const = default;
};

// Exact, case-sensitive look-ups: the first equal text wins, 0 when none.
std::uint32_t rychlostZTextu(const std::string& text);
std::uint8_t paritaZTextu(const std::string& text);
std::uint8_t stopBityZTextu(const std::string& text);

ParametryPortu sestavParametryPortu(const Nastaveni& nastaveni);

// The device of a port setting: "COM"n is the n-th standard serial port of the platform,
// a name beginning with "/" is a device path as it stands.
QString nazevZarizeni(const std::string& komunikacniPort);

}  // namespace vorlenta
