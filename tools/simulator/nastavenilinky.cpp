/*
 * Changes a local copy of the port's settings and applies it in the last call, so an earlier
 * failure leaves the port as it was.
 */
#include "nastavenilinky.h"

#include <termios.h>

namespace vorlenta::simulator {

bool nastavLinku(int fd) {
    termios nastaveni{};
    if (::tcgetattr(fd, &nastaveni) != 0) {
        return false;
    }
    ::cfmakeraw(&nastaveni);
    // cfmakeraw leaves the stop bits, hardware flow control and IXOFF alone, so they are cleared
    // explicitly.
    nastaveni.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem control lines, so a cable without carrier detect works.
    nastaveni.c_cflag |= CS8 | CLOCAL | CREAD;
    nastaveni.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    if (::cfsetispeed(&nastaveni, B57600) != 0 || ::cfsetospeed(&nastaveni, B57600) != 0) {
        return false;
    }
    return ::tcsetattr(fd, TCSANOW, &nastaveni) == 0;
}

}  // namespace vorlenta::simulator
