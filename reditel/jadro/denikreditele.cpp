/*
 * Keeps the log in a deque that grows at the front and drops its oldest entry past the limit, and
 * lists it as JSON in the same order.
 */
#include "denikreditele.h"

namespace vorlenta {

void DenikReditele::zapis(Zapis zapis) {
    zapisy_.push_front(std::move(zapis));
    // One entry comes in per call, so removing one is enough.
    if (zapisy_.size() > NEJVIC) {
        zapisy_.pop_back();
    }
}

JsonZive DenikReditele::json() const {
    JsonZive seznam = JsonZive::array();
    for (const Zapis& z : zapisy_) {
        seznam.push_back({{"cas", z.cas},
                          {"kdo", z.kdo},
                          {"co", z.co},
                          {"provedeno", z.provedeno},
                          {"vysledek", z.vysledek}});
    }
    return seznam;
}

}  // namespace vorlenta
