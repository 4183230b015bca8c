/*
 * Prepares the results table and the race state for a new race. The starting rows and the later
 * refresh of names share one rule for the name cell. restart resets the state field by field and
 * rebuilds the table from the settings.
 */
#include "stavzavodu.h"

#include "hlaseni.h"
#include "nastaveni.h"

namespace vorlenta {
namespace {

// The name cell of a row: the racer's name, or "-1" for a row without a racer.
std::string bunkaJmena(const Nastaveni& nastaveni, int radek) {
    const std::string& jmeno = nastaveni.jmeno(radek);
    return jmeno.empty() ? BEZ_ZAVODNIKA : jmeno;
}

}  // namespace

StavZavodu::StavZavodu() = default;

RadekTabulky StavZavodu::pocatecniRadek(const Nastaveni& nastaveni, int radek) {
    using namespace hlaseni;
    const std::string nazev = bunkaJmena(nastaveni, radek);
    // The values must stand in the order of the Sloupec columns. The tank starts at "8" because
    // its cell holds the record's digit, at most 7, plus 1.
    return {
        PORADI_ZACATEK,  nazev,           "0", NEZNAMA_HODNOTA, NEZNAMA_HODNOTA, NEZNAMA_HODNOTA,
        NEZNAMA_HODNOTA, NEZNAMA_HODNOTA, "8", PRAPOR_ZELENY};
}

void StavZavodu::vyplnPocatecniRadky(const Nastaveni& nastaveni) {
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        TabulkaVysledku[static_cast<std::size_t>(r)] = pocatecniRadek(nastaveni, r);
    }
}

void StavZavodu::vyplnJmena(const Nastaveni& nastaveni) {
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        TabulkaVysledku[static_cast<std::size_t>(r)][SLOUPEC_JMENO] = bunkaJmena(nastaveni, r);
    }
}

void StavZavodu::restart(const Nastaveni& nastaveni) {
    CasZavodu = 0.0;
    CekajiciAkce.fill({});
    ZacatekCasuZavodu = 0;
    TabuleNaCeleObrazovce = false;
    BeziCasZavodu = false;
    StartDan = false;
    // Records fall only to a strictly shorter lap, so the start value has to lie above real lap
    // times.
    NejlepsiKoloZavodu = ZADNE_KOLO;
    PocitadloKol = 0;
    PoradiNejlepsihoKola.fill(0);
    PosledniRazitko.fill(0);
    Prerusen = false;
    PrerusenoOd = 0;
    CasPreruseni = 0;
    KoloPresPreruseni.fill(false);
    Opraven.fill(false);
    Penalizace.clear();
    CasovaPenalizace = false;
    CasVyprsel = false;
    KonecOhlasen = false;
    IntervalCteni = 350;
    PocetVyjeti.fill(0);
    Diskvalifikovan.fill(false);
    // This also removes the finish flags, which would keep new crossings from counting as laps.
    vyplnPocatecniRadky(nastaveni);
    RekordKanalu.fill({ZADNE_KOLO, 0});
    PriznakyKanalu.fill({false, true});
}

}  // namespace vorlenta
