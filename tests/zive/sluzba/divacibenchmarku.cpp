/*
 * Plays the audience of the benchmark in one thread: it opens every connection, reports that it is
 * ready, then runs a poll() loop until something shows on standard input, and prints the sums
 * last. Bytes gather in each spectator's own buffer until a whole head, event number or answer can
 * be cut from it. precti does the reading, has ctiHlavu find the status and hands the rest to
 * ctiProud or ctiDotaz, which add to the shared Vysledky. The phones that never read must come
 * first in the list, because both the loop and vypis skip that many entries from its start.
 */
#include "divacibenchmarku.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "percentily.h"

namespace vorlenta::test {
namespace {

using Hodiny = std::chrono::steady_clock;

std::int64_t ns(Hodiny::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// The n-th address of 127.0.0.0/8 after 127.0.0.1, one per group of spectators.
std::string adresa(int skupina, int rada) {
    const int n = skupina + 1;
    return "127." + std::to_string(rada) + "." + std::to_string(n / 250) + "." +
           std::to_string(n % 250 + 1);
}

// Returns a connected socket that the caller must close, or -1. A receive buffer size above 0 has
// to be set before connect() to limit the TCP window.
int pripoj(int port, const std::string& zdroj, int prijimaci) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (prijimaci > 0) {
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &prijimaci, sizeof prijimaci);
    }
    // The port stays 0, so the system picks a free one and only the source address is fixed.
    sockaddr_in z{};
    z.sin_family = AF_INET;
    ::inet_pton(AF_INET, zdroj.c_str(), &z.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&z), sizeof z);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    const int ano = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &ano, sizeof ano);
    return fd;
}

void posli(int fd, const std::string& cesta) {
    const std::string pozadavek = "GET " + cesta + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    // With MSG_NOSIGNAL a connection the server has closed gives an error here instead of a
    // SIGPIPE that would end the process; precti then finds the closed connection.
    [[maybe_unused]] const ssize_t n = ::send(fd, pozadavek.data(), pozadavek.size(), MSG_NOSIGNAL);
}

struct Divak {
    int cislo = 0;
    std::string zdroj;
    int fd = -1;
    bool proud = true;
    std::string prijato;
    int stav = 0;  // the answer's status once its head came
    // Takes the spectator out of the poll() loop; its status stays for vypis.
    bool konec = false;
    // A polling client: when it asked, and when it asks next.
    Hodiny::time_point odeslano;
    Hodiny::time_point dalsi;
    bool ceka = false;
};

struct Prichod {
    int divak;
    std::uint64_t id;
    std::int64_t cas;
};

struct Vysledky {
    std::vector<Prichod> prichody;
    int proudu = 0;
    int odmitnuto = 0;
    int dotazu = 0;
    int jinych = 0;
    std::vector<double> odpovedi;
};

// The head of an answer, once it has come whole: its status.
void ctiHlavu(Divak& d) {
    const auto hlava = d.prijato.find("\r\n\r\n");
    if (d.stav != 0 || hlava == std::string::npos) {
        return;
    }
    // In "HTTP/1.1 200 OK" the status is the three characters from offset 9. The head stays in the
    // buffer, as ctiDotaz still needs its Content-Length.
    d.stav = d.prijato.size() > 12 ? std::stoi(d.prijato.substr(9, 3)) : -1;
}

// Each whole "id: N" line of the stream, at the time its read returned; what is done with is
// dropped, so that a long run keeps no more than the unfinished event.
void ctiProud(Divak& d, std::int64_t cas, Vysledky& v) {
    std::size_t hotovo = 0;
    for (std::size_t id = d.prijato.find("\nid: "); id != std::string::npos;
         id = d.prijato.find("\nid: ", hotovo)) {
        const std::size_t konecRadku = d.prijato.find('\n', id + 1);
        if (konecRadku == std::string::npos) {
            break;
        }
        v.prichody.push_back(
            {d.cislo, std::stoull(d.prijato.substr(id + 5, konecRadku - id - 5)), cas});
        // The line's closing newline is kept, since it may open the next match: "\nid: 7\n" yields
        // 7 and leaves "\n".
        hotovo = konecRadku;
    }
    if (hotovo > 0) {
        d.prijato.erase(0, hotovo);
    } else if (d.prijato.size() > 65536) {
        // Without a finished number the buffer would grow for the whole run; the last 16 bytes
        // keep a "\nid: " that was cut between two reads.
        d.prijato.erase(0, d.prijato.size() - 16);
    }
}

// A whole answer to a poll: its time, and the next poll after the pause.
void ctiDotaz(Divak& d, Hodiny::time_point ted, Vysledky& v, int rozestupMs) {
    const auto hlava = d.prijato.find("\r\n\r\n");
    const auto delka = d.prijato.find("Content-Length: ");
    if (hlava == std::string::npos || delka == std::string::npos) {
        return;
    }
    // The length counts the body alone: a head ending at offset 100 with Content-Length 500 makes
    // 604 bytes, the 4 being the blank line.
    const std::size_t celkem = hlava + 4 + std::stoul(d.prijato.substr(delka + 16));
    if (d.prijato.size() < celkem) {
        return;
    }
    (d.stav == 200 ? v.dotazu : v.jinych)++;
    v.odpovedi.push_back(std::chrono::duration<double, std::milli>(ted - d.odeslano).count());
    d.prijato.erase(0, celkem);
    d.stav = 0;
    d.ceka = false;
    // The pause runs from the answer, not the question: with 200 ms and an answer after 5 ms, the
    // polls are 205 ms apart or slightly more.
    d.dalsi = ted + std::chrono::milliseconds(rozestupMs);
}

// `ted`: when poll() said the data was there, so that a phone read late in a busy round is not
// timed by the spectators' own work before it.
void precti(Divak& d, Hodiny::time_point ted, Vysledky& v, const VolbyDivaku& volby) {
    char buffer[65536];
    // One read a round is enough, because poll() reports the socket again while data is left.
    const ssize_t n = ::recv(d.fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n <= 0 && !d.proud) {
        // The server closes a connection after its hundredth request: a browser opens another.
        ::close(d.fd);
        d.fd = pripoj(volby.port, d.zdroj, 0);
        d.prijato.clear();
        d.stav = 0;
        // A poll cut off by the closing is not counted; its time has already passed, so it is
        // asked again in the next round.
        d.ceka = false;
        d.konec = d.fd < 0;
        return;
    }
    if (n <= 0) {
        d.konec = true;
        return;
    }
    d.prijato.append(buffer, static_cast<std::size_t>(n));
    ctiHlavu(d);
    if (!d.proud) {
        ctiDotaz(d, ted, v, volby.rozestupDotazuMs);
    } else if (d.stav == 200) {
        ctiProud(d, ns(ted), v);
    } else if (d.stav != 0) {
        d.konec = true;  // refused with an answer: a browser closes and tries later
    }
}

void vypis(const std::vector<Divak>& divaci, Vysledky& v, int nectou, double sekund) {
    int bezOdpovedi = 0;
    // Phones that never read keep status 0 and would otherwise count as unanswered.
    for (std::size_t i = static_cast<std::size_t>(nectou); i < divaci.size(); ++i) {
        const Divak& d = divaci[i];
        if (!d.proud) {
            continue;
        }
        if (d.stav == 200) {
            ++v.proudu;
        } else if (d.stav == 503) {
            ++v.odmitnuto;
        } else {
            ++bezOdpovedi;
        }
    }
    for (const Prichod& p : v.prichody) {
        std::cout << "prichod " << p.divak << ' ' << p.id << ' ' << p.cas << '\n';
    }
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    std::cout << "proudy " << v.proudu << ' ' << v.odmitnuto << ' ' << bezOdpovedi << '\n'
              << "dotazy " << v.dotazu << ' ' << v.jinych << ' ' << percentil(v.odpovedi, 0.5)
              << ' ' << percentil(v.odpovedi, 0.95) << ' ' << sekund << '\n'
              << "cpu "
              << (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
                     (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0
              << '\n'
              << "hotovo" << std::endl;
}

}  // namespace

int spustDivaky(const VolbyDivaku& volby) {
    rlimit r{};
    ::getrlimit(RLIMIT_NOFILE, &r);
    // Each spectator holds a descriptor, and 1200 phones with 50 polling clients exceed the usual
    // soft limit of 1024.
    r.rlim_cur = r.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &r);

    std::vector<Divak> divaci;
    for (int i = 0; i < volby.proudu; ++i) {
        Divak d;
        d.cislo = i;
        d.zdroj = adresa(i / volby.naAdresu, 1);
        d.fd = pripoj(volby.port, d.zdroj, i < volby.nectou ? 4096 : 0);
        if (d.fd >= 0) {
            posli(d.fd, "/api/udalosti");
        }
        // A phone that failed to connect is kept too, so that vypis counts it as unanswered.
        divaci.push_back(std::move(d));
    }
    for (int i = 0; i < volby.dotazujicich; ++i) {
        Divak d;
        d.proud = false;
        d.zdroj = adresa(i, 2);
        d.fd = pripoj(volby.port, d.zdroj, 0);
        d.dalsi = Hodiny::now();
        divaci.push_back(std::move(d));
    }
    std::cout << "pripraveno" << std::endl;
    const Hodiny::time_point zacatek = Hodiny::now();

    Vysledky v;
    for (bool konec = false; !konec;) {
        std::vector<pollfd> fd{{STDIN_FILENO, POLLIN, 0}};
        // Runs parallel to fd, with an empty entry for standard input. Both are rebuilt each round
        // because precti can replace or retire a socket; the pointers hold as divaci no longer
        // grows.
        std::vector<Divak*> kdo{nullptr};
        const Hodiny::time_point ted = Hodiny::now();
        for (std::size_t i = static_cast<std::size_t>(volby.nectou); i < divaci.size(); ++i) {
            Divak& d = divaci[i];
            if (d.fd < 0 || d.konec) {
                continue;
            }
            if (!d.proud && !d.ceka && d.dalsi <= ted) {
                posli(d.fd, "/api/stav");
                d.odeslano = ted;
                d.ceka = true;
            }
            fd.push_back({d.fd, POLLIN, 0});
            kdo.push_back(&d);
        }
        // The 10 ms limit lets due polls go out even when nothing arrives.
        if (::poll(fd.data(), fd.size(), 10) <= 0) {
            continue;
        }
        const Hodiny::time_point prislo = Hodiny::now();
        // A line or a closed pipe both end the run, after this round's sockets have been read.
        konec = fd[0].revents != 0;
        for (std::size_t i = 1; i < fd.size(); ++i) {
            if (fd[i].revents != 0) {
                precti(*kdo[i], prislo, v, volby);
            }
        }
    }
    vypis(divaci, v, volby.nectou, std::chrono::duration<double>(Hodiny::now() - zacatek).count());
    for (const Divak& d : divaci) {
        if (d.fd >= 0) {
            ::close(d.fd);
        }
    }
    return 0;
}

}  // namespace vorlenta::test
