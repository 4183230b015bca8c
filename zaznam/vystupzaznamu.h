#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlenta {

// Where the race log's bytes go: the file on the disk (SouborovyVystup), or a test's double
// that fails when it is told to.
class VystupZaznamu {
  public:
    virtual ~VystupZaznamu() = default;

    // Appends the bytes; how many it took, all of them unless it failed (then chyba() says why).
    virtual std::size_t zapis(std::string_view bajty) = 0;
    // Hands what was written to the disk itself, so that a power cut loses none of it; false,
    // with chyba(), when the disk failed.
    virtual bool naDisk() = 0;
    // The system's words for the last failure.
    virtual std::string chyba() const = 0;
};

}  // namespace vorlenta
