#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vorlenta {

// Settings and results files are small; anything bigger is not one of ours.
inline constexpr std::size_t NEJVETSI_TEXTOVY_SOUBOR = 1024 * 1024;

// Reads a whole text file as UTF-8 (see textZeSouboru). Empty when the file cannot be opened
// or read, or is larger than NEJVETSI_TEXTOVY_SOUBOR. Such files are written whole by
// zapisTextovySoubor (platform/soubor/).
std::optional<std::string> ctiTextovySoubor(const std::string& cesta);

}  // namespace vorlenta
