// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "zapissouboru.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace vorlenta {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> obsah(const fs::path& cesta) {
    if (!fs::is_regular_file(cesta)) {
        return std::nullopt;
    }
    std::ifstream soubor(cesta, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(soubor), {}};
}

void zapisBajty(const fs::path& cesta, const std::string& bajty) {
    std::ofstream(cesta, std::ios::binary) << bajty;
}

std::string duvod(int chyba) {
    return std::generic_category().message(chyba);
}

// Rights on folders bind every user but root. Run as root (as CI does), the test does its
// work as the unprivileged "nobody", in a folder that user owns, and becomes root again after.
class BeznyUzivatel {
  public:
    explicit BeznyUzivatel(const fs::path& slozka) {
#ifndef _WIN32
        if (::geteuid() == 0) {
            constexpr uid_t kNikdo = 65534;
            koren_ = ::chown(slozka.c_str(), kNikdo, kNikdo) == 0 && ::setegid(kNikdo) == 0 &&
                     ::seteuid(kNikdo) == 0;
        }
#else
        (void)slozka;
#endif
    }
    ~BeznyUzivatel() {
#ifndef _WIN32
        if (koren_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
#endif
    }
    BeznyUzivatel(const BeznyUzivatel&) = delete;
    BeznyUzivatel& operator=(const BeznyUzivatel&) = delete;

  private:
    bool koren_ = false;
};

class ZapisSouboru : public ::testing::Test {
  protected:
    fs::path slozka_ =
        fs::temp_directory_path() /
        ("vorlenta-zapis-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(slozka_); }
    void TearDown() override {
        fs::permissions(slozka_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(slozka_);
    }
    // The names in the folder: a write leaves no temporary file behind, whatever happened.
    std::vector<std::string> nazvy(const fs::path& slozka) const {
        std::vector<std::string> vysledek;
        for (const auto& polozka : fs::directory_iterator(slozka)) {
            vysledek.push_back(polozka.path().filename().string());
        }
        std::sort(vysledek.begin(), vysledek.end());
        return vysledek;
    }
};

// Where each write goes and what is there afterwards. Every case starts from an empty folder
// `slozka_/s`; the preparation makes what the case needs and returns the path to write.
TEST_F(ZapisSouboru, NahradiCelyNeboNicANechaDuvod) {
    const std::string text = "Zavodnik1=Jiří\r\n";
    const std::string cp1250 = "Zavodnik1=Ji\xF8\xED\r\n";
    struct Pripad {
        const char* popis;
        std::function<fs::path(const fs::path& s)> priprav;
        std::string chyba;                 // the reason, empty when written
        std::optional<std::string> bajty;  // the file afterwards, none when there is none
        std::vector<std::string> nazvy;    // everything in the folder afterwards
        bool jenPosix = false;             // rights of folders and files as POSIX has them
    };
    const std::vector<Pripad> pripady = {
        {"a new file, in Windows-1250",
         [](const fs::path& s) { return s / "novy.ini"; },
         "",
         cp1250,
         {"novy.ini"}},
        {"an old file replaced",
         [](const fs::path& s) {
             zapisBajty(s / "stary.ini", std::string(5000, 'x'));
             return s / "stary.ini";
         },
         "",
         cp1250,
         {"stary.ini"}},
        {"no such folder",
         [](const fs::path& s) { return s / "neni" / "x.ini"; },
         duvod(ENOENT),
         std::nullopt,
         {}},
        {"a folder of that name",
         [](const fs::path& s) {
             fs::create_directory(s / "slozka.ini");
             return s / "slozka.ini";
         },
         duvod(EISDIR),
         std::nullopt,
         {"slozka.ini"},
         true},
        {"a folder that refuses new files rewrites a writable file in place",
         [](const fs::path& s) {
             zapisBajty(s / "sdileny.ini", "stary text, delsi nez novy, at je videt zkraceni");
             fs::permissions(s, fs::perms::owner_read | fs::perms::owner_exec);
             return s / "sdileny.ini";
         },
         "",
         cp1250,
         {"sdileny.ini"},
         true},
        {"a folder that refuses new files, and the file is read-only",
         [](const fs::path& s) {
             zapisBajty(s / "chraneny.ini", "stary");
             fs::permissions(s / "chraneny.ini", fs::perms::owner_read);
             fs::permissions(s, fs::perms::owner_read | fs::perms::owner_exec);
             return s / "chraneny.ini";
         },
         duvod(EACCES),
         "stary",
         {"chraneny.ini"},
         true},
        {"a folder that refuses new files, and no file yet",
         [](const fs::path& s) {
             fs::permissions(s, fs::perms::owner_read | fs::perms::owner_exec);
             return s / "novy.ini";
         },
         duvod(EACCES),
         std::nullopt,
         {},
         true},
    };
    const BeznyUzivatel uzivatel(slozka_);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
#ifdef _WIN32
        if (p.jenPosix) {
            continue;
        }
#endif
        const fs::path s = slozka_ / "s";
        fs::create_directory(s);
        const fs::path cesta = p.priprav(s);
        EXPECT_EQ(zapisTextovySoubor(cesta.string(), text).chyba, p.chyba);
        fs::permissions(s, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(obsah(cesta), p.bajty);
        EXPECT_EQ(nazvy(s), p.nazvy);
        fs::remove_all(s);
    }
    EXPECT_EQ(zapisTextovySoubor("", text).chyba, duvod(ENOENT));
    EXPECT_EQ(nazvy(slozka_), std::vector<std::string>{});
}

#ifndef _WIN32
// A replaced file is a new file: a second name of the old one still reads the old text, and
// a symbolic link still points at the (new) file. The rights stay as they were.
TEST_F(ZapisSouboru, NovySouborSeJmenemAPravyStareho) {
    const fs::path cesta = slozka_ / "zavod.ini";
    ASSERT_TRUE(zapisTextovySoubor(cesta.string(), "stary").zapsano());
    fs::create_hard_link(cesta, slozka_ / "druhe-jmeno.ini");
    fs::create_symlink("zavod.ini", slozka_ / "odkaz.ini");
    fs::permissions(cesta, fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(zapisTextovySoubor((slozka_ / "odkaz.ini").string(), "novy").zapsano());
    EXPECT_EQ(obsah(cesta), "novy");
    EXPECT_EQ(obsah(slozka_ / "druhe-jmeno.ini"), "stary");
    EXPECT_TRUE(fs::is_symlink(slozka_ / "odkaz.ini"));
    EXPECT_EQ(fs::status(cesta).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(nazvy(slozka_),
              (std::vector<std::string>{"druhe-jmeno.ini", "odkaz.ini", "zavod.ini"}));
}
#endif

}  // namespace
}  // namespace vorlenta
