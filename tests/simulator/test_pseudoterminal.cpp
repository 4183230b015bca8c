/*
 * Runs the built simulator program as a child process and checks it from outside: through its
 * pseudoterminal, its exit code and the files it writes. The fixture supplies a temporary folder,
 * Program starts the child with its output going to a file there, and the tests wait for the link
 * or the exit before they look at the results. The exit has to come before the output is compared,
 * since a running child may still be writing. The waits are bounded, so a child that hangs fails
 * the test instead of blocking it.
 */
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "proudvtestu.h"
#include "takt.h"

extern char** environ;

namespace vorlenta::simulator {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Hodiny = std::chrono::steady_clock;

// The simulator program, its standard output and error in one file.
class Program {
  public:
    Program(const std::vector<std::string>& argumenty, const fs::path& vystup) {
        // posix_spawn wants writable, NUL-terminated strings, so the arguments are copied. The
        // copies must live until the spawn call, because argv holds only pointers into them.
        std::vector<char*> argv;
        std::string program = SIMULATOR_PROGRAM;
        argv.push_back(program.data());
        std::vector<std::string> kopie = argumenty;
        for (std::string& argument : kopie) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t akce;
        posix_spawn_file_actions_init(&akce);
        posix_spawn_file_actions_addopen(&akce, STDOUT_FILENO, vystup.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The actions run in the order they were added: standard error copies standard output
        // after that already points to the file. The other way round it would keep the output of
        // the test itself.
        posix_spawn_file_actions_adddup2(&akce, STDOUT_FILENO, STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &akce, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&akce);
    }

    ~Program() {
        // Still positive when nobody waited for the end or the wait ran out; killing and reaping
        // here leaves no child running and no zombie.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // The exit code, or -1 when the program did not end in time (it is then killed).
    int pockejNaKonec(std::chrono::seconds limit = 20s) {
        const auto konec = Hodiny::now() + limit;
        while (Hodiny::now() < konec) {
            int stav = 0;
            if (::waitpid(pid_, &stav, WNOHANG) == pid_) {
                // Once reaped, the number may go to another process, so the destructor must no
                // longer signal it.
                pid_ = -1;
                return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

    void ukonci() { ::kill(pid_, SIGTERM); }

  private:
    pid_t pid_ = -1;
};

std::string obsah(const fs::path& soubor) {
    std::ifstream vstup(soubor, std::ios::binary);
    return {std::istreambuf_iterator<char>(vstup), {}};
}

class SimulatorNaLince : public ::testing::Test {
  protected:
    SimulatorNaLince()
        : slozka_(fs::path(::testing::TempDir()) / ("simulator-" + std::to_string(::getpid()))) {
        fs::create_directories(slozka_);
    }
    ~SimulatorNaLince() override { fs::remove_all(slozka_); }

    fs::path slozka_;
};

bool pockejNaOdkaz(const fs::path& odkaz) {
    const auto konec = Hodiny::now() + 20s;
    // Both conditions are needed: a link left from before is a symlink too, but its target does
    // not exist, so the wait goes on until the link leads to a real terminal.
    while (!fs::is_symlink(odkaz) || !fs::exists(odkaz)) {
        if (Hodiny::now() > konec) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Everything that arrives within the time, counted from after the purge of older bytes.
std::string ctiPo(int fd, std::chrono::milliseconds doba, std::chrono::duration<double>& trvalo) {
    ::tcflush(fd, TCIFLUSH);
    const auto zacatek = Hodiny::now();
    std::string bajty;
    // One poll may last 100 ms, so the loop can run past `doba`; the caller therefore gets the
    // measured time and computes the rate from that.
    while (Hodiny::now() - zacatek < doba) {
        pollfd cekani{fd, POLLIN, 0};
        if (::poll(&cekani, 1, 100) > 0) {
            char blok[4096];
            const ssize_t precteno = ::read(fd, blok, sizeof blok);
            if (precteno > 0) {
                bajty.append(blok, static_cast<std::size_t>(precteno));
            }
        }
    }
    trvalo = Hodiny::now() - zacatek;
    return bajty;
}

TEST_F(SimulatorNaLince, PseudoterminalPosilaZaznamyRychlostiLinky) {
    const fs::path odkaz = slozka_ / "trat";
    fs::create_symlink("/nonexistent-old-target", odkaz);  // an old link is replaced
    const std::chrono::duration<double, std::milli> pred = Hodiny::now().time_since_epoch();
    Program simulator({"--odkaz", odkaz.string(), "--kolo", "1000", "--rozptyl", "200", "--vyjeti",
                       "0", "--hodiny", "1000000", "--prujezdy", (slozka_ / "p.txt").string()},
                      slozka_ / "vystup.txt");
    ASSERT_TRUE(pockejNaOdkaz(odkaz)) << obsah(slozka_ / "vystup.txt");

    const int fd = ::open(odkaz.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios linka{};
    ASSERT_EQ(::tcgetattr(fd, &linka), 0);
    EXPECT_EQ(::cfgetispeed(&linka), B57600);
    EXPECT_EQ(linka.c_cflag & (CSIZE | PARENB | CSTOPB), static_cast<tcflag_t>(CS8));
    EXPECT_EQ(linka.c_iflag & (ICRNL | IXON), 0u);  // CR LF arrive as sent

    std::chrono::duration<double> trvalo{};
    const std::string bajty = ctiPo(fd, 2500ms, trvalo);
    ::close(fd);

    // Plausible, not tight: a loaded machine may fall behind, never ahead beyond the catch-up.
    const double nejvic =
        5760.0 * (trvalo.count() + std::chrono::duration<double>(Takt::NEJVETSI_ZPOZDENI).count());
    // At 57600 baud with 8 data bits, no parity and one stop bit a byte takes 10 bits on the line,
    // which gives 5760 bytes a second.
    EXPECT_LE(static_cast<double>(bajty.size()), nejvic + 100) << trvalo.count();
    EXPECT_GE(static_cast<double>(bajty.size()), 5760.0 * trvalo.count() * 0.25) << trvalo.count();

    const auto pruchody = test::dekodujProud(bajty, 0, DELKA_CTENI);
    ASSERT_EQ(pruchody.size(), 4u);  // the four cars; the other channels report time 0
    for (const auto& [kanal, seznam] : pruchody) {
        EXPECT_GE(seznam.front().cas, 1'000'000);
        // A lap of 1000 ms with a spread of 200 ms lies between 800 and 1200 ms.
        for (std::size_t i = 1; i < seznam.size(); ++i) {
            EXPECT_GE(seznam[i].cas - seznam[i - 1].cas, 800) << kanal;
            EXPECT_LE(seznam[i].cas - seznam[i - 1].cas, 1200) << kanal;
        }
    }

    simulator.ukonci();
    EXPECT_EQ(simulator.pockejNaKonec(), 0);
    // symlink_status looks at the link itself. A plain exists() follows it, and would report a
    // leftover link to the closed terminal as gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(odkaz)));
    // The crossings file says where the unit's first clock had its 0 on the system's
    // monotonic clock, before the first crossing: that crossing lies within the run.
    std::ifstream prujezdy(slozka_ / "p.txt");
    std::string radek;
    // The first line is skipped; the clock's zero stands on the second, and the first number after
    // it is the time of the first crossing on the unit's clock.
    std::getline(prujezdy, radek);
    std::string mrizka;
    std::string nazev;
    double zacatek = 0;
    prujezdy >> mrizka >> nazev >> zacatek;
    EXPECT_EQ(mrizka + " " + nazev, "# zacatek_ms");
    double prvni = 0;
    prujezdy >> prvni;
    const std::chrono::duration<double, std::milli> po = Hodiny::now().time_since_epoch();
    EXPECT_GT(zacatek + prvni, pred.count());
    EXPECT_LT(zacatek + prvni, po.count());
    EXPECT_NE(obsah(slozka_ / "vystup.txt").find("vysílá na /dev/pts/"), std::string::npos);
}

TEST_F(SimulatorNaLince, NavratoveKodyAHlaseni) {
    const fs::path soubor = slozka_ / "obsazeno";
    std::ofstream(soubor) << "x";
    struct Pripad {
        std::vector<std::string> argumenty;
        int kod;
        std::string text;
    };
    // Code 2 stands for a bad option and 1 for a file or device the program could not use. In the
    // directory case only the end of the message is compared, since the path in front of it
    // differs from run to run.
    const Pripad pripady[] = {
        {{"--help"}, 0, "Použití: vorlenta-simulator"},
        {{"--auta", "99"}, 2, "Volba --auta: hodnota „99“ neplatí"},
        {{"--zarizeni", "/nonexistent/ttyX"}, 1, "Sériové zařízení „/nonexistent/ttyX“ nelze"},
        {{"--zarizeni", "/dev/null"}, 1, "„/dev/null“ není sériové zařízení."},
        {{"--scenar", "/nonexistent/scenar.txt"}, 1, "Scénář „/nonexistent/scenar.txt“ nelze"},
        {{"--scenar", slozka_.string()}, 1, "“ nelze dočíst: "},
        {{"--soubor", "-", "--prujezdy", "/nonexistent/p.txt"},
         1,
         "Soubor průjezdů „/nonexistent/p.txt“ nelze vytvořit"},
        {{"--odkaz", soubor.string()}, 1, "už existuje a není to symbolický odkaz"},
        {{"--soubor", "/nonexistent/x.bin"}, 1, "Soubor „/nonexistent/x.bin“ nelze vytvořit"},
    };
    for (const Pripad& p : pripady) {
        const fs::path vystup = slozka_ / "vystup.txt";
        Program program(p.argumenty, vystup);
        EXPECT_EQ(program.pockejNaKonec(), p.kod) << p.argumenty.front();
        EXPECT_NE(obsah(vystup).find(p.text), std::string::npos) << obsah(vystup);
    }
    EXPECT_EQ(obsah(soubor), "x");  // a file in the way of the link is left alone
}

TEST_F(SimulatorNaLince, SouborBezCasovani) {
    const fs::path proud = slozka_ / "proud.bin";
    Program program({"--soubor", proud.string(), "--delka", "1", "--semeno", "9"},
                    slozka_ / "vystup.txt");
    EXPECT_EQ(program.pockejNaKonec(), 0);
    // 5760 / 19 is 303.2, so the record under way at the end of the second is finished: 304
    // records, 5776 bytes.
    EXPECT_EQ(obsah(proud).size(), 304u * 19);  // 5760 bytes of line time, whole records
    EXPECT_EQ(obsah(slozka_ / "vystup.txt"), "");
}

}  // namespace
}  // namespace vorlenta::simulator
