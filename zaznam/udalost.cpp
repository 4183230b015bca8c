/*
 * Maps the kinds of events to their names in the log and back, through one table searched from the
 * start in both directions.
 */
#include "udalost.h"

#include <array>
#include <utility>

namespace vorlenta {
namespace {

// The size must equal the number of rows: a spare one would be filled as {nastaveni, ""}, and
// druhUdalosti would then take an empty name for nastaveni.
constexpr std::array<std::pair<DruhUdalosti, std::string_view>, 15> kNazvy{{
    {DruhUdalosti::nastaveni, "nastaveni"},
    {DruhUdalosti::restart, "restart"},
    {DruhUdalosti::cteni, "cteni"},
    {DruhUdalosti::start, "start"},
    {DruhUdalosti::tabule, "tabule"},
    {DruhUdalosti::ulityStart, "ulity_start"},
    {DruhUdalosti::akce, "akce"},
    {DruhUdalosti::hodiny, "hodiny"},
    {DruhUdalosti::konec, "konec"},
    {DruhUdalosti::odpoved, "odpoved"},
    {DruhUdalosti::preruseni, "preruseni"},
    {DruhUdalosti::pokracovani, "pokracovani"},
    {DruhUdalosti::opravaKola, "oprava_kola"},
    {DruhUdalosti::penalizace, "penalizace"},
    {DruhUdalosti::zruseniPenalizace, "zruseni_penalizace"},
}};

}  // namespace

std::string_view nazevUdalosti(DruhUdalosti druh) {
    for (const auto& [d, nazev] : kNazvy) {
        if (d == druh) {
            return nazev;
        }
    }
    // A kind without a row gives an empty view.
    return {};
}

std::optional<DruhUdalosti> druhUdalosti(std::string_view nazev) {
    for (const auto& [d, n] : kNazvy) {
        if (n == nazev) {
            return d;
        }
    }
    return std::nullopt;
}

}  // namespace vorlenta
