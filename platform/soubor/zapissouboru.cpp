// SPDX-License-Identifier: GPL-3.0-or-later
#include "zapissouboru.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "deskriptor.h"
#include "kodovani.h"

namespace vorlenta {
namespace {

namespace fs = std::filesystem;

// Tries of a temporary name before giving up; another process would have to take them all.
constexpr int POKUSY_O_NAZEV = 100;

std::string duvod(int chyba) {
    return std::generic_category().message(chyba);
}

// The file a write replaces: a symbolic link's target, so that the link survives.
fs::path cilZapisu(const fs::path& cesta) {
    std::error_code chyba;
    if (fs::is_symlink(cesta, chyba)) {
        const fs::path cil = fs::canonical(cesta, chyba);
        if (!chyba) {
            return cil;
        }
    }
    return cesta;
}

// Writes, flushes to the disk and closes; the system's reason on failure.
std::string zapisDoKonce(Deskriptor& soubor, std::string_view bajty) {
    if (!soubor.zapisVse(bajty) || !soubor.naDisk() || !soubor.zavri()) {
        return duvod(errno);
    }
    return {};
}

// A new file beside the target, with the target's rights when it exists; none when the
// folder refuses it, with errno telling why.
std::unique_ptr<Deskriptor> novySoubor(const fs::path& cil, fs::path& nazev) {
    std::random_device zdroj;
    std::error_code chyba;
    const fs::file_status puvodni = fs::status(cil, chyba);
    for (int pokus = 0; pokus < POKUSY_O_NAZEV; ++pokus) {
        nazev = cil;
        nazev += ".novy-" + std::to_string(zdroj() % 1000000);
        auto soubor = std::make_unique<Deskriptor>(nazev, O_WRONLY | O_CREAT | O_EXCL);
        if (soubor->fd() >= 0) {
#ifndef _WIN32
            if (fs::is_regular_file(puvodni)) {
                ::fchmod(soubor->fd(), static_cast<mode_t>(puvodni.permissions()));
            }
#endif
            return soubor;
        }
        if (errno != EEXIST) {
            return nullptr;
        }
    }
    return nullptr;
}

// The folder refuses a new file: the only way left is to rewrite the file where it is.
ZapsanySoubor zapisNaMiste(const fs::path& cil, std::string_view bajty) {
    Deskriptor soubor(cil, O_WRONLY | O_TRUNC);
    if (soubor.fd() < 0) {
        return {duvod(errno)};
    }
    return {zapisDoKonce(soubor, bajty)};
}

ZapsanySoubor zapisCely(const fs::path& cesta, std::string_view bajty) {
    const fs::path cil = cilZapisu(cesta);
    fs::path docasny;
    std::unique_ptr<Deskriptor> soubor = novySoubor(cil, docasny);
    if (!soubor) {
        const int chyba = errno;
        std::error_code nezjisteno;
        if ((chyba == EACCES || chyba == EPERM) && fs::is_regular_file(cil, nezjisteno)) {
            return zapisNaMiste(cil, bajty);
        }
        return {duvod(chyba)};
    }
    std::string chyba = zapisDoKonce(*soubor, bajty);
    soubor.reset();
    if (chyba.empty()) {
        std::error_code prejmenovani;
        fs::rename(docasny, cil, prejmenovani);
        if (!prejmenovani) {
            return {};
        }
        chyba = prejmenovani.message();
    }
    std::error_code nevadi;
    fs::remove(docasny, nevadi);
    return {chyba};
}

}  // namespace

ZapsanySoubor zapisTextovySoubor(const std::string& cesta, std::string_view utf8) {
    if (cesta.empty()) {
        return {duvod(ENOENT)};
    }
    return zapisCely(cestaSouboru(cesta), utf8NaCp1250(utf8));
}

ZapsanySoubor zapisSoubor(const std::string& cesta, std::string_view bajty) {
    if (cesta.empty()) {
        return {duvod(ENOENT)};
    }
    return zapisCely(cestaSouboru(cesta), bajty);
}

}  // namespace vorlenta
