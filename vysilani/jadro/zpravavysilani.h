#pragma once

#include <string>

namespace vorlenta {

// One message for the broker. Every message goes out with QoS 1 (at least once, in order); a
// retained one (`trvala`) is what a subscriber gets at once when it subscribes, and a newer one
// on the same topic makes an older one that has not gone out yet worthless.
struct ZpravaVysilani {
    std::string tema;
    std::string obsah;  // UTF-8 JSON
    bool trvala = false;

    bool operator==(const ZpravaVysilani&) const = default;
};

}  // namespace vorlenta
