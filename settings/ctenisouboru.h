#pragma once

#include <cstddef>
#include <string>

namespace vorlenta {

// A whole file read into memory, or why it could not be: "nelze otevřít: REASON",
// "nelze dočíst: REASON" with the system's text, or that it is too big. The caller puts the
// file's kind and name in front. Nothing here throws, whatever the path names: a folder, a
// device, a file that vanishes or fails half way.
struct PrectenySoubor {
    std::string bajty;
    std::string chyba;  // empty when the whole file was read
};

PrectenySoubor ctiSoubor(const std::string& cesta, std::size_t nejvic);

}  // namespace vorlenta
