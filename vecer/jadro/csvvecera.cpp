/*
 * Builds the whole table as one string: the header, then the heats, the round rankings and the
 * evening's result. Each row passes through radek, which has pole quote every cell and joins the
 * cells with semicolons. Rows must therefore list their nine cells in the header's order, with an
 * empty one where that kind of row has no value.
 */
#include "csvvecera.h"

#include <vector>

#include "prevody.h"

namespace vorlenta {

namespace {

std::string pole(std::string text) {
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) {
        text.insert(0, "'");
    }
    std::string uvozene = "\"";
    for (const char z : text) {
        // An inner quote is doubled, so A"B becomes "A""B"; inside the quotes a semicolon in a
        // name cannot split the row.
        uvozene += z == '"' ? std::string("\"\"") : std::string(1, z);
    }
    return uvozene + "\"";
}

void radek(std::string& csv, const std::vector<std::string>& pole_) {
    for (std::size_t i = 0; i < pole_.size(); ++i) {
        csv += (i == 0 ? "" : ";") + pole(pole_[i]);
    }
    csv += "\r\n";
}

std::string cas(const std::optional<std::int32_t>& ms) {
    return ms ? CasNaText(*ms) : std::string();
}

void rozjizdky(std::string& csv, const Vecer& vecer, const JmenoUcastnika& jmeno) {
    // One counter per round: odjete covers the whole evening, but a heat is named by its
    // zero-based position within its own round.
    std::vector<int> poradi(vecer.rundy.size(), 0);
    for (const OdjetaRozjizdka& o : vecer.odjete) {
        const std::string nazev =
            nazevRozjizdky(o.vysledek.finale, static_cast<std::size_t>(poradi[o.runda]++));
        for (const VysledekJezdce& j : o.vysledek.jezdci) {
            // A disqualification wins over a stored place; with neither, the cell stays empty.
            radek(csv, {"rozjížďka", std::to_string(o.runda + 1), nazev, std::to_string(j.kanal),
                        jmeno(j.ucastnik),
                        j.diskvalifikovan ? "DSQ" : (j.poradi ? std::to_string(*j.poradi) : ""),
                        std::to_string(j.kola), cas(j.nejlepsiKolo), ""});
        }
    }
}

void poradiRund(std::string& csv, const StavVecera& stav, const JmenoUcastnika& jmeno) {
    for (std::size_t r = 0; r < stav.rundy.size(); ++r) {
        if (!stav.rundy[r].poradi) {
            continue;
        }
        for (const RadekPoradi& p : *stav.rundy[r].poradi) {
            radek(csv, {"pořadí rundy", std::to_string(r + 1), "", "", jmeno(p.ucastnik),
                        std::to_string(p.poradi), std::to_string(p.kola), cas(p.nejlepsiKolo),
                        std::to_string(p.body)});
        }
    }
}

}  // namespace

std::string csvVecera(const Vecer& vecer, const StavVecera& stav, const JmenoUcastnika& jmeno) {
    // Without the byte order mark some spreadsheets read the text in a local code page and spoil
    // the Czech letters.
    std::string csv = "\xEF\xBB\xBF";
    radek(csv, {"Co", "Runda", "Rozjížďka", "Kanál", "Závodník", "Pořadí", "Kola", "Nejlepší kolo",
                "Body"});
    rozjizdky(csv, vecer, jmeno);
    poradiRund(csv, stav, jmeno);
    for (const RadekVecera& v : stav.vysledek) {
        radek(csv, {"výsledek večera", "", "", "", jmeno(v.ucastnik), std::to_string(v.poradi), "",
                    "", std::to_string(v.body)});
    }
    return csv;
}

}  // namespace vorlenta
