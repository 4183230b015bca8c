#pragma once

#include <string>
#include <string_view>

namespace vorlenta {

// Files keep the Windows-1250 code page so that they move unchanged between this program and
// existing installations; in memory every text is UTF-8.

// UTF-8 to Windows-1250; a character the code page cannot hold becomes '?'.
std::string utf8NaCp1250(std::string_view utf8);

// Windows-1250 to UTF-8; the five unassigned bytes map to the C1 controls of the same value,
// so that any byte sequence survives a round trip.
std::string cp1250NaUtf8(std::string_view cp1250);

// True when the bytes are well-formed UTF-8 and hold at least one multi-byte sequence.
bool jeVicebajtoveUtf8(std::string_view bajty);

// Bytes of a file to UTF-8: read as UTF-8 when jeVicebajtoveUtf8, otherwise as Windows-1250.
// A UTF-8 byte order mark at the beginning is dropped.
std::string textZeSouboru(std::string_view bajty);

}  // namespace vorlenta
