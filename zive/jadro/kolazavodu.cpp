#include "kolazavodu.h"

#include "stavjson.h"

namespace vorlenta {

void KolaZavodu::pridej(const SnimekZavodu& snimek) {
    if (snimek.cisloZavodu != cisloZavodu_ || snimek.faze == FazeZavodu::ceka) {
        cisloZavodu_ = snimek.cisloZavodu;
        kola_ = JsonZive::array();
    }
    for (const Deni& d : snimek.deni) {
        if (d.druh == DruhDeni::kolo && d.radek >= 0 && d.radek < POCET_ZAVODNIKU) {
            kola_.push_back(koloJson(d, snimek.zavodnici[static_cast<std::size_t>(d.radek)].jmeno));
        }
    }
}

JsonZive KolaZavodu::json() const {
    return {{"verze", 1}, {"cislo_zavodu", cisloZavodu_}, {"kola", kola_}};
}

}  // namespace vorlenta
