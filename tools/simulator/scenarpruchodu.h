#pragma once

#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "zdrojpruchodu.h"

namespace vorlenta::simulator {

// A scripted list of crossings, for tests and for replaying a race by hand. One crossing per
// line: time (ms of the unit's clock), channel, tank digit, status digit, separated by blanks.
// Empty lines and everything from a "#" on are skipped. The crossings are played in the order
// of their time; on equal times in the order of the lines.
class ScenarPruchodu : public ZdrojPruchodu {
  public:
    explicit ScenarPruchodu(std::vector<Pruchod> pruchody);

    // The crossings of a script text, or the Czech description of its first fault.
    static std::variant<std::vector<Pruchod>, std::string> nacti(std::istream& text);

    std::optional<Pruchod> pristi() const override;
    void posun() override;

  private:
    std::vector<Pruchod> pruchody_;
    std::size_t pristi_ = 0;
};

}  // namespace vorlenta::simulator
