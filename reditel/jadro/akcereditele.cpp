#include "akcereditele.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "snimekzavodu.h"

namespace vorlenta {
namespace {

constexpr std::array<std::pair<DruhAkce, std::string_view>, 6> KODY{{
    {DruhAkce::preruseni, "preruseni"},
    {DruhAkce::pokracovani, "pokracovani"},
    {DruhAkce::pridatKolo, "pridat_kolo"},
    {DruhAkce::odebratKolo, "odebrat_kolo"},
    {DruhAkce::diskvalifikace, "diskvalifikace"},
    {DruhAkce::navrat, "navrat"},
}};

bool proJezdce(DruhAkce druh) {
    return druh != DruhAkce::preruseni && druh != DruhAkce::pokracovani;
}

bool stalo(const SnimekZavodu& snimek, DruhDeni druh) {
    return std::any_of(snimek.deni.begin(), snimek.deni.end(),
                       [druh](const Deni& d) { return d.druh == druh; });
}

}  // namespace

std::optional<PrikazReditele> prikazZJson(std::string_view telo, std::string& chyba) {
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
        const auto kanal = sKanalem ? j["kanal"].get<long long>() : 0;
        if (kanal < 1 || kanal > POCET_ZAVODNIKU) {
            chyba = "Akce jezdce chce dráhu 1 až 8.";
            return std::nullopt;
        }
        prikaz.akce.kanal = static_cast<int>(kanal);
    } else if (j.contains("kanal")) {
        chyba = "Přerušení závodu platí pro všechny dráhy, ne pro jednu.";
        return std::nullopt;
    }
    return prikaz;
}

std::string popisAkce(const AkceReditele& akce, const SnimekZavodu& snimek) {
    if (!proJezdce(akce.druh)) {
        return akce.druh == DruhAkce::preruseni ? "Přerušení závodu" : "Závod pokračuje";
    }
    const std::string& jmeno = snimek.zavodnici.at(static_cast<std::size_t>(akce.kanal - 1)).jmeno;
    const std::string kdo = std::to_string(akce.kanal) + ". " + jmeno;
    switch (akce.druh) {
        case DruhAkce::pridatKolo:
            return "Kolo navíc: " + kdo;
        case DruhAkce::odebratKolo:
            return "Kolo odebráno: " + kdo;
        case DruhAkce::diskvalifikace:
            return "Diskvalifikace: " + kdo;
        default:
            return "Zpět do závodu: " + kdo;
    }
}

int tlacitkoAkce(const AkceReditele& akce) {
    if (akce.druh != DruhAkce::diskvalifikace && akce.druh != DruhAkce::navrat) {
        return 0;
    }
    return PRVNI_AKCE + 2 * (akce.kanal - 1) + (akce.druh == DruhAkce::diskvalifikace ? 1 : 0);
}

std::optional<std::string> proczNeprovedeno(const AkceReditele& akce, const SnimekZavodu& snimek) {
    if (akce.druh == DruhAkce::preruseni && !stalo(snimek, DruhDeni::preruseni)) {
        return snimek.prerusen ? "Závod už stojí." : "Závod teď neběží, není co přerušit.";
    }
    if (akce.druh == DruhAkce::pokracovani && !stalo(snimek, DruhDeni::pokracovani)) {
        return std::string("Závod nestojí, není co pustit dál.");
    }
    return std::nullopt;
}

}  // namespace vorlenta
