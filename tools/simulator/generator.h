#pragma once

#include <cstdint>
#include <random>

namespace vorlenta::simulator {

// Random draws that give the same numbers with every standard library: the engine and its
// seeding are fixed by the language standard, the mappings to ranges are our own (the standard
// distributions are not, and differ between libraries).
class Generator {
  public:
    // A stream per (seed, stream number), so that every car draws independently of the others.
    explicit Generator(std::uint64_t semeno, std::uint64_t proud = 0);

    // Uniform in [0, 1), from the top 53 bits.
    double rovnomerne();
    // Uniform in [od, doo).
    double rovnomerne(double od, double doo);
    // Normal with the given mean and standard deviation (Box-Muller, one value per call).
    double normalni(double stred, double odchylka);
    // True with the given probability.
    bool nastane(double pravdepodobnost);

  private:
    std::mt19937_64 jadro_;
};

}  // namespace vorlenta::simulator
