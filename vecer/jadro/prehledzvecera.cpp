/*
 * Gathers what the screens show of an evening: first the next heat with its racers and text line,
 * then one ranking with names and values. The ranking comes from the heats of the current round
 * when there are some, otherwise from the latest ranking stored in the state. Names are obtained
 * through the caller's function, and either part keeps its defaults when there is nothing to show.
 */
#include "prehledzvecera.h"

#include "prevody.h"

namespace vorlenta {

namespace {

std::string nazevRundy(std::size_t r) {
    return "Runda " + std::to_string(r + 1);
}

void pristi(PrehledVecera& p, const Vecer& vecer, const StavVecera& stav,
            const JmenoUcastnika& jmeno) {
    const std::optional<PripravaRozjizdky> priprava = pripravaRozjizdky(vecer, stav);
    if (!priprava) {
        return;
    }
    p.pristiCislo = priprava->cislo;
    p.celkem = priprava->celkem;
    p.pristiRunda = priprava->rozjizdka.runda;
    p.pristiRozjizdka = priprava->rozjizdka.rozjizdka;
    // Reading stav.pristi is fine here, as a preparation is returned only when it is set. It
    // counts from 0, while the numbers in the preparation count from 1.
    p.pristiNazev = nazevRundy(stav.pristi->runda) + ", " +
                    nazevRozjizdky(priprava->rozjizdka.finale, stav.pristi->rozjizdka);
    p.pristiText = textPristiRozjizdky(*priprava, jmeno);
    for (std::size_t k = 0; k < priprava->rozjizdka.ucastnici.size(); ++k) {
        // The index is the channel less one and 0 marks an empty channel: ids 7, 0, 9 list
        // channels 1 and 3.
        if (const std::int64_t id = priprava->rozjizdka.ucastnici[k]; id != 0) {
            p.pristiJezdci.push_back({static_cast<int>(k) + 1, jmeno(id)});
        }
    }
}

// The round under way with a heat run: its ranking so far; else the last round ranked.
std::optional<std::pair<std::size_t, PoradiRundy>> poradiKUkazani(const Vecer& vecer,
                                                                  const StavVecera& stav) {
    const std::vector<std::vector<VysledekRozjizdky>> odjete = odjeteRund(vecer);
    // A round whose first heat is still to come has nothing to rank, so the search below falls
    // back to an earlier result.
    if (stav.pristi && stav.pristi->runda < vecer.rundy.size() &&
        stav.pristi->runda < odjete.size() && !odjete[stav.pristi->runda].empty()) {
        const std::size_t r = stav.pristi->runda;
        const Runda& runda = vecer.rundy[r];
        return std::pair{r,
                         poradiRundy(runda.poradi, runda.body, odjete[r], stav.rundy[r].nasazeni)};
    }
    // The index is unsigned, so it is tested before it is lowered: with 3 rounds the body sees 2,
    // 1, 0 and the loop ends.
    for (std::size_t r = stav.rundy.size(); r-- > 0;) {
        if (stav.rundy[r].poradi) {
            return std::pair{r, *stav.rundy[r].poradi};
        }
    }
    return std::nullopt;
}

}  // namespace

std::string textHodnoty(const Runda& runda, const RadekPoradi& radek) {
    switch (runda.poradi) {
        case PravidloPoradi::body:
            return std::to_string(radek.body) + " b.";
        case PravidloPoradi::kola:
            return std::to_string(radek.kola) + " kol";
        case PravidloPoradi::nejlepsiKolo:
            return radek.nejlepsiKolo ? CasNaText(*radek.nejlepsiKolo) : "–";
        case PravidloPoradi::finale:
            // A racer who drove no final holds -1 and gets an empty text; 2 gives the letter C.
            return radek.finale >= 0
                       ? "finále " + std::string(1, static_cast<char>('A' + radek.finale))
                       : std::string();
    }
    return {};
}

PrehledVecera prehledVecera(const Vecer& vecer, const StavVecera& stav,
                            const JmenoUcastnika& jmeno) {
    PrehledVecera p{.nazev = vecer.nazev, .datum = vecer.datum, .hotovo = stav.hotovo};
    pristi(p, vecer, stav, jmeno);
    if (const auto poradi = poradiKUkazani(vecer, stav)) {
        const auto& [r, radky] = *poradi;
        p.runda = static_cast<int>(r) + 1;
        p.nazevRundy = nazevRundy(r);
        // A ranking kept in the state marks the round as final; one computed from the heats so far
        // does not.
        p.konecne = stav.rundy[r].poradi.has_value();
        // A final's letter counts from the finals run: only the whole round names them right.
        const bool bezFinale = !p.konecne && vecer.rundy[r].poradi == PravidloPoradi::finale;
        for (const RadekPoradi& radek : radky) {
            // With only the lowest of three finals run, its racers hold 0, which would read as the
            // letter A, so the value is left empty until the round is ranked.
            p.poradi.push_back({radek.poradi, jmeno(radek.ucastnik),
                                bezFinale ? std::string() : textHodnoty(vecer.rundy[r], radek)});
        }
    }
    return p;
}

}  // namespace vorlenta
