#pragma once

#include <stdexcept>
#include <string>

namespace vorlenta {

// What the club's championships refuse, in Czech for the user (a definition without a name, a
// name another championship has). A failure of the database itself is a ChybaHistorie.
class ChybaSerialu : public std::runtime_error {
  public:
    explicit ChybaSerialu(const std::string& duvod) : std::runtime_error(duvod) {}
};

}  // namespace vorlenta
