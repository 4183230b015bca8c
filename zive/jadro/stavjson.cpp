/*
 * Turns a race snapshot, or a single lap of its feed, into the JSON that clients of the live
 * results read. For the whole state, the race's best lap is found first and handed to each racer's
 * object, which marks whoever holds it; the evening's part from vecerJson is added last. Values
 * that are not known yet go out as null, while the evening is left out altogether when there is
 * none. The functions keep nothing between calls.
 */
#include "stavjson.h"

#include <algorithm>

#include "prevody.h"
#include "vecerjson.h"

namespace vorlenta {
namespace {

using json = JsonZive;

// The length of a session against the clock, and what remains of it until the time is up;
// none in the other kinds, and no time left once it is up (the race clock goes on then).
std::optional<std::int64_t> delka(const SnimekZavodu& s) {
    return s.delkaMs > 0 ? std::optional<std::int64_t>(s.delkaMs) : std::nullopt;
}

std::optional<std::int64_t> zbyva(const SnimekZavodu& s) {
    return delka(s) && s.zbyvaMs > 0 ? std::optional<std::int64_t>(s.zbyvaMs) : std::nullopt;
}

template <typename T>
json neboNull(const std::optional<T>& hodnota) {
    return hodnota ? json(*hodnota) : json(nullptr);
}

// Only lanes with a name count, so a lap on an unnamed lane never becomes the race's best. None
// until a named racer has a best lap.
std::optional<std::int32_t> nejlepsiKoloZavodu(const SnimekZavodu& s) {
    std::optional<std::int32_t> nejlepsi;
    for (const ZavodnikSnimku& z : s.zavodnici) {
        if (!z.jmeno.empty() && z.nejlepsiKolo && (!nejlepsi || *z.nejlepsiKolo < *nejlepsi)) {
            nejlepsi = z.nejlepsiKolo;
        }
    }
    return nejlepsi;
}

json zavodnikJson(const ZavodnikSnimku& z, std::optional<std::int32_t> nejlepsiZavodu) {
    // A gap that does not parse makes "ztrata_kol" and "ztrata_ms" null, while the cell's text
    // still goes out unchanged in "ztrata".
    const std::optional<ZtrataNaVedouciho> ztrata = ctiZtratu(z.ztrata);
    // For "nejlepsi_zavodu" the race's best must exist before the comparison: two empty optionals
    // are equal, so otherwise racers without a lap would be marked before the first one is driven.
    // Racers who share the best time are all marked.
    return {
        {"kanal", z.kanal},
        {"jmeno", z.jmeno},
        {"poradi", z.poradi},
        {"kola", z.kola},
        {"posledni_ms", neboNull(z.posledniKolo)},
        {"nejlepsi_ms", neboNull(z.nejlepsiKolo)},
        {"kmh", neboNull(z.rychlost)},
        {"max_kmh", neboNull(z.maxRychlost)},
        {"ztrata", z.ztrata},
        {"ztrata_kol", ztrata ? json(ztrata->kol) : json(nullptr)},
        {"ztrata_ms", ztrata ? json(ztrata->ms) : json(nullptr)},
        {"nadrz", z.nadrz},
        {"prapor", z.prapor},
        {"diskvalifikovan", z.diskvalifikovan},
        {"v_cili", z.vCili},
        {"nejlepsi_zavodu", nejlepsiZavodu && z.nejlepsiKolo == nejlepsiZavodu},
        // The race director's time penalties (added at the finish), the laps his penalties
        // took (already gone from "kola") and his warnings.
        {"penalizace_ms", z.penalizaceMs},
        {"penalizace_kol", z.penalizaceKol},
        {"varovani", z.varovani},
        // The club's roster: the racer's colour and their photo, where it gives them.
        {"barva", z.identita.barva.empty() ? json(nullptr) : json(z.identita.barva)},
        {"fotka",
         z.identita.fotka.empty() ? json(nullptr) : json("/fotka/" + std::to_string(z.kanal))},
    };
}

}  // namespace

std::optional<ZtrataNaVedouciho> ctiZtratu(std::string_view ztrata) {
    const auto zacatek = ztrata.find("[ ");
    const auto konec = ztrata.find(" ]");
    if (zacatek == std::string_view::npos || konec == std::string_view::npos || konec < zacatek) {
        return std::nullopt;
    }
    // In "1 [ 0:07:500 ]" the brackets are found at 2 and 12, so 8 characters from position 4 are
    // read as the time, "0:07:500", and the "1 " before the bracket as the laps.
    const std::optional<std::int32_t> cas =
        TextNaCas(ztrata.substr(zacatek + 2, konec - zacatek - 2));
    // Text in the brackets that is no time drops the whole gap; a lap count is never given alone.
    if (!cas) {
        return std::nullopt;
    }
    return ZtrataNaVedouciho{.kol = TextNaCislo(ztrata.substr(0, zacatek)), .ms = *cas};
}

JsonZive stavJson(const SnimekZavodu& s) {
    const std::optional<std::int32_t> nejlepsi = nejlepsiKoloZavodu(s);
    json zavodnici = json::array();
    for (const ZavodnikSnimku* z : s.poradiZavodniku()) {
        zavodnici.push_back(zavodnikJson(*z, nejlepsi));
    }
    // VydavatelStavu::sestav erases "cislo" from "zavod" and compares the rest with the last state
    // to tell a change from a mere poll. A new field that differs with every snapshot has to be
    // erased there too, or each poll would be sent to clients as a change.
    JsonZive stav = {
        {"verze", 1},
        {"zavod",
         {
             {"stav", std::string(kodFaze(s.faze))},
             {"kol", s.pocetKol},
             {"cas_ms", s.casZavodu},
             {"cislo", s.cislo},
             {"cislo_zavodu", s.cisloZavodu},
             {"typ", kodTypu(s.typ)},
             {"prerusen", s.prerusen},
             {"delka_ms", neboNull(delka(s))},
             {"zbyva_ms", neboNull(zbyva(s))},
             {"nejlepsi_kolo_ms", neboNull(nejlepsi)},
         }},
        {"zavodnici", std::move(zavodnici)},
    };
    if (std::optional<JsonZive> vecer = vecerJson(s)) {
        stav["vecer"] = std::move(*vecer);
    }
    return stav;
}

// `radek` counts from 0 and "kanal" from 1: row 0 goes out as lane 1.
JsonZive koloJson(const Deni& kolo, const std::string& jmeno) {
    return {
        {"kanal", kolo.radek + 1},
        {"jmeno", jmeno},
        {"kolo", kolo.kolo},
        {"cas_ms", neboNull(kolo.casKola)},
        {"kmh", neboNull(kolo.rychlost)},
        {"poradi", kolo.poradi},
        {"ztrata", kolo.ztrata},
        {"nejlepsi_zavodnika", kolo.nejlepsiZavodnika},
        {"nejlepsi_zavodu", kolo.nejlepsiZavodu},
        {"t", kolo.t},
    };
}

}  // namespace vorlenta
