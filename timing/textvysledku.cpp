/*
 * Builds the results text from the table's rows and the race clock, keeping no state between
 * calls. The header comes first, then a line for each row that has a racer. The third field varies
 * by row: the winner's shows the clock, the others' their gap cell.
 */
#include "textvysledku.h"

#include <array>
#include <string_view>

#include "prevody.h"

namespace vorlenta {

namespace {

// "celkoví" (not "celkový") is how users' results files have always read: do not correct it.
constexpr std::array<std::string_view, 5> NADPISY = {
    "Jméno závodníka:", "Celkové pořadí:", "Ztráty na vedoucího závodníka/celkoví čas:",
    "Čas nejrychlejšího kola:", "Maximální rychlost:"};

constexpr std::string_view KONEC_RADKU = "\r\n";

std::string radekZavodnika(const RadekTabulky& radek, double casZavodu) {
    // The fields must stay in the order of NADPISY. Units go inside the quotes, even after an
    // empty cell.
    return vUvozovkach(radek[SLOUPEC_JMENO]) + "," + vUvozovkach(radek[SLOUPEC_PORADI]) + "," +
           vUvozovkach(poleZtraty(radek, casZavodu)) + "," +
           vUvozovkach(radek[SLOUPEC_NEJLEPSI_KOLO] + " [m:s:ms]") + "," +
           vUvozovkach(radek[SLOUPEC_MAX_RYCHLOST] + " [km/h]");
}

}  // namespace

// For example, Jan "X" becomes "Jan ""X""".
std::string vUvozovkach(std::string_view hodnota) {
    std::string pole = "\"";
    for (const char znak : hodnota) {
        pole += znak;
        if (znak == '"') {
            pole += '"';
        }
    }
    return pole + "\"";
}

std::optional<std::int32_t> celkovyCas(const RadekTabulky& radek, double casZavodu) {
    if (radek[SLOUPEC_PORADI] != "1") {
        return std::nullopt;
    }
    return saturuj32(casZavodu);
}

std::string poleZtraty(const RadekTabulky& radek, double casZavodu) {
    const std::string& ztrata = radek[SLOUPEC_ZTRATA];
    const std::optional<std::int32_t> vitezny = celkovyCas(radek, casZavodu);
    const std::size_t zavorka = ztrata.find('[');
    // Without a '[' the cell passes through whole, with no suffix.
    if (!vitezny && zavorka == std::string::npos) {
        return ztrata;
    }
    if (vitezny) {
        // "celkoví" as the results files have always read; do not correct it.
        return CasNaText(*vitezny) + " (vítězný celkoví čas)";
    }
    // The time sits between "[ " and " ]"; with no room between the brackets there is none.
    const std::size_t konec = ztrata.find(']');
    // Skips the bracket and its space: in "[ 1:02 ]" od is 2 and konec 7, so substr takes 4
    // characters, "1:02".
    const std::size_t od = zavorka + 2;
    const std::string cas = konec != std::string::npos && konec > od
                                ? ztrata.substr(od, konec - od - 1)
                                : std::string();
    return cas + " (ztráty)";
}

std::string textVysledku(const Tabulka& tabulka, double casZavodu) {
    std::string text;
    for (std::size_t i = 0; i < NADPISY.size(); ++i) {
        text += (i == 0 ? "" : ",") + vUvozovkach(NADPISY[i]);
    }
    for (const RadekTabulky& radek : tabulka) {
        if (radek[SLOUPEC_JMENO] != BEZ_ZAVODNIKA) {
            // The break goes before each row, so a table without racers gives the header alone.
            text.append(KONEC_RADKU).append(radekZavodnika(radek, casZavodu));
        }
    }
    return text;
}

}  // namespace vorlenta
