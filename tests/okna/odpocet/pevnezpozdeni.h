#pragma once

#include "generatorzpozdeni.h"

// The start delay a test chooses, so the start signal comes at a known tick.
class PevneZpozdeni : public GeneratorZpozdeni {
  public:
    explicit PevneZpozdeni(int zpozdeni = NEJMENSI) : zpozdeni_(zpozdeni) {}
    int zpozdeni() override { return zpozdeni_; }

  private:
    int zpozdeni_;
};
