// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorlenta {

// Why a file could not be written: the system's text, empty when the whole file was written.
struct ZapsanySoubor {
    std::string chyba;

    bool zapsano() const { return chyba.empty(); }
};

// Writes the UTF-8 text as a file in Windows-1250 (the code page that settings and results
// files keep, so that they move unchanged to Windows), whole or not at all: the bytes go to a
// new file beside it, reach the disk, and the new file then takes the old one's name. A failed
// write, a full disk or a crash never leaves half a file nor loses the old one, and the file
// keeps its access rights. A symbolic link stays a link: the file it points to is replaced.
// A folder that refuses new files (a shared folder, a medium with rights for its files only)
// still lets an existing writable file be rewritten in place, without that guarantee.
ZapsanySoubor zapisTextovySoubor(const std::string& cesta, std::string_view utf8);

// The same for a file kept as it is given (the JSON files, UTF-8 whatever the names hold).
ZapsanySoubor zapisSoubor(const std::string& cesta, std::string_view bajty);

}  // namespace vorlenta
