/*
 * Computes a championship's standings from its definition and its rounds' results, and derives the
 * printed lines and the season's running sums from them. spoctiStav fills one StavSerialu by
 * value, and the other functions only read such a state or its parts, so nothing here touches the
 * database. Rounds are matched by position throughout: entry k of the results is headed by the
 * definition's round k.
 */
#include "stavserialu.h"

namespace vorlenta {

StavSerialu spoctiStav(const DefiniceSerialu& definice, std::vector<ZavodSerialu> vysledky,
                       std::map<std::int64_t, JezdecSerialu> jezdci) {
    StavSerialu stav;
    for (std::size_t k = 0; k < vysledky.size(); ++k) {
        stav.kola.push_back(nazevKola(definice, k));
    }
    stav.poradi = poradiSerialu(vysledky, definice.bodovani);
    if (!definice.tridy.empty()) {
        stav.tridy = poradiTrid(vysledky, definice.bodovani, definice.tridy);
    }
    std::map<std::int64_t, std::string> tymy;
    for (const auto& [id, jezdec] : jezdci) {
        if (!jezdec.tym.empty()) {
            tymy[id] = jezdec.tym;
        }
    }
    if (!tymy.empty()) {
        stav.tymy = poradiTymu(vysledky, definice.bodovani, tymy, definice.tymNejlepsich);
    }
    // Moved only here, after the standings, classes and teams were computed from them; moved
    // earlier, those would score emptied rounds.
    stav.vysledky = std::move(vysledky);
    stav.jezdci = std::move(jezdci);
    return stav;
}

std::string textPoradi(const std::vector<RadekSerialu>& poradi,
                       const std::map<std::int64_t, JezdecSerialu>& jezdci) {
    std::string text;
    for (const RadekSerialu& r : poradi) {
        const auto jezdec = jezdci.find(r.jezdec);
        text += (r.poradi ? std::to_string(*r.poradi) : "-") + '\t' +
                (jezdec != jezdci.end() ? jezdec->second.jmeno : std::to_string(r.jezdec)) + '\t' +
                std::to_string(r.celkem);
        for (const BodyZavodu& b : r.zavody) {
            const std::string body = std::to_string(b.body);
            text += '\t' + (b.skrtnuto ? "(" + body + ")" : body);
        }
        text += '\n';
    }
    return text;
}

// The pointer leads into kolo and is valid only while that round lives unchanged.
const VysledekVSerialu* vysledekJezdce(const ZavodSerialu& kolo, std::int64_t jezdec) {
    for (const VysledekVSerialu& v : kolo.vysledky) {
        if (v.jezdec == jezdec) {
            return &v;
        }
    }
    return nullptr;
}

std::map<std::int64_t, std::vector<int>> prubehSerialu(const StavSerialu& stav) {
    std::map<std::int64_t, std::vector<int>> prubeh;
    for (const RadekSerialu& r : stav.poradi) {
        std::vector<int>& soucty = prubeh[r.jezdec];
        int soucet = 0;
        for (const BodyZavodu& b : r.zavody) {
            // A dropped round still adds an entry, so index k stays round k: 10, a dropped 8 and
            // 12 give 10, 10, 22.
            soucet += b.skrtnuto ? 0 : b.body;
            soucty.push_back(soucet);
        }
    }
    return prubeh;
}

}  // namespace vorlenta
