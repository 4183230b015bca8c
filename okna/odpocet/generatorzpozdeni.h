#pragma once

// The extra delay between the fifth light and the start signal, in ticks of the countdown
// (100 ms): 5 to 20, so 0.5 to 2 seconds. Behind an interface so that tests fix it.
class GeneratorZpozdeni {
  public:
    static constexpr int NEJMENSI = 5;
    static constexpr int NEJVETSI = 20;

    virtual ~GeneratorZpozdeni() = default;
    virtual int zpozdeni() = 0;
};
