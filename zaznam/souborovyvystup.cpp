/*
 * Appends bytes to a file through the system's own calls, without a buffer in between. Five small
 * functions with the same names on both platforms hide the differences, and the class above them
 * relies on errno to explain a failure. selhani therefore has to run right after the failed call.
 */
#include "souborovyvystup.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorlenta {

namespace {

#ifdef _WIN32
int otevri(const std::string& cesta) {
    // Binary mode keeps "\n" as one byte; text mode would write CR LF.
    return ::_open(cesta.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                   _S_IREAD | _S_IWRITE);
}
long long konec(int soubor) {
    return ::_lseeki64(soubor, 0, SEEK_END);
}
long long zapisCast(int soubor, const char* data, std::size_t delka) {
    // _write takes an unsigned int: a part at a time.
    constexpr std::size_t NEJVIC = 1u << 30;
    return ::_write(soubor, data, static_cast<unsigned>(delka < NEJVIC ? delka : NEJVIC));
}
bool synchronizuj(int soubor) {
    return ::_commit(soubor) == 0;
}
void zavri(int soubor) {
    ::_close(soubor);
}
#else
int otevri(const std::string& cesta) {
    return ::open(cesta.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}
long long konec(int soubor) {
    return ::lseek(soubor, 0, SEEK_END);
}
long long zapisCast(int soubor, const char* data, std::size_t delka) {
    return ::write(soubor, data, delka);
}
// A file that cannot be synchronised (a pipe, a device) has nothing a power cut could lose.
bool synchronizuj(int soubor) {
    return ::fdatasync(soubor) == 0 || errno == EINVAL || errno == EROFS;
}
void zavri(int soubor) {
    ::close(soubor);
}
#endif

}  // namespace

SouborovyVystup::SouborovyVystup(const std::string& cesta) : soubor_(otevri(cesta)) {
    if (soubor_ < 0) {
        selhani();
        return;
    }
    const long long velikost = konec(soubor_);
    // A failed seek gives -1, which does not count as empty.
    prazdny_ = velikost == 0;
}

SouborovyVystup::~SouborovyVystup() {
    if (soubor_ >= 0) {
        zavri(soubor_);
    }
}

// Repeats until all is taken, since one call may accept just a part. After a failure the count
// tells the caller where to go on.
std::size_t SouborovyVystup::zapis(std::string_view bajty) {
    std::size_t zapsano = 0;
    while (soubor_ >= 0 && zapsano < bajty.size()) {
        // Cleared so that selhani can tell a write of 0 bytes without an error from a reported
        // one.
        errno = 0;
        const long long kus = zapisCast(soubor_, bajty.data() + zapsano, bajty.size() - zapsano);
        // A signal came before any byte was written, so the same part is tried again.
        if (kus < 0 && errno == EINTR) {
            continue;
        }
        if (kus <= 0) {
            selhani();
            break;
        }
        zapsano += static_cast<std::size_t>(kus);
    }
    return zapsano;
}

bool SouborovyVystup::naDisk() {
    // Without an open file there is nothing to hand over, which counts as success.
    if (soubor_ < 0 || synchronizuj(soubor_)) {
        return true;
    }
    selhani();
    return false;
}

void SouborovyVystup::selhani() {
    // A write that took nothing without an error is a full disk all the same.
    const int kod = errno != 0 ? errno : ENOSPC;
    chyba_ = std::strerror(kod);
}

}  // namespace vorlenta
