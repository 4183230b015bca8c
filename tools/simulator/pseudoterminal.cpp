/*
 * Opens a pseudo-terminal pair, gives its terminal side a stable path through a symbolic link, and
 * writes bytes into the controlling side. Two descriptors, both -1 while unplugged, and the
 * remembered link path carry the state. Unplugging drops the link and the pair; plugging in opens
 * a new pair, whose path may differ, and then links the old path to it.
 */
#include "pseudoterminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "nastavenilinky.h"
#include "zapisnalinku.h"

namespace vorlenta::simulator {
namespace {

std::string duvod() {
    return std::strerror(errno);
}

std::optional<std::string> cilOdkazu(const std::string& odkaz) {
    std::string cil(4096, '\0');
    const ssize_t delka = ::readlink(odkaz.c_str(), cil.data(), cil.size());
    if (delka < 0) {
        return std::nullopt;
    }
    // readlink() adds no terminating zero; its count alone gives the length.
    cil.resize(static_cast<std::size_t>(delka));
    return cil;
}

}  // namespace

PseudoTerminal::~PseudoTerminal() {
    smazOdkaz();
    zavri();
}

void PseudoTerminal::zavri() {
    if (podrizeny_ >= 0) {
        ::close(podrizeny_);
    }
    if (ridici_ >= 0) {
        ::close(ridici_);
    }
    podrizeny_ = ridici_ = -1;
}

void PseudoTerminal::odpoj() {
    // Saved first, because smazOdkaz() empties odkaz_ and pripoj() needs the path.
    odpojenyOdkaz_ = odkaz_;
    smazOdkaz();
    zavri();
}

std::optional<std::string> PseudoTerminal::pripoj() {
    if (auto text = otevri()) {
        return text;
    }
    return odpojenyOdkaz_.empty() ? std::nullopt : propoj(odpojenyOdkaz_);
}

std::optional<std::string> PseudoTerminal::otevri() {
    ridici_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (ridici_ < 0 || ::grantpt(ridici_) != 0 || ::unlockpt(ridici_) != 0) {
        return "Pseudoterminál nelze otevřít: " + duvod();
    }
    ::fcntl(ridici_, F_SETFD, FD_CLOEXEC);
    ::fcntl(ridici_, F_SETFL, ::fcntl(ridici_, F_GETFL) | O_NONBLOCK);
    // ptsname() returns a shared static buffer, so the name is copied into cesta_ at once.
    const char* jmeno = ::ptsname(ridici_);
    if (jmeno == nullptr) {
        return "Pseudoterminál nelze otevřít: " + duvod();
    }
    cesta_ = jmeno;
    podrizeny_ = ::open(cesta_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (podrizeny_ < 0 || !nastavLinku(podrizeny_)) {
        return "Pseudoterminál " + cesta_ + " nelze nastavit: " + duvod();
    }
    return std::nullopt;
}

std::optional<std::string> PseudoTerminal::propoj(const std::string& odkaz) {
    struct stat udaje {};
    // lstat() looks at the path itself, so even a link whose target is gone counts as a link and
    // may be replaced.
    if (::lstat(odkaz.c_str(), &udaje) == 0 && !S_ISLNK(udaje.st_mode)) {
        return "Cesta „" + odkaz + "“ už existuje a není to symbolický odkaz; simulátor ji " +
               "nepřepíše.";
    }
    // Made under a temporary name and renamed, so that the path never points nowhere.
    const std::string docasny = odkaz + ".novy-" + std::to_string(::getpid());
    ::unlink(docasny.c_str());
    if (::symlink(cesta_.c_str(), docasny.c_str()) != 0 ||
        ::rename(docasny.c_str(), odkaz.c_str()) != 0) {
        // The text is built before unlink(), which could overwrite errno.
        const std::string text = "Odkaz „" + odkaz + "“ nelze vytvořit: " + duvod();
        ::unlink(docasny.c_str());
        return text;
    }
    odkaz_ = odkaz;
    return std::nullopt;
}

VysledekZapisu PseudoTerminal::zapis(std::string_view bajty) {
    if (ridici_ < 0) {
        return VysledekZapisu::Zapsano;  // unplugged: the bytes go nowhere
    }
    // A record that does not fit is dropped whole: with 1000 bytes waiting, 24 more still fit,
    // while 25 are dropped and reported as written, so the sender goes on.
    if (veFronte() + bajty.size() > NEJVETSI_FRONTA) {
        return VysledekZapisu::Zapsano;
    }
    return zapisNaLinku(ridici_, bajty);
}

std::size_t PseudoTerminal::veFronte() const {
    int bajtu = 0;
    if (::ioctl(podrizeny_, FIONREAD, &bajtu) != 0 || bajtu < 0) {
        return 0;
    }
    return static_cast<std::size_t>(bajtu);
}

// A link that is gone gives nullopt, which never equals cesta_, so nothing is removed then.
void PseudoTerminal::smazOdkaz() {
    // Someone may have linked the path elsewhere meanwhile; that link is not ours to remove.
    if (!odkaz_.empty() && cilOdkazu(odkaz_) == cesta_) {
        ::unlink(odkaz_.c_str());
    }
    odkaz_.clear();
}

}  // namespace vorlenta::simulator
