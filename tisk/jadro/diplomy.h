#pragma once

#include <string>
#include <vector>

#include "dotazyhistorie.h"
#include "protokol.h"

namespace vorlenta {

// The texts of a diploma the club may change ("Další možnosti ..." → "Tisk a web").
struct TextyDiplomu {
    std::string nadpis = "DIPLOM";
    std::string uvod = "za umístění v soutěži";
    std::string podpis{};  // empty: no line for a signature
};

// A place on the podium.
struct Umisteni {
    int poradi = 0;
    std::string jmeno{};
};

// A page per place of the first three (shared places each get theirs), in the order given.
std::vector<Diplom> diplomy(const std::vector<Umisteni>& umisteni, const std::string& udalost,
                            const std::string& datum, const TextyDiplomu& texty);

// The racers of a race placed first to third, as the board ranked them.
std::vector<Umisteni> stupneZavodu(const DetailZavodu& zavod);

}  // namespace vorlenta
