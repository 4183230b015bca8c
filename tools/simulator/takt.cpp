#include "takt.h"

namespace vorlenta::simulator {
namespace {

constexpr std::int64_t kBajtuZaSekundu = RYCHLOST_LINKY / BITU_NA_BAJT;  // 5760

}  // namespace

std::chrono::nanoseconds Takt::casBajtu(std::uint64_t n) const {
    // Split so that the product stays far from overflow on runs of any length.
    const auto bajtu = static_cast<std::int64_t>(n);
    const std::int64_t ns = bajtu / kBajtuZaSekundu * 1'000'000'000 +
                            bajtu % kBajtuZaSekundu * 1'000'000'000 / kBajtuZaSekundu;
    return std::chrono::nanoseconds(ns) + preskoceno_;
}

std::int64_t Takt::msBajtu(std::uint64_t n) const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(casBajtu(n)).count();
}

void Takt::dohon(std::uint64_t n, std::chrono::nanoseconds uplynulo) {
    const auto zpozdeni = uplynulo - casBajtu(n);
    if (zpozdeni > NEJVETSI_ZPOZDENI) {
        preskoceno_ += zpozdeni;
    }
}

}  // namespace vorlenta::simulator
