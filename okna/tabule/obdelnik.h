#pragma once

namespace vorlenta {

// A rectangle as the board's arithmetic uses it: right and bottom are the first pixel outside,
// so adjacent cells share an edge value.
struct Obdelnik {
    int L = 0;
    int T = 0;
    int R = 0;
    int B = 0;

    int sirka() const { return R - L; }
    int vyska() const { return B - T; }
    bool operator==(const Obdelnik&) const = default;
};

}  // namespace vorlenta
