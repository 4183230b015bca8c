// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vorlenta {

// A path held as text in the program (UTF-8 on Windows, the file system's bytes elsewhere).
inline std::filesystem::path cestaSouboru(const std::string& cesta) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(cesta.begin(), cesta.end()));
#else
    return std::filesystem::path(cesta);
#endif
}

// A file descriptor, closed on every way out. The few calls on it that differ between POSIX
// and Windows live here: files are always binary (Windows would turn CR LF into LF) and never
// inherited by programs the process starts.
class Deskriptor {
  public:
    // Opens with open(2) flags such as O_RDONLY or O_WRONLY | O_CREAT | O_EXCL; on failure
    // fd() is negative and errno tells why.
    Deskriptor(const std::filesystem::path& cesta, int priznaky, int prava = 0666) {
#ifdef _WIN32
        (void)prava;  // a new file is always writable: Windows knows no other rights here
        fd_ = ::_wopen(cesta.c_str(), priznaky | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
        fd_ = ::open(cesta.c_str(), priznaky | O_CLOEXEC, prava);
#endif
    }
    ~Deskriptor() {
        zavri();
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

    int fd() const {
        return fd_;
    }

    // The number of bytes read, 0 at the end, negative with errno on an error.
    long long cti(char* kam, std::size_t kolik) const {
        for (;;) {
#ifdef _WIN32
            const long long precteno = ::_read(fd_, kam, static_cast<unsigned>(kolik));
#else
            const long long precteno = ::read(fd_, kam, kolik);
#endif
            if (precteno >= 0 || errno != EINTR) {
                return precteno;
            }
        }
    }

    // Writes every byte; false with errno on an error.
    bool zapisVse(std::string_view bajty) const {
        while (!bajty.empty()) {
#ifdef _WIN32
            const long long zapsano =
                ::_write(fd_, bajty.data(), static_cast<unsigned>(bajty.size()));
#else
            const long long zapsano = ::write(fd_, bajty.data(), bajty.size());
#endif
            if (zapsano < 0 && errno == EINTR) {
                continue;
            }
            if (zapsano <= 0) {
                return false;
            }
            bajty.remove_prefix(static_cast<std::size_t>(zapsano));
        }
        return true;
    }

    // Waits until the bytes are on the disk; false with errno on an error.
    bool naDisk() const {
#ifdef _WIN32
        return ::_commit(fd_) == 0;
#else
        return ::fsync(fd_) == 0;
#endif
    }

    // Closes now; false with errno when the close reports an error (some file systems report
    // a failed write only here).
    bool zavri() {
        if (fd_ < 0) {
            return true;
        }
        const int fd = fd_;
        fd_ = -1;
#ifdef _WIN32
        return ::_close(fd) == 0;
#else
        return ::close(fd) == 0;
#endif
    }

  private:
    int fd_ = -1;
};

}  // namespace vorlenta
