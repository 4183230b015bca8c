#pragma once

namespace vorlenta::simulator {

// Raw mode, 57 600 Bd, 8 data bits, no parity, one stop bit, no flow control. False with errno
// when the device refuses.
bool nastavLinku(int fd);

}  // namespace vorlenta::simulator
