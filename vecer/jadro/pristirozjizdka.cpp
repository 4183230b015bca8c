/*
 * Prepares the next heat of an evening and words it for the board and for the voice. The
 * preparation joins the round's settings with the heat from the plan and carries the identity of
 * the evening, the entrants by channel and the voided heats. Both texts are made from that
 * preparation alone, plus the caller's function for names.
 */
#include "pristirozjizdka.h"

#include <array>

#include "souborvecera.h"

namespace vorlenta {

namespace {

// The channel as the voice says it; channels go up to eight.
std::string kanalSlovy(int kanal) {
    static const std::array<const char*, 8> SLOVA = {"jedna", "dva",  "tři",  "čtyři",
                                                     "pět",   "šest", "sedm", "osm"};
    return kanal >= 1 && kanal <= 8 ? SLOVA[static_cast<std::size_t>(kanal - 1)]
                                    : std::to_string(kanal);
}

}  // namespace

std::optional<PripravaRozjizdky> pripravaRozjizdky(const Vecer& vecer, const StavVecera& stav) {
    // The state must belong to this evening: the round is checked against the program and then
    // used as an index into the state's rounds too.
    if (!stav.pristi || stav.pristi->runda >= vecer.rundy.size()) {
        return std::nullopt;
    }
    const std::size_t r = stav.pristi->runda;
    const RozjizdkaRundy& heat = stav.rundy[r].plan.rozjizdky.at(stav.pristi->rozjizdka);
    const Runda& runda = vecer.rundy[r];
    PripravaRozjizdky p{.typ = runda.typ, .kol = runda.kol, .delkaMs = runda.delkaMs};
    // Round and heat are numbered from 1 here; prepocitejVecer finds the evening again by this key
    // and takes the 1 off the round.
    p.rozjizdka = {.klic = vecer.klic,
                   .nazev = vecer.nazev,
                   .datum = vecer.datum,
                   .runda = static_cast<std::int32_t>(r + 1),
                   .rozjizdka = static_cast<std::int32_t>(stav.pristi->rozjizdka + 1),
                   .finale = heat.finale,
                   .definice = definiceVecera(vecer)};
    for (const MistoRozjizdky& m : heat.mista) {
        // A place whose entrant is not known yet is not filled in, and the texts below pass over a
        // channel holding 0.
        if (m.ucastnik && m.kanal >= 1 && m.kanal <= POCET_ZAVODNIKU) {
            p.rozjizdka.ucastnici[static_cast<std::size_t>(m.kanal - 1)] = *m.ucastnik;
        }
    }
    // The voided heats travel with the next one, which lets a replay of its log leave them out.
    for (const ZrusenaVeVeceru& z : vecer.zrusene) {
        p.rozjizdka.zrusene.push_back(
            {.zaznam = z.zaznam, .cisloZavodu = z.cisloZavodu, .duvod = z.duvod});
    }
    // Numbers the heat across the whole evening. With rounds of 4, 3 and 5 heats, the second heat
    // of the second round is 4 + 1 + 1 = 6 of 12.
    for (std::size_t i = 0; i < stav.rundy.size(); ++i) {
        const auto& plan = stav.rundy[i].plan.rozjizdky;
        p.celkem += static_cast<int>(plan.size());
        if (i < r) {
            p.cislo += static_cast<int>(plan.size());
        }
    }
    p.cislo += static_cast<int>(stav.pristi->rozjizdka) + 1;
    return p;
}

std::string textPristiRozjizdky(const PripravaRozjizdky& pristi, const JmenoUcastnika& jmeno) {
    std::string text = "Příští rozjížďka " + std::to_string(pristi.cislo) + " ze " +
                       std::to_string(pristi.celkem) + ":";
    // A space goes before the first racer and a comma before the others, so empty channels leave
    // no stray separator.
    const char* oddelovac = " ";
    for (std::size_t k = 0; k < pristi.rozjizdka.ucastnici.size(); ++k) {
        if (pristi.rozjizdka.ucastnici[k] != 0) {
            text += oddelovac + std::to_string(k + 1) + " " + jmeno(pristi.rozjizdka.ucastnici[k]);
            oddelovac = ", ";
        }
    }
    return text;
}

std::string hlaseniPristiRozjizdky(const PripravaRozjizdky& pristi, const JmenoUcastnika& jmeno) {
    std::string text = "Příští rozjížďka:";
    const char* oddelovac = " ";
    for (std::size_t k = 0; k < pristi.rozjizdka.ucastnici.size(); ++k) {
        if (pristi.rozjizdka.ucastnici[k] != 0) {
            // The brackets make a std::string first; without them two plain character pointers
            // would be added, which does not compile.
            text += oddelovac + ("kanál " + kanalSlovy(static_cast<int>(k) + 1)) + ", " +
                    jmeno(pristi.rozjizdka.ucastnici[k]);
            oddelovac = "; ";
        }
    }
    return text + ".";
}

// A negative `finale` means an ordinary heat, named by its index in the round plus 1; otherwise 0
// gives A, 1 gives B.
std::string nazevRozjizdky(int finale, std::size_t poradi) {
    if (finale >= 0) {
        return std::string("Finále ") + static_cast<char>('A' + finale);
    }
    return "Rozjížďka " + std::to_string(poradi + 1);
}

}  // namespace vorlenta
