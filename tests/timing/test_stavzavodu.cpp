/*
 * Fills the race state from factory settings, changes results, penalties, clock and board flags,
 * then restarts it with altered settings. What belongs to a single race must return to its
 * starting value, while the last record and time of a channel must survive.
 */
#include <gtest/gtest.h>

#include "nastaveni.h"
#include "stavzavodu.h"

namespace vorlenta {
namespace {

TEST(StavZavodu, PocatecniRadkyARestart) {
    Nastaveni n;
    n.nastavTovarni();
    StavZavodu s;
    s.vyplnPocatecniRadky(n);
    EXPECT_EQ(s.TabulkaVysledku[0], (RadekTabulky{"( )", "Závodník 1", "0", "...", "...", "...",
                                                  "...", "...", "8", "1"}));
    EXPECT_EQ(s.TabulkaVysledku[2][SLOUPEC_JMENO], "-1");

    // These two are expected unchanged after the restart: the unit goes on repeating a channel's
    // last time, and with the record cleared that repeat would look like a new crossing.
    s.ZaznamKanalu[4] = {5000, 3, 0};
    s.PosledniCasKanalu[4] = 5000;
    s.TabulkaVysledku[0][SLOUPEC_KOLA] = "7";
    s.Diskvalifikovan[1] = true;
    s.CekajiciAkce[1].Navrat = true;
    s.PocetVyjeti[1] = 2;
    s.NejlepsiKoloZavodu = 4000;
    s.KonecOhlasen = true;
    s.IntervalCteni = 10;
    s.BeziCasZavodu = s.StartDan = s.TabuleNaCeleObrazovce = true;
    s.ZacatekCasuZavodu = 77;
    s.CasZavodu = 5.0;
    n[indexJmena(2)] = "Eva";
    // The rows are built again from the settings passed here, so the "-1" in row 2 gives way to
    // the new name.
    s.restart(n);
    EXPECT_EQ(s.TabulkaVysledku[0][SLOUPEC_KOLA], "0");
    EXPECT_EQ(s.TabulkaVysledku[2][SLOUPEC_JMENO], "Eva");
    EXPECT_EQ(s.ZaznamKanalu[4], (Zaznam{5000, 3, 0}));
    EXPECT_EQ(s.PosledniCasKanalu[4], 5000);
    EXPECT_EQ(s.RekordKanalu[31].NejlepsiKolo, ZADNE_KOLO);
    EXPECT_TRUE(s.PriznakyKanalu[31].Synchronizovan);
    EXPECT_FALSE(s.PriznakyKanalu[31].Odstartovan);
    EXPECT_FALSE(s.Diskvalifikovan[1] || s.CekajiciAkce[1].Navrat);
    EXPECT_EQ(s.PocetVyjeti[1], 0);
    EXPECT_EQ(s.NejlepsiKoloZavodu, ZADNE_KOLO);
    EXPECT_FALSE(s.KonecOhlasen);
    EXPECT_EQ(s.IntervalCteni, 350);
    EXPECT_FALSE(s.BeziCasZavodu || s.StartDan || s.TabuleNaCeleObrazovce);
    EXPECT_EQ(s.ZacatekCasuZavodu, 0);
    EXPECT_EQ(s.CasZavodu, 0.0);
}

}  // namespace
}  // namespace vorlenta
