#pragma once

#include <random>

#include "generatorzpozdeni.h"

// Drivers must not learn when the lights go out: the delay is drawn evenly from 5..20 by a
// generator seeded from the clock when the program starts.
class NahodneZpozdeni : public GeneratorZpozdeni {
  public:
    NahodneZpozdeni();
    explicit NahodneZpozdeni(unsigned seminko) : generator_(seminko) {}

    int zpozdeni() override;

  private:
    std::mt19937 generator_;
};
