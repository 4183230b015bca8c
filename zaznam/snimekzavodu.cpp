/*
 * Copies the state of a race into a SnimekZavodu that views can keep. Much of a racer's row is
 * recovered from the text cells of the engine's result table, turned back into numbers; the flags
 * and penalties come from the engine's state directly. sestavSnimek drives the work: it derives
 * the phase, limits the clock values to int64 and has zavodnik build one row per channel.
 * poradiZavodniku later sorts those rows without changing them.
 */
#include "snimekzavodu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "nastaveni.h"
#include "prevody.h"
#include "tabulkatextu.h"
#include "zavod.h"

namespace vorlenta {
namespace {

// An empty cell and "..." mean that no value is known, which must stay distinct from a real 0.
std::optional<std::int32_t> cislo(const std::string& text) {
    if (text.empty() || text == "...") {
        return std::nullopt;
    }
    return TextNaCislo(text);
}

// `r` is the row from 0, while the channel and the penalties are numbered from 1: row 0 is channel
// 1.
ZavodnikSnimku zavodnik(const Zavod& zavod, const Nastaveni& nastaveni, int r) {
    const StavZavodu& stav = zavod.stav();
    const auto i = static_cast<std::size_t>(r);
    const RadekTabulky& radek = stav.TabulkaVysledku[i];
    ZavodnikSnimku z;
    z.kanal = r + 1;
    z.jmeno = nastaveni.jmeno(r);
    z.poradi = TextNaCislo(radek[SLOUPEC_PORADI]);
    z.kola = TextNaCislo(radek[SLOUPEC_KOLA]);
    z.posledniKolo = TextNaCas(radek[SLOUPEC_POSLEDNI_KOLO]);
    z.rychlost = cislo(radek[SLOUPEC_RYCHLOST]);
    z.nejlepsiKolo = TextNaCas(radek[SLOUPEC_NEJLEPSI_KOLO]);
    z.maxRychlost = cislo(radek[SLOUPEC_MAX_RYCHLOST]);
    z.ztrata = radek[SLOUPEC_ZTRATA];
    z.nadrz = TextNaCislo(radek[SLOUPEC_NADRZ]);
    z.prapor = TextNaCislo(radek[SLOUPEC_PRAPOR]);
    z.diskvalifikovan = stav.Diskvalifikovan[i];
    z.vCili = radek[SLOUPEC_PRAPOR] == PRAPOR_CIL;
    z.odstartovan = stav.PriznakyKanalu[i].Odstartovan;
    z.opraven = stav.Opraven[i];
    const SoucetPenalizaci penalizace = soucetPenalizaci(stav.Penalizace, r + 1);
    z.penalizaceMs = penalizace.ms;
    z.penalizaceKol = penalizace.kola;
    z.varovani = penalizace.varovani;
    // A row without a name keeps an empty identity, even if the settings hold one for that
    // channel.
    if (!z.jmeno.empty()) {
        z.identita = zavod.nastaveniZavodu().zavodnici[i];
    }
    return z;
}

// The race clock in whole ms. A log whose clock jumps to its limit leaves the engine's clock
// there, and that double lies just beyond the largest int64: it stays at the limit instead.
std::int64_t casZavodu(double ms) {
    constexpr auto NEJVIC = std::numeric_limits<std::int64_t>::max();
    constexpr auto NEJMENE = std::numeric_limits<std::int64_t>::min();
    // NaN compares false with both limits below and would otherwise reach the cast, which is
    // undefined for it.
    if (std::isnan(ms)) {
        return 0;
    }
    // The largest int64 has no exact double and converts to 2^63, one above it. Hence ">=": a
    // clock of exactly 2^63 must not be cast. Values in between lose their fraction, so 1234.9
    // gives 1234.
    if (ms >= static_cast<double>(NEJVIC)) {
        return NEJVIC;
    }
    return ms <= static_cast<double>(NEJMENE) ? NEJMENE : static_cast<std::int64_t>(ms);
}

// The given start outranks `zahajen`, which only tells the countdown from waiting while no start
// has been given.
FazeZavodu faze(const Zavod& zavod, bool zahajen) {
    if (zavod.stav().StartDan) {
        return zavod.zavodSkoncil() ? FazeZavodu::skoncil : FazeZavodu::bezi;
    }
    return zahajen ? FazeZavodu::odpocet : FazeZavodu::ceka;
}

}  // namespace

// The codes are string literals, so the returned view outlives the local table. A new phase needs
// a row here.
std::string_view kodFaze(FazeZavodu faze) {
    struct KodFaze {
        FazeZavodu faze;
        std::string_view kod;
    };
    constexpr std::array<KodFaze, 4> KODY{{
        {FazeZavodu::ceka, "ceka"},
        {FazeZavodu::odpocet, "odpocet"},
        {FazeZavodu::bezi, "bezi"},
        {FazeZavodu::skoncil, "skoncil"},
    }};
    return radekTabulky(KODY, &KodFaze::faze, faze).kod;
}

// The pointers lead into this snapshot's own rows: they must not outlive it, and a copy of the
// snapshot needs a call of its own.
std::vector<const ZavodnikSnimku*> SnimekZavodu::poradiZavodniku() const {
    std::vector<const ZavodnikSnimku*> poradi;
    for (const ZavodnikSnimku& z : zavodnici) {
        if (!z.jmeno.empty()) {
            poradi.push_back(&z);
        }
    }
    // Racers without a position yet, or out of the race, come after the placed ones.
    const auto klic = [](const ZavodnikSnimku* z) {
        // Position 0 sorts as 1000, and the channel settles ties. Channel 1 at position 2, channel
        // 2 at 0 and channel 5 at 1 come out as 5, 1, 2.
        return std::pair(z->poradi > 0 ? z->poradi : 1000, z->kanal);
    };
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&klic](const auto* a, const auto* b) { return klic(a) < klic(b); });
    return poradi;
}

// Does not fill `vecer`, which stays empty until a caller sets it.
SnimekZavodu sestavSnimek(const Zavod& zavod, const Nastaveni& nastaveni,
                          const OkolnostiSnimku& okolnosti, std::vector<Deni> deni) {
    const StavZavodu& stav = zavod.stav();
    SnimekZavodu s;
    s.cislo = okolnosti.cislo;
    s.cisloZavodu = okolnosti.cisloZavodu;
    s.faze = faze(zavod, okolnosti.zahajen);
    s.typ = zavod.nastaveniZavodu().typ;
    s.pocetKol = TextNaCislo(nastaveni[POCET_KOL]);
    // The length is set to 0 for a session not run against the clock, whatever the settings carry.
    s.delkaMs = zavod.nastaveniZavodu().casovy() ? zavod.nastaveniZavodu().delkaMs : 0;
    s.zbyvaMs = zavod.zbyvaMs();
    s.prerusen = stav.Prerusen;
    s.casZavodu = casZavodu(stav.CasZavodu);
    s.casBezi = stav.BeziCasZavodu;
    s.titulek = okolnosti.titulek;
    s.tabulka = stav.TabulkaVysledku;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        s.zavodnici[static_cast<std::size_t>(r)] = zavodnik(zavod, nastaveni, r);
    }
    s.vysledky = zavod.vysledky();
    s.casVysledku = casZavodu(zavod.casVysledku());
    s.penalizace = stav.Penalizace;
    s.rozjizdka = zavod.nastaveniZavodu().rozjizdka;
    s.deni = std::move(deni);
    return s;
}

}  // namespace vorlenta
