/*
 * Builds the Czech phrases from small pieces: a fixed piece carries a key, a racer's name carries
 * none. The phrase functions choose constants or call the helpers, and a phrase with a lap time
 * goes through sCasem, which appends what castiCasuKola returns. pevneCasti lists the fixed pieces
 * by calling the same builders, so a changed key or text reaches the phrases and the list
 * together. Nothing here keeps state between calls.
 */
#include "tvurcefrazi.h"

#include <cstdio>
#include <string_view>

namespace vorlenta {

namespace {

// Every lap time under an hour is said with pieces rendered beforehand; a lap of an hour or
// more is a pause rather than a lap, and its hundredths are worth nothing to hear.
constexpr std::int32_t MINUTY_PREDEM = 59;
constexpr std::int32_t HODINA_MS = 3'600'000;
const CastFraze PRES_HODINU{"pres-hodinu", "přes hodinu."};

// A name as the settings hold it may have blanks at its ends: the pieces are joined with one.
std::string bezOkrajovychMezer(const std::string& text) {
    constexpr const char* MEZERY = " \t\r\n";
    // An empty or all-blank name has to leave here: substr throws when its start is npos.
    const std::size_t zacatek = text.find_first_not_of(MEZERY);
    if (zacatek == std::string::npos) {
        return {};
    }
    // Both positions are inclusive, hence the + 1: " Eva " gives 1 and 3, so three characters are
    // kept.
    return text.substr(zacatek, text.find_last_not_of(MEZERY) - zacatek + 1);
}

// The key stays empty, which marks the piece as a name. The punctuation is joined after the
// trimming, so no blank can come between the name and its comma or full stop.
CastFraze jmeno(const std::string& jmeno, const char* interpunkce = "") {
    return {{}, bezOkrajovychMezer(jmeno) + interpunkce};
}

// The parts of a lap time: "jedna minuta" "dvanáct celých" "pět."
std::vector<CastFraze> castiCasuKola(std::int32_t ms) {
    // From 3 600 000 ms on, one piece stands for the whole time, so no minute key above 59 is ever
    // made.
    if (ms >= HODINA_MS) {
        return {PRES_HODINU};
    }
    const CastiCasu casti = castiCasu(ms);
    std::vector<CastFraze> vysledek;
    // 72 500 ms gives minuty-1, sekundy-12 and setiny-50; 3640 ms has no minute piece and gives
    // sekundy-3 and setiny-64. The seconds piece is there even for 0.
    if (casti.minuty > 0) {
        vysledek.push_back({"minuty-" + std::to_string(casti.minuty), casti.slovaMinut});
    }
    vysledek.push_back({"sekundy-" + std::to_string(casti.sekundy), casti.slovaSekund});
    char setiny[16];
    // Two digits with a leading zero, so 5 hundredths become setiny-05. The hundredths always come
    // last and therefore carry the full stop.
    std::snprintf(setiny, sizeof setiny, "setiny-%02d", static_cast<int>(casti.setiny));
    vysledek.push_back({setiny, casti.slovaSetin + "."});
    return vysledek;
}

// The time's pieces go after the opening ones and already end the sentence, so callers add no
// punctuation of their own.
Fraze sCasem(std::vector<CastFraze> zacatek, std::int32_t casKola) {
    Fraze fraze{std::move(zacatek)};
    for (CastFraze& cast : castiCasuKola(casKola)) {
        fraze.casti.push_back(std::move(cast));
    }
    return fraze;
}

// "Zbývá pět kol.", "Zbývají dvě minuty."
CastFraze zbyva(std::int64_t pocetJednotek, const TvaryPoctu& tvary) {
    const char* tvar = tvarPoctu(pocetJednotek, tvary);
    // This compares pointers, not text: it relies on tvarPoctu returning the very pointer held in
    // tvary. The verb is plural just with that form, as in "Zbývají dvě minuty." against "Zbývá
    // pět kol."
    const bool mnozne = tvar == tvary.dva;
    // The noun in the key keeps units apart: five laps are zbyva-5-kol, five minutes
    // zbyva-5-minut.
    return {"zbyva-" + std::to_string(pocetJednotek) + "-" + tvar,
            std::string(mnozne ? "Zbývají " : "Zbývá ") + pocet(pocetJednotek, tvary) + "."};
}

// The feminine gets a key of its own only where its words differ: "druhá" becomes poradi-2-zena,
// while "první" is the same for both genders and shares poradi-1.
CastFraze poradi(std::int32_t misto, Rod rod) {
    const std::string muzske = radovaCislovka(misto, Rod::muzsky);
    const std::string text = radovaCislovka(misto, rod);
    return {"poradi-" + std::to_string(misto) + (text == muzske ? "" : "-zena"), text + "."};
}

const CastFraze VEDE{"vede", "Vede"};
const CastFraze NEJRYCHLEJSI_KOLO{"nejrychlejsi-kolo", "Nejrychlejší kolo:"};
const CastFraze V_CILI{"v-cili", "v cíli,"};
const CastFraze V_CILI_KONEC{"v-cili-konec", "v cíli."};
const CastFraze POSLEDNI_KOLO{"posledni-kolo", "Poslední kolo!"};
const CastFraze DISKVALIFIKACE{"diskvalifikace", "Diskvalifikace:"};
const CastFraze NAVRAT{"navrat", "Návrat do závodu:"};
const CastFraze PRERUSENI{"preruseni", "Závod přerušen!"};
const CastFraze POKRACOVANI{"pokracovani", "Závod pokračuje."};
const CastFraze CAS_VYPRSEL{"cas-vyprsel", "Čas vypršel."};
const CastFraze VAROVANI{"varovani", "Varování:"};
const CastFraze PENALIZACE_ZRUSENA{"penalizace-zrusena", "Penalizace zrušena:"};
const CastFraze VAROVANI_ZRUSENO{"varovani-zruseno", "Varování zrušeno:"};

// "Penalizace pět sekund:", "Penalizace jedno kolo:": the amount with its unit in one piece.
CastFraze penalizace(std::int64_t pocetJednotek, const TvaryPoctu& tvary) {
    // Count and noun form together make the key, as in penalizace-5-sekund or penalizace-1-kolo,
    // so seconds and laps never share one.
    return {"penalizace-" + std::to_string(pocetJednotek) + "-" + tvarPoctu(pocetJednotek, tvary),
            "Penalizace " + pocet(pocetJednotek, tvary) + ":"};
}

}  // namespace

Fraze frazeVede(const std::string& kdo) {
    return {{VEDE, jmeno(kdo, ".")}};
}

Fraze frazeNejrychlejsiKolo(const std::string& kdo, std::int32_t casKola) {
    return sCasem({NEJRYCHLEJSI_KOLO, jmeno(kdo, ",")}, casKola);
}

Fraze frazeZbyvaKol(std::int32_t kola) {
    if (kola == 1) {
        return {{POSLEDNI_KOLO}};
    }
    return {{zbyva(kola, KOLA)}};
}

Fraze frazeZbyvaCas(std::int64_t ms) {
    if (ms <= 0) {
        return {{CAS_VYPRSEL}};
    }
    // Whole minutes are said as minutes, the rest in seconds rounded down: 120 000 gives two
    // minutes, 30 000 thirty seconds and 90 000 ninety seconds.
    if (ms >= 60'000 && ms % 60'000 == 0) {
        return {{zbyva(ms / 60'000, MINUTY)}};
    }
    return {{zbyva(ms / 1000, SEKUNDY)}};
}

Fraze frazeVCili(const std::string& kdo, std::int32_t misto, std::optional<Rod> rod) {
    // Without a position the sentence ends at "v cíli.", so it takes the variant with a full stop;
    // V_CILI has a comma because the position follows.
    if (misto <= 0) {
        return {{jmeno(kdo), V_CILI_KONEC}};
    }
    return {{jmeno(kdo), V_CILI, poradi(misto, rod.value_or(rodJmena(kdo)))}};
}

Fraze frazeDiskvalifikace(const std::string& kdo) {
    return {{DISKVALIFIKACE, jmeno(kdo, ".")}};
}

Fraze frazeNavrat(const std::string& kdo) {
    return {{NAVRAT, jmeno(kdo, ".")}};
}

Fraze frazePreruseni() {
    return {{PRERUSENI}};
}

Fraze frazePokracovani() {
    return {{POKRACOVANI}};
}

// The meaning of kolik depends on the kind: laps for kola, seconds for cas and ulityStart, and
// unused for a warning.
Fraze frazePenalizace(const std::string& kdo, DruhPenalizace druh, std::int32_t kolik) {
    switch (druh) {
        case DruhPenalizace::varovani:
            return {{VAROVANI, jmeno(kdo, ".")}};
        case DruhPenalizace::kola:
            return {{penalizace(kolik, KOLA), jmeno(kdo, ".")}};
        case DruhPenalizace::cas:
        case DruhPenalizace::ulityStart:
            break;
    }
    return {{penalizace(kolik, SEKUNDY), jmeno(kdo, ".")}};
}

Fraze frazeZruseniPenalizace(const std::string& kdo, DruhPenalizace druh) {
    return {{druh == DruhPenalizace::varovani ? VAROVANI_ZRUSENO : PENALIZACE_ZRUSENA,
             jmeno(kdo, ".")}};
}

Fraze frazeKola(const std::string& kdo, std::int32_t casKola) {
    return sCasem({jmeno(kdo, ",")}, casKola);
}

Rod rodJmena(const std::string& jmeno) {
    // "Černá" and "ČERNÁ" alike.
    const std::string posledni = bezOkrajovychMezer(jmeno);
    // The ending is compared as whole strings because each of these letters takes several bytes in
    // UTF-8. Blanks are trimmed first, or "Nováková " would count as a man's name.
    for (const std::string_view koncovka : {"á", "Á"}) {
        if (posledni.ends_with(koncovka)) {
            return Rod::zensky;
        }
    }
    return Rod::muzsky;
}

// The bare form opens the finish phrase, the comma comes before a lap time or after the record's
// colon, and the full stop closes the remaining phrases. A phrase with other punctuation needs its
// form added here.
std::vector<CastFraze> castiJmena(const std::string& kdo) {
    return {jmeno(kdo), jmeno(kdo, ","), jmeno(kdo, ".")};
}

std::vector<CastFraze> pevneCasti() {
    std::vector<CastFraze> casti = {
        VEDE,     NEJRYCHLEJSI_KOLO,  V_CILI,          V_CILI_KONEC, DISKVALIFIKACE,
        NAVRAT,   PRERUSENI,          POKRACOVANI,     CAS_VYPRSEL,  PRES_HODINU,
        VAROVANI, PENALIZACE_ZRUSENA, VAROVANI_ZRUSENO};
    // POSLEDNI_KOLO is left out of the list above because the mark 1 in HLASENA_KOLA brings it in
    // here.
    for (const std::int32_t kola : HLASENA_KOLA) {
        casti.push_back(frazeZbyvaKol(kola).casti.front());
    }
    for (const std::int64_t ms : HLASENY_CAS) {
        casti.push_back(frazeZbyvaCas(ms).casti.front());
    }
    // Every penalty the race takes: 1..60 seconds, 1..10 laps.
    for (std::int32_t sekundy = 1; sekundy <= NEJVIC_SEKUND; ++sekundy) {
        casti.push_back(penalizace(sekundy, SEKUNDY));
    }
    for (std::int32_t kola = 1; kola <= NEJVIC_KOL; ++kola) {
        casti.push_back(penalizace(kola, KOLA));
    }
    for (std::int32_t misto = 1; misto <= HLASENA_PORADI; ++misto) {
        casti.push_back(poradi(misto, Rod::muzsky));
        // The masculine piece was pushed just before, so back() is its counterpart; an equal
        // feminine piece is skipped to avoid listing one key twice.
        if (const CastFraze zenske = poradi(misto, Rod::zensky); zenske != casti.back()) {
            casti.push_back(zenske);
        }
    }
    // Every part of every lap time below an hour: 1..59 minutes, 0..59 seconds, 0..99
    // hundredths.
    for (std::int32_t minuty = 1; minuty <= MINUTY_PREDEM; ++minuty) {
        // Taking front() works because a time of at least a minute starts with its minute piece.
        // In the next loop the times stay under a minute, so front() is the seconds piece.
        casti.push_back(castiCasuKola(minuty * 60'000).front());
    }
    for (std::int32_t sekundy = 0; sekundy < 60; ++sekundy) {
        casti.push_back(castiCasuKola(sekundy * 1000).front());
    }
    for (std::int32_t setiny = 0; setiny < 100; ++setiny) {
        // Ten milliseconds make one hundredth, and the hundredths are the last piece: 640 ms ends
        // with setiny-64.
        casti.push_back(castiCasuKola(setiny * 10).back());
    }
    return casti;
}

}  // namespace vorlenta
