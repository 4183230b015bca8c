/*
 * Maps 64-bit engine draws to uniform, normal and yes/no values. All of them go through
 * rovnomerne(), so adding, dropping or reordering a call shifts every later value of the same
 * stream; normalni takes two draws, the others one.
 */
#include "generator.h"

#include <cmath>
#include <numbers>

namespace vorlenta::simulator {
namespace {

std::uint32_t dolni(std::uint64_t x) {
    return static_cast<std::uint32_t>(x);
}
std::uint32_t horni(std::uint64_t x) {
    return static_cast<std::uint32_t>(x >> 32);
}

}  // namespace

Generator::Generator(std::uint64_t semeno, std::uint64_t proud) {
    // seed_seq keeps only 32 bits of each value, so both numbers are split into halves to let all
    // their bits count.
    std::seed_seq sada{dolni(semeno), horni(semeno), dolni(proud), horni(proud)};
    jadro_.seed(sada);
}

double Generator::rovnomerne() {
    // The shift leaves 53 bits, which a double holds exactly; the largest result is 1 - 2^-53, so
    // 1 is never returned.
    return static_cast<double>(jadro_() >> 11) * 0x1.0p-53;
}

double Generator::rovnomerne(double od, double doo) {
    return od + (doo - od) * rovnomerne();
}

double Generator::normalni(double stred, double odchylka) {
    const double u1 = 1.0 - rovnomerne();  // (0, 1], so that the logarithm stays finite
    const double u2 = rovnomerne();
    const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
    return stred + odchylka * z;
}

bool Generator::nastane(double pravdepodobnost) {
    // Strictly less, so that 0 never happens and 1 always does.
    return rovnomerne() < pravdepodobnost;
}

}  // namespace vorlenta::simulator
