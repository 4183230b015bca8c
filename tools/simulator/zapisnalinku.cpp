/*
 * Makes one write and repeats it only when a signal interrupted it; a short write also counts as
 * Zapsano, its rest being dropped.
 */
#include "zapisnalinku.h"

#include <unistd.h>

#include <cerrno>

namespace vorlenta::simulator {

VysledekZapisu zapisNaLinku(int fd, std::string_view bajty) {
    for (;;) {
        const ssize_t zapsano = ::write(fd, bajty.data(), bajty.size());
        if (zapsano >= 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            return VysledekZapisu::Zapsano;
        }
        if (errno != EINTR) {
            return VysledekZapisu::Chyba;
        }
    }
}

}  // namespace vorlenta::simulator
