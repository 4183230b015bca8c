#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vorlenta {

// Takes the fields of one object of a log line, remembering the first fault as a Czech text.
class PoleRadku {
  public:
    using Json = nlohmann::ordered_json;

    explicit PoleRadku(const Json& objekt) : objekt_(objekt) {}

    const std::string& chyba() const { return chyba_; }

    // An integer field within od..po.
    std::optional<std::int64_t> cislo(const char* pole, std::int64_t od, std::int64_t po);
    std::optional<std::string> text(const char* pole);
    bool ma(const char* pole) const { return objekt_.contains(pole); }
    // Records the fault unless an earlier one is known; none, for returning at once.
    std::nullopt_t selhani(std::string text);

  private:
    const Json* najdi(const char* pole);

    const Json& objekt_;
    std::string chyba_;
};

}  // namespace vorlenta
