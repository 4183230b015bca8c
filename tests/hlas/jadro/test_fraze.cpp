// The voice's Czech: numbers, positions and lap times in words with the forms a speaker uses,
// and the phrases built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ceskacisla.h"
#include "tvurcefrazi.h"

namespace vorlenta {
namespace {

// One row of the table below: the words the code produced and the words expected. Both are plain
// strings, so numerals, counted nouns, positions, lap times and whole phrases all fit one table.
struct Pripad {
    std::string slova;
    std::string ocekavano;
};

// Checks the wording alone, from single numerals up to finished sentences. A phrase that says a
// position takes its gender from the racer's name unless a Rod is passed, and a passed one wins:
// "Saša Malá" with Rod::muzsky gives "druhý".
TEST(Cestina, CislaPoradiACasySlovy) {
    // The noun follows the numeral as spoken, not just its last digit: 21 gives "dvacet jedna
    // kol", yet 101 gives "sto jedno kolo". The verb agrees too, "Zbývají" for 3 laps and "Zbývá"
    // for 10. In lap times 3649 ms is cut to 364 hundredths, so it reads as 3640 does. A zero in
    // the tenths is spoken, so 4050 ends in "nula pět", while a zero in the hundredths is dropped,
    // so 72500 ends in "pět". A negative time reads as zero.
    const std::vector<Pripad> tabulka = {
        // Cardinals: one and two agree with the gender, after tens "jedna" stays.
        {cislovka(0), "nula"},
        {cislovka(1, Rod::muzsky), "jeden"},
        {cislovka(1, Rod::zensky), "jedna"},
        {cislovka(1, Rod::stredni), "jedno"},
        {cislovka(2, Rod::muzsky), "dva"},
        {cislovka(2, Rod::stredni), "dvě"},
        {cislovka(14), "čtrnáct"},
        {cislovka(19), "devatenáct"},
        {cislovka(21, Rod::muzsky), "dvacet jedna"},
        {cislovka(40), "čtyřicet"},
        {cislovka(99), "devadesát devět"},
        {cislovka(101, Rod::stredni), "sto jedno"},
        {cislovka(200), "dvě stě"},
        {cislovka(345), "tři sta čtyřicet pět"},
        {cislovka(1000), "tisíc"},
        {cislovka(2002, Rod::zensky), "dva tisíce dvě"},
        {cislovka(5000), "pět tisíc"},
        {cislovka(21000), "dvacet jedna tisíc"},
        {cislovka(1'000'000), "jeden milion"},
        {cislovka(-3), "minus tři"},
        // Counted laps: 1, 2 to 4, the rest.
        {pocetKol(0), "nula kol"},
        {pocetKol(1), "jedno kolo"},
        {pocetKol(2), "dvě kola"},
        {pocetKol(4), "čtyři kola"},
        {pocetKol(5), "pět kol"},
        {pocetKol(12), "dvanáct kol"},
        {pocetKol(21), "dvacet jedna kol"},
        {pocetKol(22), "dvacet dvě kola"},
        {pocetKol(101), "sto jedno kolo"},
        {pocet(1, MINUTY), "jedna minuta"},
        {pocet(3, MINUTY), "tři minuty"},
        // Positions, with the gender where the word has one.
        {radovaCislovka(1), "první"},
        {radovaCislovka(2), "druhý"},
        {radovaCislovka(2, Rod::zensky), "druhá"},
        {radovaCislovka(3, Rod::zensky), "třetí"},
        {radovaCislovka(4), "čtvrtý"},
        {radovaCislovka(8, Rod::zensky), "osmá"},
        {radovaCislovka(11), "jedenáctý"},
        {radovaCislovka(21), "dvacátý první"},
        {radovaCislovka(32, Rod::zensky), "třicátá druhá"},
        {radovaCislovka(100), "stý"},
        {radovaCislovka(1000), "tisíc"},
        // Lap times in hundredths, the thousandths cut off.
        {casKola(3640), "tři celé šedesát čtyři"},
        {casKola(3649), "tři celé šedesát čtyři"},
        {casKola(72500), "jedna minuta dvanáct celých pět"},
        {casKola(1010), "jedna celá nula jedna"},
        {casKola(4050), "čtyři celé nula pět"},
        {casKola(5000), "pět celých nula"},
        {casKola(21200), "dvacet jedna celých dvě"},
        {casKola(22990), "dvacet dvě celé devadesát devět"},
        {casKola(500), "nula celá pět"},
        {casKola(125020), "dvě minuty pět celých nula dvě"},
        {casKola(-1), "nula celá nula"},
        // Whole phrases.
        {frazeVede("Jiří Novák").text(), "Vede Jiří Novák."},
        {frazeNejrychlejsiKolo("Kateřina Dvořáková", 3640).text(),
         "Nejrychlejší kolo: Kateřina Dvořáková, tři celé šedesát čtyři."},
        {frazeZbyvaKol(10).text(), "Zbývá deset kol."},
        {frazeZbyvaKol(3).text(), "Zbývají tři kola."},
        {frazeZbyvaKol(1).text(), "Poslední kolo!"},
        {frazeZbyvaCas(120'000).text(), "Zbývají dvě minuty."},
        {frazeZbyvaCas(60'000).text(), "Zbývá jedna minuta."},
        {frazeZbyvaCas(30'000).text(), "Zbývá třicet sekund."},
        {frazeVCili("Tomáš Černý", 3).text(), "Tomáš Černý v cíli, třetí."},
        {frazeVCili("Eva Černá", 2).text(), "Eva Černá v cíli, druhá."},
        {frazeVCili("Eva Černá", 1).text(), "Eva Černá v cíli, první."},
        {frazeDiskvalifikace("Jiří Novák").text(), "Diskvalifikace: Jiří Novák."},
        {frazeNavrat("Jiří Novák").text(), "Návrat do závodu: Jiří Novák."},
        {frazePreruseni().text(), "Závod přerušen!"},
        {frazeKola("Jiří Novák", 4500).text(), "Jiří Novák, čtyři celé pět."},
        // A surname in capitals, blanks at a name's ends.
        {frazeVCili("Eva ČERNÁ", 2).text(), "Eva ČERNÁ v cíli, druhá."},
        {frazeVCili("JANA NOVÁKOVÁ ", 4).text(), "JANA NOVÁKOVÁ v cíli, čtvrtá."},
        {frazeVCili("Eva Černá ", 2).text(), "Eva Černá v cíli, druhá."},
        {frazeVCili(" Tomáš Černý\t", 0).text(), "Tomáš Černý v cíli."},
        // The club's roster knows the gender: no guess from the name.
        {frazeVCili("Saša Malá", 2, Rod::muzsky).text(), "Saša Malá v cíli, druhý."},
        {frazeVCili("Jana Novák", 2, Rod::zensky).text(), "Jana Novák v cíli, druhá."},
        {frazeVede("Jiří Novák  ").text(), "Vede Jiří Novák."},
        {frazeKola(" Jiří Novák ", 4500).text(), "Jiří Novák, čtyři celé pět."},
        // Laps of ten minutes and more, up to an hour; longer ones are no lap worth its figures.
        {frazeKola("X", 612500).text(), "X, deset minut dvanáct celých pět."},
        {frazeKola("X", 1'342'000).text(), "X, dvacet dvě minuty dvacet dvě celé nula."},
        {frazeKola("X", 3'599'999).text(),
         "X, padesát devět minut padesát devět celých devadesát devět."},
        {frazeKola("X", 3'600'000).text(), "X, přes hodinu."},
        {frazeNejrychlejsiKolo("X", 2'147'483'647).text(), "Nejrychlejší kolo: X, přes hodinu."},
        // The time of a race against the clock is up.
        {frazeZbyvaCas(0).text(), "Čas vypršel."},
        // The race director's penalties: the amount with its unit, then the racer.
        {frazePenalizace("Jan Novák", DruhPenalizace::cas, 5).text(),
         "Penalizace pět sekund: Jan Novák."},
        {frazePenalizace("Jan Novák", DruhPenalizace::cas, 1).text(),
         "Penalizace jedna sekunda: Jan Novák."},
        {frazePenalizace("Jan Novák", DruhPenalizace::ulityStart, 3).text(),
         "Penalizace tři sekundy: Jan Novák."},
        {frazePenalizace("Jan Novák", DruhPenalizace::kola, 1).text(),
         "Penalizace jedno kolo: Jan Novák."},
        {frazePenalizace("Jan Novák", DruhPenalizace::kola, 2).text(),
         "Penalizace dvě kola: Jan Novák."},
        {frazePenalizace("Jan Novák", DruhPenalizace::varovani, 0).text(), "Varování: Jan Novák."},
        {frazeZruseniPenalizace("Jan Novák", DruhPenalizace::kola).text(),
         "Penalizace zrušena: Jan Novák."},
        {frazeZruseniPenalizace("Jan Novák", DruhPenalizace::varovani).text(),
         "Varování zrušeno: Jan Novák."},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row. All rows
    // fail at the same source line; the printed strings tell which one it was.
    for (const Pripad& pripad : tabulka) {
        EXPECT_EQ(pripad.slova, pripad.ocekavano);
    }
}

// The pieces a phrase is put together from are named as the recorded clips are, and every
// fixed piece a phrase can use is among those rendered beforehand, each name once.
TEST(Cestina, CastiFrazi) {
    // 72500 ms is 1 minute, 12 seconds and 50 hundredths, so this phrase has an introduction, a
    // name and all three number pieces.
    const Fraze fraze = frazeNejrychlejsiKolo("Eva Černá", 72500);
    std::vector<std::string> klice;
    for (const CastFraze& cast : fraze.casti) {
        klice.push_back(cast.klic);
    }
    // The name's key is empty because a name is no fixed piece. The key keeps both digits,
    // "setiny-50", though the spoken text is only "pět".
    EXPECT_EQ(klice, (std::vector<std::string>{"nejrychlejsi-kolo", "", "minuty-1", "sekundy-12",
                                               "setiny-50"}));
    // Pauses follow the sense: the introduction and the name are set off equally, the parts of the
    // time run closer together, and nothing follows the last piece.
    EXPECT_EQ(fraze.casti[1].pauzaPo(), fraze.casti[0].pauzaPo());
    EXPECT_LT(fraze.casti[2].pauzaPo(), fraze.casti[1].pauzaPo());
    EXPECT_EQ(fraze.casti.back().pauzaPo(), 0);
    // "Druhý" and "druhá" differ, so the second place has a clip of its own for a woman. "Třetí"
    // is the same for both, and the key carries no suffix.
    EXPECT_EQ(frazeVCili("Eva Černá", 2).casti.back().klic, "poradi-2-zena");
    EXPECT_EQ(frazeVCili("Eva Černá", 3).casti.back().klic, "poradi-3");

    const std::vector<CastFraze> pevne = pevneCasti();
    std::vector<std::string> nazvy;
    for (const CastFraze& cast : pevne) {
        // An empty key marks a name, so a fixed piece without a key would be skipped by the check
        // below instead of being looked up.
        EXPECT_FALSE(cast.klic.empty());
        nazvy.push_back(cast.klic);
    }
    // adjacent_find sees only neighbours, so the names must be sorted for a duplicate to show.
    std::sort(nazvy.begin(), nazvy.end());
    EXPECT_EQ(std::adjacent_find(nazvy.begin(), nazvy.end()), nazvy.end());
    // True when every keyed piece of the phrase is among the fixed ones. Pieces with an empty key
    // are passed over, since names can't be known beforehand.
    auto predem = [&](const Fraze& f) {
        for (const CastFraze& cast : f.casti) {
            // The search compares whole pieces with ==, not just keys.
            if (!cast.klic.empty() && std::find(pevne.begin(), pevne.end(), cast) == pevne.end()) {
                return false;
            }
        }
        return true;
    };
    // A hundred times cover the number pieces without trying every combination: minutes 0 to 9,
    // seconds 0 to 59 and hundredths 0 to 99 each turn up at least once. For i = 73 the time is 3
    // minutes, 13 seconds and 730 ms, that is 193730 ms.
    for (std::int32_t i = 0; i < 100; ++i) {
        // i * 10 stays at 990 or below, so the hundredths never spill into the seconds.
        const std::int32_t ms = (i % 10) * 60'000 + (i % 60) * 1000 + i * 10;
        EXPECT_TRUE(predem(frazeKola("X", ms))) << ms;
    }
    // The loop above stays under ten minutes. These add the ten-minute boundary, 39 minutes 5.67
    // seconds, the last hundredth below an hour, the hour itself, from which the phrase is "přes
    // hodinu", and the largest 32-bit value.
    for (const std::int32_t ms : {600'000, 2'345'670, 3'599'990, 3'600'000, 2'147'483'647}) {
        EXPECT_TRUE(predem(frazeKola("X", ms))) << ms;
    }
    // Zero has a sentence of its own, "Čas vypršel.", instead of a count of seconds.
    EXPECT_TRUE(predem(frazeZbyvaCas(0)));
    // A name's pieces are the name as said.
    EXPECT_EQ(castiJmena(" Eva Černá "),
              (std::vector<CastFraze>{{"", "Eva Černá"}, {"", "Eva Černá,"}, {"", "Eva Černá."}}));
    // Two names, because a position may need a different piece for each gender, as "poradi-2-zena"
    // shows. Positions start at 1; with 0 the phrase names no position.
    for (std::int32_t misto = 1; misto <= HLASENA_PORADI; ++misto) {
        EXPECT_TRUE(predem(frazeVCili("Eva Černá", misto)) && predem(frazeVCili("Jan", misto)));
    }
    // Only the lap counts listed in HLASENA_KOLA are tried, so a count added there needs its
    // pieces in pevneCasti() too. The same holds for the times of HLASENY_CAS below.
    for (const std::int32_t kola : HLASENA_KOLA) {
        EXPECT_TRUE(predem(frazeZbyvaKol(kola)));
    }
    for (const std::int64_t ms : HLASENY_CAS) {
        EXPECT_TRUE(predem(frazeZbyvaCas(ms)));
    }
    // Every penalty the race takes is rendered beforehand.
    for (const DruhPenalizace druh :
         {DruhPenalizace::cas, DruhPenalizace::kola, DruhPenalizace::varovani}) {
        // Laps have their own upper limit; time penalties and warnings share the one in seconds. A
        // warning's phrase names no amount, so its rounds add nothing beyond the first.
        const std::int32_t nejvic = druh == DruhPenalizace::kola ? NEJVIC_KOL : NEJVIC_SEKUND;
        for (std::int32_t kolik = 1; kolik <= nejvic; ++kolik) {
            EXPECT_TRUE(predem(frazePenalizace("X", druh, kolik))) << kolik;
        }
        // A cancellation doesn't say the amount, so one check per kind is enough.
        EXPECT_TRUE(predem(frazeZruseniPenalizace("X", druh)));
    }
}

}  // namespace
}  // namespace vorlenta
