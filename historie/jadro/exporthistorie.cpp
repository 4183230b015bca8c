/*
 * Writes one race, already loaded as a DetailZavodu, as text in two forms: a CSV table of its laps
 * and a JSON document of the whole race. The CSV is meant for reading, with units and "..." for
 * unknown values, while the JSON keeps plain numbers and null. Both return the text and leave
 * saving it to the caller.
 */
#include "exporthistorie.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "prevody.h"
#include "textjson.h"
#include "textvysledku.h"

namespace vorlenta {

namespace {

// The order must match the values in csvKol, which takes its column count from here. If the array
// grows without a new value there, the last column stays empty.
constexpr std::array<std::string_view, 8> NADPISY_KOL = {"Jméno závodníka:",
                                                         "Kanál:",
                                                         "Kolo:",
                                                         "Čas kola:",
                                                         "Rychlost:",
                                                         "Pořadí:",
                                                         "Ztráty na vedoucího závodníka:",
                                                         "Čas od startu:"};

// Times and speeds read as in the results file: "0:04:512 [m:s:ms]", "512 [km/h]", and "..."
// before the unit where the value is unknown.
std::string cas(std::optional<std::int64_t> ms) {
    // Lap times come as 32-bit optionals and the time from the start as a plain number; both
    // convert to this parameter, so the time from the start is never "...".
    return (ms ? CasNaText(saturuj32(*ms)) : std::string("...")) + " [m:s:ms]";
}

std::string rychlost(std::optional<std::int32_t> kmh) {
    return (kmh ? std::to_string(*kmh) : std::string("...")) + " [km/h]";
}

template <typename T>
nlohmann::ordered_json hodnota(const std::optional<T>& volitelna) {
    // Both branches need the same type, hence the explicit null; an unknown value thus keeps its
    // key in the JSON.
    return volitelna ? nlohmann::ordered_json(*volitelna) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::string bezVzorce(std::string_view hodnota) {
    constexpr std::string_view ZACATKY_VZORCU = "=+-@";
    // Spreadsheets take a cell that begins with one of these characters for a formula; an
    // apostrophe in front makes it text, so "=1+1" becomes "'=1+1". The empty text is tested
    // first, as it has no front().
    std::string pole = !hodnota.empty() && ZACATKY_VZORCU.find(hodnota.front()) != hodnota.npos
                           ? std::string("'")
                           : std::string();
    return pole.append(hodnota);
}

std::string csvKol(const DetailZavodu& zavod) {
    std::string text;
    for (std::size_t i = 0; i < NADPISY_KOL.size(); ++i) {
        text += (i == 0 ? "" : ",") + vUvozovkach(NADPISY_KOL[i]);
    }
    for (const KoloHistorie& kolo : zavod.kola) {
        const std::array<std::string, NADPISY_KOL.size()> pole = {
            kolo.jmeno,    std::to_string(kolo.kanal), std::to_string(kolo.kolo),
            cas(kolo.cas), rychlost(kolo.rychlost),    std::to_string(kolo.poradi),
            kolo.ztrata,   cas(kolo.odStartu)};
        // The line break goes before each row, so the text ends without one, and a race without
        // laps gives just the headings.
        text += "\r\n";
        for (std::size_t i = 0; i < pole.size(); ++i) {
            // bezVzorce looks at the first character, so it must get the raw value, before the
            // quotes are added. A gap that begins with "+" gets the apostrophe too.
            text += (i == 0 ? "" : ",") + vUvozovkach(bezVzorce(pole[i]));
        }
    }
    return text;
}

std::string jsonZavodu(const DetailZavodu& detail) {
    using Json = nlohmann::ordered_json;
    const ZavodHistorie& z = detail.zavod;
    Json json;
    // ordered_json keeps the keys in the order written here. An empty start or log name means
    // unknown and becomes null.
    json["zavod"] = {{"zacatek", z.zacatek.empty() ? Json(nullptr) : Json(z.zacatek)},
                     {"typ", z.typ},
                     {"zaznam", z.zaznam.empty() ? Json(nullptr) : Json(z.zaznam)},
                     {"cislo_zavodu", z.cisloZavodu},
                     {"pocet_kol", z.pocetKol},
                     {"delka_drahy_m", z.delkaDrahy},
                     {"meritko", z.meritko},
                     {"cas_zavodu_ms", z.casZavodu}};
    // Set up front so that a race without results has an empty array here, not a missing key; laps
    // and events are handled alike.
    json["vysledky"] = Json::array();
    for (const VysledekZavodnika& v : detail.vysledky) {
        // A braced list made up of pairs that begin with a string becomes a JSON object, so each
        // row needs a text key in every pair.
        json["vysledky"].push_back({{"kanal", v.kanal},
                                    {"jmeno", v.jmeno},
                                    {"poradi", hodnota(v.poradi)},
                                    {"kola", v.kola},
                                    {"nejlepsi_kolo_ms", hodnota(v.nejlepsiKolo)},
                                    {"max_rychlost_kmh", hodnota(v.maxRychlost)},
                                    {"celkovy_cas_ms", hodnota(v.celkovyCas)},
                                    {"ztrata", v.ztrata},
                                    {"diskvalifikovan", v.diskvalifikovan},
                                    {"v_cili", v.vCili},
                                    {"opraven", v.opraven}});
    }
    json["kola"] = Json::array();
    for (const KoloHistorie& k : detail.kola) {
        json["kola"].push_back({{"kanal", k.kanal},
                                {"jmeno", k.jmeno},
                                {"kolo", k.kolo},
                                {"cas_ms", hodnota(k.cas)},
                                {"rychlost_kmh", hodnota(k.rychlost)},
                                {"poradi", k.poradi},
                                {"ztrata", k.ztrata},
                                {"od_startu_ms", k.odStartu}});
    }
    json["udalosti"] = Json::array();
    for (const UdalostHistorie& u : detail.udalosti) {
        Json udalost = {{"od_startu_ms", u.odStartu},
                        {"kanal", hodnota(u.kanal)},
                        {"druh", u.druh},
                        {"pocet", hodnota(u.pocet)}};
        // Only a penalty and taking it back say what the director gave and why.
        if (u.penalizace) {
            // The three keys appear together or not at all; a missing number is null, a missing
            // reason an empty text.
            udalost["penalizace"] = *u.penalizace;
            udalost["cislo"] = hodnota(u.cislo);
            udalost["duvod"] = u.duvod.value_or("");
        }
        json["udalosti"].push_back(std::move(udalost));
    }
    // Names as typed are kept; a broken byte in one becomes U+FFFD rather than stopping the export.
    return textJson(json, 2) + "\n";
}

}  // namespace vorlenta
