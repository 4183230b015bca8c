/*
 * Opens an existing terminal device for writing, sets the line up and passes bytes to it; a failed
 * otevri() leaves an open descriptor to the destructor.
 */
#include "seriovezarizeni.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "nastavenilinky.h"
#include "zapisnalinku.h"

namespace vorlenta::simulator {

SerioveZarizeni::~SerioveZarizeni() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::optional<std::string> SerioveZarizeni::otevri(const std::string& cesta) {
    // Without O_CREAT a mistyped path is an error, not a new file; O_NONBLOCK keeps open() from
    // waiting for a carrier signal.
    fd_ = ::open(cesta.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        return "Sériové zařízení „" + cesta + "“ nelze otevřít: " + std::strerror(errno);
    }
    if (::isatty(fd_) == 0) {
        return "„" + cesta + "“ není sériové zařízení.";
    }
    if (!nastavLinku(fd_)) {
        return "Sériové zařízení „" + cesta +
               "“ nepřijalo nastavení 57 600 Bd 8N1: " + std::strerror(errno);
    }
    return std::nullopt;
}

VysledekZapisu SerioveZarizeni::zapis(std::string_view bajty) {
    return zapisNaLinku(fd_, bajty);
}

}  // namespace vorlenta::simulator
