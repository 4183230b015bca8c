#pragma once

#include <string>

#include "denikreditele.h"
#include "snimekzavodu.h"

namespace vorlenta {

// What the director's page shows, as the server sends it (/reditel/stav):
// {"reditel":{"kdo":..,"token":..,"stop_jezdcu":..,"rozjizdky":..,"akce":[...],
// "penalizace":[{"cislo":1,"kanal":3,"jmeno":..,"druh":"cas","pocet":5,"duvod":..,
// "zrusena":false,"text":"Penalizace 5 s"}]},"stav":{...}}, where "stav" is
// the race exactly as the live results' API gives it, so that the page reads it as the viewers'
// pages do. Text that is not valid UTF-8 goes out with U+FFFD in its place.
struct StranaTabletu {
    std::string kdo;    // the session's device
    std::string token;  // the page's token for its actions
    bool stopJezdcu = false;
    bool rozjizdky = false;  // the program offers the next heat of a club evening
};

std::string stavTabletu(const SnimekZavodu& snimek, const DenikReditele& denik,
                        const StranaTabletu& strana);

}  // namespace vorlenta
