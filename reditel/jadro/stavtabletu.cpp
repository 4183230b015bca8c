/*
 * Builds the state of the director's page as one JSON string: the penalties are listed from the
 * race snapshot first, then put with the page's own fields and the log of actions, and the
 * snapshot's own JSON goes beside them.
 */
#include "stavtabletu.h"

#include <algorithm>

#include "akcereditele.h"

namespace vorlenta {

std::string stavTabletu(const SnimekZavodu& snimek, const DenikReditele& denik,
                        const StranaTabletu& strana) {
    JsonZive penalizace = JsonZive::array();
    for (const UdelenaPenalizace& u : snimek.penalizace) {
        const Penalizace& p = u.penalizace;
        // Channels count from 1 and the array from 0, so channel 3 reads index 2. The clamp keeps
        // the index in bounds: a channel of 0 would take the first racer's name.
        const auto r = static_cast<std::size_t>(std::clamp(p.kanal, 1, POCET_ZAVODNIKU) - 1);
        penalizace.push_back({{"cislo", u.cislo},
                              {"kanal", p.kanal},
                              {"jmeno", snimek.zavodnici[r].jmeno},
                              {"druh", std::string(kodPenalizace(p.druh))},
                              {"pocet", p.pocet},
                              {"duvod", p.duvod},
                              {"zrusena", u.zrusena},
                              {"text", textPenalizace(p)}});
    }
    JsonZive j;
    j["reditel"] = {{"kdo", strana.kdo},
                    {"token", strana.token},
                    {"stop_jezdcu", strana.stopJezdcu},
                    {"rozjizdky", strana.rozjizdky},
                    {"akce", denik.json()},
                    {"penalizace", std::move(penalizace)}};
    j["stav"] = stavJson(snimek);
    // The default handler would throw on invalid UTF-8; -1 keeps the output on one line.
    return j.dump(-1, ' ', false, JsonZive::error_handler_t::replace);
}

}  // namespace vorlenta
