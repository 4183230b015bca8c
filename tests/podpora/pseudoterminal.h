#pragma once

// A real pseudo-terminal for serial tests: the test holds the master side and plays the
// track unit; the program opens the slave side as its serial port.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdlib>

class Pseudoterminal {
  public:
    Pseudoterminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            slave_ = QString::fromLocal8Bit(::ptsname(master_));
        }
    }
    ~Pseudoterminal() { zavri(); }
    Pseudoterminal(const Pseudoterminal&) = delete;
    Pseudoterminal& operator=(const Pseudoterminal&) = delete;

    bool platny() const { return master_ >= 0 && !slave_.isEmpty(); }
    const QString& slave() const { return slave_; }

    bool posli(const QByteArray& data) {
        return ::write(master_, data.constData(), static_cast<size_t>(data.size())) == data.size();
    }

    // The line settings of the slave side, as the program configured them.
    termios atributy() const {
        termios t{};
        ::tcgetattr(master_, &t);
        return t;
    }

    void zavri() {
        if (master_ >= 0) {
            ::close(master_);
            master_ = -1;
        }
    }

  private:
    int master_ = -1;
    QString slave_;
};
