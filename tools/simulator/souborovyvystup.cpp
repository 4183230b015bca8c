/*
 * Writes bytes to standard output or to a file it opened; vlastni_ marks a descriptor that must be
 * closed here, so standard output stays open.
 */
#include "souborovyvystup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vorlenta::simulator {

SouborovyVystup::SouborovyVystup() : fd_(STDOUT_FILENO) {}

SouborovyVystup::~SouborovyVystup() {
    if (vlastni_) {
        ::close(fd_);
    }
}

bool SouborovyVystup::otevri(const std::string& cesta) {
    const int fd = ::open(cesta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    if (vlastni_) {
        ::close(fd_);
    }
    fd_ = fd;
    vlastni_ = true;
    return true;
}

VysledekZapisu SouborovyVystup::zapis(std::string_view bajty) {
    while (!bajty.empty()) {
        const ssize_t zapsano = ::write(fd_, bajty.data(), bajty.size());
        if (zapsano < 0 && errno == EINTR) {
            continue;
        }
        if (zapsano < 0) {
            // EPIPE can arrive here because Simulator::spust() ignores SIGPIPE, which would
            // otherwise end the process.
            return errno == EPIPE ? VysledekZapisu::Uzavreno : VysledekZapisu::Chyba;
        }
        // write() may take only part: of 25 bytes with 10 taken, the last 15 go round again.
        bajty.remove_prefix(static_cast<std::size_t>(zapsano));
    }
    return VysledekZapisu::Zapsano;
}

}  // namespace vorlenta::simulator
