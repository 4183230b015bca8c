#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlenta {

// The access code of the live results: it travels in the address a phone scans ("?kod=...");
// the server then gives the phone a session of its own in a cookie of this name, never the
// code itself.
inline constexpr const char* COOKIE_RELACE = "vorlenta_relace";
inline constexpr std::size_t MIN_DELKA_KODU = 8;
inline constexpr std::size_t MAX_DELKA_KODU = 32;

// Whether the given code is the code, in a time that does not depend on where they differ, so
// that the answer's timing tells nothing about the code.
bool stejneKody(std::string_view zadany, std::string_view kod);

// A code fit for an address and hard to guess: 8 to 32 letters A-Z, a-z and digits.
bool platnyKod(std::string_view kod);

// A new code of 10 letters and digits from the system's random source, without the characters
// that are easily mistaken for each other when read aloud (0 O o 1 l I).
std::string nahodnyKod();

// A token no one guesses: `bajtu` bytes of the system's random source as lower-case hex (a
// session's, a page's).
std::string nahodnyToken(std::size_t bajtu);

}  // namespace vorlenta
