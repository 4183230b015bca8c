#pragma once

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vorlenta::test {

// A test's driver program reads its commands from standard input, which blocks its main
// thread: a watchdog on a thread of its own ends it (exit 3) should the test never end it.
inline void hlidejRidice(std::chrono::minutes nejdele = std::chrono::minutes(2)) {
    std::thread([nejdele] {
        std::this_thread::sleep_for(nejdele);
        std::_Exit(3);
    }).detach();
}

}  // namespace vorlenta::test
