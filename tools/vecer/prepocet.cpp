/*
 * Rebuilds an evening from its heats' logs and compares it with the evening's own file. The file
 * is read first and the heats are then recomputed from the logs; both must succeed before any
 * ranking is printed. The rankings come from the rebuilt evening, while the heats stored in the
 * file serve for the closing comparison, which decides the exit code.
 */
#include "prepocet.h"

#include "prepocetvecera.h"
#include "prevody.h"
#include "souborvecera.h"
#include "stavvecera.h"

namespace vorlenta {

namespace {

// An id that the evening's entrants lack gives an empty name, so the line keeps its number of
// fields.
std::string jmeno(const Vecer& vecer, std::int64_t id) {
    const Ucastnik* u = ucastnik(vecer, id);
    return u != nullptr ? u->jmeno : std::string();
}

std::string hodnota(const Runda& runda, const RadekPoradi& p) {
    switch (runda.poradi) {
        case PravidloPoradi::body:
            return std::to_string(p.body);
        case PravidloPoradi::kola:
            return std::to_string(p.kola);
        case PravidloPoradi::nejlepsiKolo:
            return p.nejlepsiKolo ? std::to_string(*p.nejlepsiKolo) : "-";
        case PravidloPoradi::finale:
            // The final's number becomes its letter: 0 gives A, 2 gives C, and a negative number
            // gives a dash.
            return p.finale >= 0 ? std::string(1, static_cast<char>('A' + p.finale)) : "-";
    }
    return {};
}

void vypis(const Vecer& vecer, const StavVecera& stav, std::ostream& vystup) {
    for (std::size_t r = 0; r < stav.rundy.size(); ++r) {
        // A round without a ranking prints nothing, but the numbers of the later ones do not
        // shift.
        if (!stav.rundy[r].poradi) {
            continue;
        }
        for (const RadekPoradi& p : *stav.rundy[r].poradi) {
            vystup << "runda\t" << r + 1 << '\t' << p.poradi << '\t' << p.ucastnik << '\t'
                   << jmeno(vecer, p.ucastnik) << '\t' << hodnota(vecer.rundy[r], p) << '\n';
        }
    }
    for (const RadekVecera& v : stav.vysledek) {
        vystup << "vecer\t" << v.poradi << '\t' << v.ucastnik << '\t' << jmeno(vecer, v.ucastnik)
               << '\t' << v.body << '\n';
    }
}

}  // namespace

int vypisPrepocet(const VolbyPrepoctu& volby, std::ostream& vystup, std::ostream& chyby) {
    const NactenyVecer soubor = nactiVecer(volby.vecer);
    if (!soubor.vecer) {
        chyby << soubor.chyba << '\n';
        return VECER_CHYBA_HISTORIE;
    }
    const PrepocetVecera prepocet = prepocitejVecer(*soubor.vecer, volby.zaznamy);
    if (!prepocet.chyba.empty()) {
        chyby << prepocet.chyba << '\n';
        return VECER_CHYBA_HISTORIE;
    }
    // Printed before the comparison, so the rankings by the logs come out even when the exit code
    // is VECER_NESOUHLASI.
    vypis(prepocet.vecer, stavVecera(prepocet.vecer, odjeteRund(prepocet.vecer)), vystup);
    if (!stejneOdjete(prepocet.vecer, *soubor.vecer)) {
        chyby << "Záznamy závodů nesouhlasí se souborem večera: odjeto podle záznamů "
              << prepocet.vecer.odjete.size() << " rozjížděk, podle souboru "
              << soubor.vecer->odjete.size() << ".\n";
        return VECER_NESOUHLASI;
    }
    chyby << "Souhlasí se souborem večera (" << prepocet.vecer.odjete.size() << " rozjížděk).\n";
    return VECER_HOTOVO;
}

}  // namespace vorlenta
