#include "ctenisouboru.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorlenta {
namespace {

// Closes the descriptor on every way out.
class Deskriptor {
  public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

std::string duvod(const char* co) {
    return std::string(co) + ": " + std::strerror(errno);
}

}  // namespace

PrectenySoubor ctiSoubor(const std::string& cesta, std::size_t nejvic) {
    PrectenySoubor vysledek;
    const Deskriptor soubor(::open(cesta.c_str(), O_RDONLY | O_CLOEXEC));
    if (soubor.fd() < 0) {
        vysledek.chyba = duvod("nelze otevřít");
        return vysledek;
    }
    char blok[65536];
    for (;;) {
        const ssize_t precteno = ::read(soubor.fd(), blok, sizeof blok);
        if (precteno < 0 && errno == EINTR) {
            continue;
        }
        if (precteno < 0) {
            vysledek.chyba = duvod("nelze dočíst");
            vysledek.bajty.clear();
            return vysledek;
        }
        if (precteno == 0) {
            return vysledek;
        }
        if (vysledek.bajty.size() + static_cast<std::size_t>(precteno) > nejvic) {
            vysledek.chyba = "je větší než " + std::to_string(nejvic) + " bajtů";
            vysledek.bajty.clear();
            return vysledek;
        }
        vysledek.bajty.append(blok, static_cast<std::size_t>(precteno));
    }
}

}  // namespace vorlenta
