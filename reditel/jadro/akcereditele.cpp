/*
 * Turns the JSON body of a director's request into a checked command, and puts actions, penalties
 * and refusals into Czech words. prikazZJson reads the action code first, then the channel, then
 * the fields of a penalty or of its cancelling, and stops at the first fault with the reason in
 * chyba. The functions below it take a finished action; popisAkce relies on the channel range that
 * the parsing enforces.
 */
#include "akcereditele.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "snimekzavodu.h"

namespace vorlenta {
namespace {

// The codes are what the page sends, so changing one means changing the page too. The size must
// match the list: a spare entry would hold an empty code, and an empty "akce" would then pass as
// preruseni.
constexpr std::array<std::pair<DruhAkce, std::string_view>, 9> KODY{{
    {DruhAkce::preruseni, "preruseni"},
    {DruhAkce::pokracovani, "pokracovani"},
    {DruhAkce::pridatKolo, "pridat_kolo"},
    {DruhAkce::odebratKolo, "odebrat_kolo"},
    {DruhAkce::diskvalifikace, "diskvalifikace"},
    {DruhAkce::navrat, "navrat"},
    {DruhAkce::penalizace, "penalizace"},
    {DruhAkce::zruseniPenalizace, "zruseni_penalizace"},
    {DruhAkce::dalsiRozjizdka, "dalsi_rozjizdka"},
}};

// Names the actions of the whole race, so a new DruhAkce counts as a racer's action, and demands a
// channel, until it is added here.
bool proJezdce(DruhAkce druh) {
    return druh != DruhAkce::preruseni && druh != DruhAkce::pokracovani &&
           druh != DruhAkce::zruseniPenalizace && druh != DruhAkce::dalsiRozjizdka;
}

// A missing field, or one that is no integer (2.5 or "5"), gives 0. The contains test has to come
// first, as [] on a const object needs an existing key. Clamping before the cast keeps large
// values from wrapping: 5000000000 becomes 1000000.
std::int32_t cislo(const nlohmann::json& j, const char* nazev) {
    return j.contains(nazev) && j[nazev].is_number_integer()
               ? static_cast<std::int32_t>(
                     std::clamp<long long>(j[nazev].get<long long>(), -1000000, 1000000))
               : 0;
}

// The penalty's kind and amounts as the page sends them: "cas", "kola" or "varovani" (a jump
// start's penalty is the start's own).
bool ctiPenalizaci(const nlohmann::json& j, Penalizace& p, std::string& chyba) {
    const auto druh = j.contains("druh") && j["druh"].is_string()
                          ? penalizaceZKodu(j["druh"].get<std::string>())
                          : std::nullopt;
    if (!druh || *druh == DruhPenalizace::ulityStart) {
        chyba = "Penalizace chce druh: čas, kola nebo varování.";
        return false;
    }
    p.druh = *druh;
    // A warning drops any amount sent with it. For the other kinds a missing amount goes on as 0,
    // as this function refuses only by kind.
    p.pocet = p.druh == DruhPenalizace::varovani ? 0 : cislo(j, "pocet");
    p.duvod = j.contains("duvod") && j["duvod"].is_string() ? j["duvod"].get<std::string>() : "";
    return true;
}

bool stalo(const SnimekZavodu& snimek, DruhDeni druh) {
    return std::any_of(snimek.deni.begin(), snimek.deni.end(),
                       [druh](const Deni& d) { return d.druh == druh; });
}

}  // namespace

std::optional<PrikazReditele> prikazZJson(std::string_view telo, std::string& chyba) {
    // With exceptions off, broken text gives a discarded value, which is no object and so meets
    // the same refusal as an array or a bare number.
    const nlohmann::json j = nlohmann::json::parse(telo, nullptr, false);
    if (!j.is_object() || !j.contains("akce") || !j["akce"].is_string()) {
        chyba = "Požadavek nenese žádnou akci.";
        return std::nullopt;
    }
    const std::string kod = j["akce"].get<std::string>();
    const auto druh =
        std::find_if(KODY.begin(), KODY.end(), [&](const auto& k) { return k.second == kod; });
    if (druh == KODY.end()) {
        chyba = "Takovou akci stránka ředitele nezná.";
        return std::nullopt;
    }
    PrikazReditele prikaz;
    prikaz.akce.druh = druh->first;
    if (j.contains("token") && j["token"].is_string()) {
        prikaz.token = j["token"].get<std::string>();
    }
    const bool sKanalem = j.contains("kanal") && j["kanal"].is_number_integer();
    if (proJezdce(prikaz.akce.druh)) {
        // A channel that is missing or no integer becomes 0 and fails the range test. The test
        // runs on the wide type, because 4294967299 cut down to int would pass as channel 3.
        const auto kanal = sKanalem ? j["kanal"].get<long long>() : 0;
        if (kanal < 1 || kanal > POCET_ZAVODNIKU) {
            chyba = "Akce jezdce chce dráhu 1 až 8.";
            return std::nullopt;
        }
        prikaz.akce.kanal = static_cast<int>(kanal);
    } else if (j.contains("kanal")) {
        // The key alone is enough for the refusal, even with null as its value.
        chyba = "Tato akce platí pro celý závod, ne pro jednu dráhu.";
        return std::nullopt;
    }
    if (prikaz.akce.druh == DruhAkce::penalizace) {
        // The penalty carries its own channel; it is copied from the checked one so that the two
        // cannot differ.
        prikaz.akce.penalizace.kanal = prikaz.akce.kanal;
        if (!ctiPenalizaci(j, prikaz.akce.penalizace, chyba)) {
            return std::nullopt;
        }
    }
    if (prikaz.akce.druh == DruhAkce::zruseniPenalizace) {
        prikaz.akce.cislo = cislo(j, "cislo");
        // cislo gives 0 for a missing or unusable number, so this one test covers those as well.
        if (prikaz.akce.cislo < 1) {
            chyba = "Zrušit lze penalizaci podle jejího čísla.";
            return std::nullopt;
        }
    }
    return prikaz;
}

std::string popisAkce(const AkceReditele& akce, const SnimekZavodu& snimek) {
    switch (akce.druh) {
        case DruhAkce::preruseni:
            return "Přerušení závodu";
        case DruhAkce::pokracovani:
            return "Závod pokračuje";
        case DruhAkce::zruseniPenalizace:
            return "Zrušení penalizace č. " + std::to_string(akce.cislo);
        case DruhAkce::dalsiRozjizdka:
            return "Další rozjížďka";
        default:
            break;
    }
    // Only racers' actions get this far. The others return above because their channel is 0, which
    // would become a huge index here and make at() throw. Channel 3 reads entry 2.
    const std::string& jmeno = snimek.zavodnici.at(static_cast<std::size_t>(akce.kanal - 1)).jmeno;
    const std::string kdo = std::to_string(akce.kanal) + ". " + jmeno;
    switch (akce.druh) {
        case DruhAkce::pridatKolo:
            return "Kolo navíc: " + kdo;
        case DruhAkce::odebratKolo:
            return "Kolo odebráno: " + kdo;
        case DruhAkce::diskvalifikace:
            return "Diskvalifikace: " + kdo;
        case DruhAkce::penalizace:
            return textPenalizace(akce.penalizace) + ": " + kdo +
                   (akce.penalizace.duvod.empty() ? "" : " (" + akce.penalizace.duvod + ")");
        default:
            return "Zpět do závodu: " + kdo;
    }
}

std::string textPenalizace(const Penalizace& p) {
    switch (p.druh) {
        case DruhPenalizace::kola:
            // Czech plural forms: 1 kolo, 3 kola, 5 kol.
            return "Penalizace " + std::to_string(p.pocet) +
                   (p.pocet == 1  ? " kolo"
                    : p.pocet < 5 ? " kola"
                                  : " kol");
        case DruhPenalizace::varovani:
            return "Varování";
        case DruhPenalizace::ulityStart:
            return "Penalizace " + std::to_string(p.pocet) + " s za ulitý start";
        default:
            return "Penalizace " + std::to_string(p.pocet) + " s";
    }
}

// Each channel owns two neighbouring numbers, the first for the return and the second for the
// disqualification: channel 3 gives PRVNI_AKCE + 4 and PRVNI_AKCE + 5.
int tlacitkoAkce(const AkceReditele& akce) {
    if (akce.druh != DruhAkce::diskvalifikace && akce.druh != DruhAkce::navrat) {
        return 0;
    }
    return PRVNI_AKCE + 2 * (akce.kanal - 1) + (akce.druh == DruhAkce::diskvalifikace ? 1 : 0);
}

// Success is judged by the event the action leaves in the snapshot, so the snapshot must be the
// one belonging to this input. The prerusen flag alone would not do: it is set after a successful
// call and also when the race already stood.
std::optional<std::string> proczNeprovedeno(const AkceReditele& akce, const SnimekZavodu& snimek) {
    if (akce.druh == DruhAkce::preruseni && !stalo(snimek, DruhDeni::preruseni)) {
        return snimek.prerusen ? "Závod už stojí." : "Závod teď neběží, není co přerušit.";
    }
    if (akce.druh == DruhAkce::pokracovani && !stalo(snimek, DruhDeni::pokracovani)) {
        return std::string("Závod nestojí, není co pustit dál.");
    }
    // For the remaining actions this means only that there is nothing to report here, not that the
    // race accepted them.
    return std::nullopt;
}

}  // namespace vorlenta
