#pragma once

// A client of the live results for the tests and the benchmark: a plain socket on 127.0.0.1,
// so that a test says exactly what goes over the wire, with every wait bounded in time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace vorlenta::test {

class KlientHttp {
  public:
    using Hodiny = std::chrono::steady_clock;

    // prijimaci > 0: the socket's receive buffer, small for a client that is not to read.
    // zdroj: the client's own address, another of 127.0.0.0/8 for a client of its own (a
    // second phone); the system's choice without it.
    explicit KlientHttp(int port, int prijimaci = 0, const char* zdroj = nullptr) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (prijimaci > 0) {
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &prijimaci, sizeof prijimaci);
        }
        if (zdroj != nullptr) {
            sockaddr_in z{};
            z.sin_family = AF_INET;
            ::inet_pton(AF_INET, zdroj, &z.sin_addr);
            ::bind(fd_, reinterpret_cast<sockaddr*>(&z), sizeof z);
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        pripojen_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        const int ano = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &ano, sizeof ano);
    }
    ~KlientHttp() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    KlientHttp(const KlientHttp&) = delete;
    KlientHttp& operator=(const KlientHttp&) = delete;

    bool pripojen() const { return pripojen_; }

    bool posli(const std::string& data) {
        return ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(data.size());
    }

    // Reads until `hotovo(prijato)` holds, the server closes or `cekani` passes; what came.
    template <typename Podminka>
    const std::string& cti(Podminka hotovo,
                           std::chrono::milliseconds cekani = std::chrono::seconds(5)) {
        const auto konec = Hodiny::now() + cekani;
        while (!hotovo(prijato_) && !zavreno_) {
            const auto zbyva =
                std::chrono::duration_cast<std::chrono::milliseconds>(konec - Hodiny::now());
            pollfd p{fd_, POLLIN, 0};
            if (zbyva.count() <= 0 || ::poll(&p, 1, static_cast<int>(zbyva.count())) <= 0) {
                break;
            }
            char buffer[65536];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                zavreno_ = true;
            } else {
                prijato_.append(buffer, static_cast<std::size_t>(n));
            }
        }
        return prijato_;
    }

    // Reads until the server closes the connection (or `cekani` passes).
    const std::string& ctiDoKonce(std::chrono::milliseconds cekani = std::chrono::seconds(5)) {
        return cti([](const std::string&) { return false; }, cekani);
    }

    // Reads one whole answer with a Content-Length, or its head for one without.
    const std::string& ctiOdpoved() {
        return cti([](const std::string& p) {
            const auto hlava = p.find("\r\n\r\n");
            if (hlava == std::string::npos) {
                return false;
            }
            const auto delka = p.find("Content-Length: ");
            if (delka == std::string::npos || delka > hlava) {
                return true;
            }
            return p.size() >= hlava + 4 + std::stoul(p.substr(delka + 16));
        });
    }

    // Waits for `text` in what comes; true when it came.
    bool cekejNa(const std::string& text, std::size_t od = 0,
                 std::chrono::milliseconds cekani = std::chrono::seconds(5)) {
        cti([&](const std::string& p) { return p.find(text, od) != std::string::npos; }, cekani);
        return prijato_.find(text, od) != std::string::npos;
    }

    // Closes the connection now (a phone that leaves the page).
    void zavri() {
        ::close(fd_);
        fd_ = -1;
        zavreno_ = true;
    }

    const std::string& prijato() const { return prijato_; }
    bool zavreno() const { return zavreno_; }
    void zahod() { prijato_.clear(); }

  private:
    int fd_ = -1;
    bool pripojen_ = false;
    bool zavreno_ = false;
    std::string prijato_;
};

// The status line of an answer ("HTTP/1.1 200 OK"), its body, and the value of one of its
// headers (empty without it).
inline std::string stavovyRadek(const std::string& odpoved) {
    return odpoved.substr(0, odpoved.find("\r\n"));
}

inline std::string telo(const std::string& odpoved) {
    const auto hlava = odpoved.find("\r\n\r\n");
    return hlava == std::string::npos ? std::string() : odpoved.substr(hlava + 4);
}

inline std::string hlavicka(const std::string& odpoved, const std::string& nazev) {
    const auto zacatek = odpoved.find("\r\n" + nazev + ": ");
    if (zacatek == std::string::npos || zacatek > odpoved.find("\r\n\r\n")) {
        return {};
    }
    const auto hodnota = zacatek + nazev.size() + 4;
    return odpoved.substr(hodnota, odpoved.find("\r\n", hodnota) - hodnota);
}

// A whole GET request.
inline std::string get(const std::string& cesta, const std::string& hlavicky = {}) {
    return "GET " + cesta + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + hlavicky + "\r\n";
}

}  // namespace vorlenta::test
