/*
 * Draws delays from one generator kept between calls; both limits can come out.
 */
#include "nahodnezpozdeni.h"

#include <chrono>

NahodneZpozdeni::NahodneZpozdeni()
    : generator_(
          static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count())) {}

int NahodneZpozdeni::zpozdeni() {
    return std::uniform_int_distribution<int>(NEJMENSI, NEJVETSI)(generator_);
}
