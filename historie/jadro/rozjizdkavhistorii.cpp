/*
 * Ties a race already in the history to its heat of a club evening, through four statements
 * prepared once and run again for each race. The evening's row is written first, then the race,
 * its results and the voided heats, which refer to the evening by its key.
 */
#include "rozjizdkavhistorii.h"

#include <optional>

namespace vorlenta {

RozjizdkyVHistorii::RozjizdkyVHistorii(Databaze& databaze)
    : vecer_(databaze.prikaz(
          "INSERT INTO vecery (klic, nazev, datum, definice, definice_od) VALUES (?, ?, ?, ?, ?) "
          "ON CONFLICT (klic) DO UPDATE SET nazev = excluded.nazev, datum = excluded.datum, "
          "definice = excluded.definice, definice_od = excluded.definice_od "
          "WHERE excluded.definice_od >= vecery.definice_od")),
      zavod_(databaze.prikaz(
          "UPDATE zavody SET vecer = ?, runda = ?, rozjizdka = ?, finale = ? WHERE id = ?")),
      ucastnik_(databaze.prikaz("UPDATE vysledky SET ucastnik = ? WHERE zavod = ? AND kanal = ?")),
      zrusena_(databaze.prikaz(
          "INSERT OR IGNORE INTO zrusene_rozjizdky (vecer, zaznam, cislo_zavodu, duvod) "
          "VALUES (?, ?, ?, ?)")) {}

void RozjizdkyVHistorii::zapis(std::int64_t zavod, const std::string& zacatek,
                               const RozjizdkaVecera& rozjizdka) {
    // The race's start serves as the age of the rules: an older race written later leaves newer
    // rules alone. An unknown start is an empty text, which sorts before any date and so replaces
    // no dated rules.
    vecer_.s(rozjizdka.klic, rozjizdka.nazev, rozjizdka.datum, rozjizdka.definice, zacatek)
        .proved();
    // Finals become letters, 0 is "A" and 2 is "C"; a negative number means no final and is stored
    // as NULL.
    const std::optional<std::string> finale =
        rozjizdka.finale >= 0
            ? std::optional(std::string(1, static_cast<char>('A' + rozjizdka.finale)))
            : std::nullopt;
    zavod_.s(rozjizdka.klic, rozjizdka.runda, rozjizdka.rozjizdka, finale, zavod).proved();
    for (std::size_t k = 0; k < rozjizdka.ucastnici.size(); ++k) {
        // Position 0 belongs to channel 1. An entrant of 0 means nobody, and that result is left
        // as it is.
        const std::int64_t id = rozjizdka.ucastnici[k];
        if (id != 0) {
            ucastnik_.s(id, zavod, static_cast<std::int32_t>(k + 1)).proved();
        }
    }
    // The list repeats from heat to heat, so a row already stored is ignored.
    for (const ZrusenaRozjizdka& z : rozjizdka.zrusene) {
        zrusena_.s(rozjizdka.klic, z.zaznam, z.cisloZavodu, z.duvod).proved();
    }
}

}  // namespace vorlenta
