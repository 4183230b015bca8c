#pragma once

#include <string>

#include "denikreditele.h"
#include "snimekzavodu.h"

namespace vorlenta {

// What the director's page shows, as the server sends it (/reditel/stav):
// {"reditel":{"kdo":..,"token":..,"stop_jezdcu":..,"akce":[...]},"stav":{...}}, where "stav" is
// the race exactly as the live results' API gives it, so that the page reads it as the viewers'
// pages do. Text that is not valid UTF-8 goes out with U+FFFD in its place.
struct StranaTabletu {
    std::string kdo;    // the session's device
    std::string token;  // the page's token for its actions
    bool stopJezdcu = false;
};

std::string stavTabletu(const SnimekZavodu& snimek, const DenikReditele& denik,
                        const StranaTabletu& strana);

}  // namespace vorlenta
