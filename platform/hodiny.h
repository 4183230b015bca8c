#pragma once

#include <cstdint>

namespace vorlenta {

// The program's clock: monotonic milliseconds since the program started, never processor time.
std::int64_t hodinyProgramu();

}  // namespace vorlenta
