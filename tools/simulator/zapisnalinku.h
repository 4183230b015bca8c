#pragma once

#include <string_view>

#include "vystup.h"

namespace vorlenta::simulator {

// Writes to a non-blocking line what it takes now. A real line does not wait for its reader:
// bytes that the far end has no room for are lost, and the stream goes on with the next record.
VysledekZapisu zapisNaLinku(int fd, std::string_view bajty);

}  // namespace vorlenta::simulator
