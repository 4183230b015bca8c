/*
 * Reads typed fields of a JSON object and turns a missing field, a wrong type or a number out of
 * range into an empty result with a stored text. Both readers look the field up through najdi(),
 * which records its absence, so they add no text of their own for that.
 */
#include "poleradku.h"

#include <limits>

namespace vorlenta {

std::optional<std::int64_t> PoleRadku::cislo(const char* pole, std::int64_t od, std::int64_t po) {
    const Json* hodnota = najdi(pole);
    if (hodnota == nullptr) {
        return std::nullopt;
    }
    // A number written as 5.0 is a floating-point value to the library and is refused here.
    if (!hodnota->is_number_integer()) {
        return selhani(std::string("pole \"") + pole + "\" musí být celé číslo.");
    }
    // JSON keeps non-negative integers unsigned, so the top of that range has no int64.
    const bool nadInt64 = hodnota->is_number_unsigned() &&
                          hodnota->get<std::uint64_t>() >
                              static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // The 0 only fills the place; a plain conversion would turn 18446744073709551615 into -1,
    // which a range starting below zero could accept.
    const std::int64_t cislo = nadInt64 ? 0 : hodnota->get<std::int64_t>();
    if (nadInt64 || cislo < od || cislo > po) {
        return selhani(std::string("pole \"") + pole + "\" musí ležet mezi " + std::to_string(od) +
                       " a " + std::to_string(po) + ".");
    }
    return cislo;
}

std::optional<std::string> PoleRadku::text(const char* pole) {
    const Json* hodnota = najdi(pole);
    if (hodnota == nullptr) {
        return std::nullopt;
    }
    if (!hodnota->is_string()) {
        selhani(std::string("pole \"") + pole + "\" musí být text.");
        return std::nullopt;
    }
    return hodnota->get<std::string>();
}

std::nullopt_t PoleRadku::selhani(std::string text) {
    // Later faults do not replace the first.
    if (chyba_.empty()) {
        chyba_ = std::move(text);
    }
    return std::nullopt;
}

const PoleRadku::Json* PoleRadku::najdi(const char* pole) {
    const auto it = objekt_.find(pole);
    if (it == objekt_.end()) {
        selhani(std::string("chybí pole \"") + pole + "\".");
        return nullptr;
    }
    return &*it;
}

}  // namespace vorlenta
