#include "rekordzavodu.h"

#include "prevody.h"

namespace vorlenta {

void RekordZavodu::novyZavod() {
    cas_.reset();
    jmeno_.clear();
    prekonan_ = false;
}

void RekordZavodu::nastav(std::optional<std::int32_t> cas, const std::string& jmeno) {
    // A lap of this race may have come first; the better of the two stands.
    if (!prekonan_) {
        cas_ = cas;
        jmeno_ = jmeno;
    }
}

bool RekordZavodu::kolo(const Deni& deni, const std::string& jmeno) {
    if (deni.druh != DruhDeni::kolo || !deni.casKola || !cas_ || *deni.casKola >= *cas_) {
        return false;
    }
    cas_ = deni.casKola;
    jmeno_ = jmeno;
    prekonan_ = true;
    return true;
}

std::string RekordZavodu::doplnekTitulku() const {
    if (!prekonan_) {
        return {};
    }
    return " / NOVÝ REKORD DRÁHY: " + CasNaText(*cas_) + " (" + jmeno_ + ")";
}

}  // namespace vorlenta
