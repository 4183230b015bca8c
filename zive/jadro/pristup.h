#pragma once

#include <string>
#include <string_view>

namespace vorlenta {

// The access code of the live results: it travels in the address a phone scans ("?kod=...")
// and then in a cookie of this name.
inline constexpr const char* COOKIE_KODU = "vorlenta_kod";
inline constexpr std::size_t MAX_DELKA_KODU = 32;

// Whether the given code is the code, in a time that does not depend on where they differ, so
// that the answer's timing tells nothing about the code.
bool stejneKody(std::string_view zadany, std::string_view kod);

// The value of the access code's cookie in a Cookie header; empty without it.
std::string kodZCookie(std::string_view cookie);

// A code fit for an address and a cookie: 1 to 32 letters A-Z, a-z and digits.
bool platnyKod(std::string_view kod);

}  // namespace vorlenta
