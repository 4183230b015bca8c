#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlenta::simulator {

enum class VysledekZapisu {
    Zapsano,   // written, or lost on the line as a real line loses what nobody takes
    Uzavreno,  // the reader has gone (a closed pipe): the end, not a fault
    Chyba,     // errno tells why
};

// Where the unit's bytes go.
class Vystup {
  public:
    virtual ~Vystup() = default;
    virtual VysledekZapisu zapis(std::string_view bajty) = 0;

    // The cable is pulled out: an output that can, makes its device disappear.
    virtual void odpoj() {}
    // The cable is back: the device appears again. The Czech error text on failure.
    virtual std::optional<std::string> pripoj() { return std::nullopt; }
};

}  // namespace vorlenta::simulator
