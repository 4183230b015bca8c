#include "spojeni.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace vorlenta {
namespace {

void adresa(const sockaddr_storage& a, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (a.ss_family == AF_INET) {
        const auto& a4 = reinterpret_cast<const sockaddr_in&>(a);
        ::inet_ntop(AF_INET, &a4.sin_addr, text.data(), text.size());
        port = ntohs(a4.sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto& a6 = reinterpret_cast<const sockaddr_in6&>(a);
        ::inet_ntop(AF_INET6, &a6.sin6_addr, text.data(), text.size());
        port = ntohs(a6.sin6_port);
    }
    ip = text.data();
}

}  // namespace

Spojeni::Spojeni(int socket, const LimityServeru& limity, int probuzeni)
    : socket_(socket), limity_(limity), probuzeni_(probuzeni) {
    novyPozadavek();
}

bool Spojeni::cekejNaPozadavek() {
    return zacatek_ < konec_ || cekej(POLLIN, Hodiny::now() + limity_.necinnost);
}

void Spojeni::novyPozadavek() {
    precteno_ = 0;
    konecPozadavku_ = Hodiny::now() + limity_.casPozadavku;
}

bool Spojeni::cekej(short udalost, Hodiny::time_point konec) const {
    for (;;) {
        const auto zbyva =
            std::chrono::duration_cast<std::chrono::milliseconds>(konec - Hodiny::now()).count();
        if (zbyva <= 0) {
            return false;
        }
        std::array<pollfd, 2> fd{{{socket_, udalost, 0}, {probuzeni_, POLLIN, 0}}};
        const int n = ::poll(fd.data(), fd.size(), static_cast<int>(std::min<long>(zbyva, 60000)));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 || fd[1].revents != 0) {
            return false;
        }
        if (fd[0].revents != 0) {
            // Readable also when the client has gone: the read that follows tells.
            return (fd[0].revents & (udalost | POLLHUP | POLLERR)) != 0;
        }
    }
}

bool Spojeni::is_readable() const {
    return zacatek_ < konec_ || cekej(POLLIN, konecPozadavku_);
}

bool Spojeni::is_writable() const {
    return cekej(POLLOUT, Hodiny::now() + limity_.zapis);
}

ssize_t Spojeni::read(char* ptr, size_t size) {
    if (precteno_ >= limity_.pozadavek) {
        return -1;
    }
    if (zacatek_ == konec_) {
        if (!cekej(POLLIN, konecPozadavku_)) {
            return -1;
        }
        const std::size_t smi = std::min(sizeof buffer_, limity_.pozadavek - precteno_);
        const ssize_t n = ::recv(socket_, buffer_, smi, MSG_DONTWAIT);
        if (n <= 0) {
            return n == 0 ? 0 : -1;
        }
        zacatek_ = 0;
        konec_ = static_cast<std::size_t>(n);
    }
    const std::size_t n = std::min({size, konec_ - zacatek_, limity_.pozadavek - precteno_});
    std::memcpy(ptr, buffer_ + zacatek_, n);
    zacatek_ += n;
    precteno_ += n;
    return static_cast<ssize_t>(n);
}

ssize_t Spojeni::write(const char* ptr, size_t size) {
    // The whole write within the limit: a client that takes a byte now and then is as stuck.
    const Hodiny::time_point konec = Hodiny::now() + limity_.zapis;
    std::size_t odeslano = 0;
    while (odeslano < size) {
        const ssize_t n =
            ::send(socket_, ptr + odeslano, size - odeslano, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            odeslano += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!cekej(POLLOUT, konec)) {
                return -1;
            }
        } else {
            return -1;
        }
    }
    return static_cast<ssize_t>(size);
}

void Spojeni::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t delka = sizeof a;
    if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&a), &delka) == 0) {
        adresa(a, ip, port);
    }
}

void Spojeni::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage a{};
    socklen_t delka = sizeof a;
    if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&a), &delka) == 0) {
        adresa(a, ip, port);
    }
}

}  // namespace vorlenta
