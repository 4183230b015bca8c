#pragma once

#include <stdexcept>
#include <string>

namespace vorlenta {

// What the roster refuses, in Czech for the user (a racer without a name, a logo the board
// cannot show, a colour that is none). A failure of the database itself is a ChybaHistorie.
class ChybaSoupisky : public std::runtime_error {
  public:
    explicit ChybaSoupisky(const std::string& duvod) : std::runtime_error(duvod) {}
};

}  // namespace vorlenta
