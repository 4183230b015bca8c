// Fast reading below the line: the joining of records split between reads, the inputs made of
// them, and how the engine tells such an input from a silent line.
#include <gtest/gtest.h>

#include "davkyzaznamu.h"
#include "dekoder.h"
#include "nastaveni.h"
#include "spojovaczaznamu.h"
#include "zavod.h"
#include "zaznamovyhost.h"
#include "zaznamy.h"

namespace vorlenta {
namespace {

using test::zaznam;

// Everything handed over, each hand-over "\r\n" and whole records as they stood in the stream.
struct Predano {
    std::vector<std::string> kusy;

    void pridej(std::string kus) {
        if (!kus.empty()) {
            kusy.push_back(std::move(kus));
        }
    }
    // The records alone, in order: each hand-over without the record end in front.
    std::string zaznamy() const {
        std::string text;
        for (const std::string& kus : kusy) {
            text += kus.substr(2);
        }
        return text;
    }
};

// The stream begins inside a record (what the port gets when it opens while the unit sends),
// then five whole records of channels 1, 2, 3, 1, 2.
const std::string kZacatek = "0000012345\r\n";
const std::string kZaznamy = zaznam(1, 7, 0, 1000) + zaznam(2, 6, 0, 1100) + zaznam(3, 5, 3, 1200) +
                             zaznam(1, 7, 0, 5000) + zaznam(2, 6, 0, 5100);
const std::string kProud = kZacatek + kZaznamy;

// Every offset of the stream as the cut between two reads, so every record is cut once at
// each of its 19 offsets: the records come out whole, each once, none from halves.
TEST(SpojovacZaznamu, RozdelenyNaKazdemMiste) {
    for (std::size_t rez = 0; rez <= kProud.size(); ++rez) {
        SpojovacZaznamu spojovac;
        Predano predano;
        predano.pridej(spojovac.pridej(std::string_view(kProud).substr(0, rez)));
        predano.pridej(spojovac.pridej(std::string_view(kProud).substr(rez)));
        EXPECT_EQ(predano.zaznamy(), kZaznamy) << "řez na " << rez;
        for (const std::string& kus : predano.kusy) {
            EXPECT_TRUE(kus.starts_with("\r\n") && kus.ends_with("\r\n")) << "řez na " << rez;
        }
        EXPECT_EQ(spojovac.zbytek(), "");
        // The engine decodes the hand-overs to exactly the stream's records.
        std::array<Zaznam, POCET_KANALU> ulozene{};
        std::string prijata;
        std::vector<Prechod> prechody;
        for (const std::string& kus : predano.kusy) {
            const auto blok = dekodujBlok(kus, ulozene, prijata);
            EXPECT_FALSE(blok.chybnaData) << "řez na " << rez;
            prechody.insert(prechody.end(), blok.prechody.begin(), blok.prechody.end());
        }
        EXPECT_EQ(prechody, (std::vector<Prechod>{{1, {1000, 7, 0}},
                                                  {2, {1100, 6, 0}},
                                                  {3, {1200, 5, 3}},
                                                  {1, {5000, 7, 0}},
                                                  {2, {5100, 6, 0}}}))
            << "řez na " << rez;
    }
}

TEST(SpojovacZaznamu, PoBajtech) {
    SpojovacZaznamu spojovac;
    Predano predano;
    for (const char bajt : kProud) {
        predano.pridej(spojovac.pridej(std::string_view(&bajt, 1)));
    }
    EXPECT_EQ(predano.zaznamy(), kZaznamy);
    EXPECT_EQ(predano.kusy.size(), 5u);
}

// A silence or a port opened again is a new beginning: the unfinished record is never joined
// to bytes that come after it.
TEST(SpojovacZaznamu, NovyZacatekZahodiNedokoncene) {
    SpojovacZaznamu spojovac;
    EXPECT_EQ(spojovac.pridej(kZacatek + zaznam(1, 7, 0, 1000) + "02600"),
              "\r\n" + zaznam(1, 7, 0, 1000));
    EXPECT_EQ(spojovac.zbytek(), "02600");
    spojovac.znovu();
    EXPECT_EQ(spojovac.zbytek(), "");
    EXPECT_EQ(spojovac.pridej("0000001100\r\n" + zaznam(3, 5, 0, 1200)),
              "\r\n" + zaznam(3, 5, 0, 1200));
}

// Bytes without a record end are no record; only the newest block's worth is kept.
TEST(SpojovacZaznamu, DlouhyZbytekBezKonceZaznamu) {
    SpojovacZaznamu spojovac;
    EXPECT_EQ(spojovac.pridej(std::string(2000, 'x')), "");
    EXPECT_EQ(spojovac.zbytek().size(), static_cast<std::size_t>(DELKA_CTENI));
    // The same after a read that also completes records.
    EXPECT_NE(spojovac.pridej("\r\n" + zaznam(2, 7, 0, 1000) + std::string(2000, 'y')), "");
    EXPECT_EQ(spojovac.zbytek(), std::string(static_cast<std::size_t>(DELKA_CTENI), 'y'));
}

// Channels 1..32 once round, 19 bytes a record: time 1000, but channel 5 at 2000 from round
// `pata` on and channel 6 at 2100 from round `sesta` on.
std::string kolo(int cislo, int pata = 99, int sesta = 99) {
    std::string text;
    for (int kanal = 1; kanal <= POCET_KANALU; ++kanal) {
        std::int64_t cas = 1000;
        if (kanal == 5 && cislo >= pata) {
            cas = 2000;
        } else if (kanal == 6 && cislo >= sesta) {
            cas = 2100;
        }
        text += zaznam(kanal, 7, 0, cas);
    }
    return text;
}

TEST(DavkyZaznamu, PrujezdHnedOstatniSeCtenim) {
    DavkyZaznamu davky;
    EXPECT_TRUE(davky.prazdne());
    // The first record of each channel is news; then repeats wait for the poll.
    EXPECT_TRUE(davky.pridej("\r\n" + zaznam(1, 7, 0, 1000)));
    EXPECT_EQ(davky.vezmi(), std::vector<std::string>{"\r\n" + zaznam(1, 7, 0, 1000)});
    EXPECT_TRUE(davky.prazdne());
    EXPECT_FALSE(davky.pridej("\r\n" + zaznam(1, 7, 0, 1000)));
    EXPECT_FALSE(davky.pridej("\r\nAB\r\n"));  // a wrong channel number goes with the poll
    EXPECT_FALSE(davky.prazdne());
    EXPECT_EQ(davky.vezmi(), std::vector<std::string>{"\r\n" + zaznam(1, 7, 0, 1000) + "AB\r\n"});
    // A new time: due at once, with what waited before it.
    EXPECT_FALSE(davky.pridej("\r\n" + zaznam(1, 7, 0, 1000)));
    EXPECT_TRUE(davky.pridej("\r\n" + zaznam(1, 6, 3, 4000) + zaznam(1, 6, 3, 4000)));
    EXPECT_EQ(davky.vezmi(),
              std::vector<std::string>{"\r\n" + zaznam(1, 7, 0, 1000) + zaznam(1, 6, 3, 4000) +
                                       zaznam(1, 6, 3, 4000)});
}

// After the window was held up, much comes at once: every new time reaches an input of at
// most 610 bytes, in stream order; old repeats in between are left out.
TEST(DavkyZaznamu, MnohoNaJednouVeViceVstupech) {
    DavkyZaznamu davky;
    davky.pridej("\r\n" + kolo(0));
    davky.vezmi();
    std::string prisle;
    for (int cislo = 1; cislo <= 6; ++cislo) {
        prisle += kolo(cislo, 2, 5);
    }
    ASSERT_TRUE(davky.pridej("\r\n" + prisle));
    const std::vector<std::string> vstupy = davky.vezmi();
    std::array<Zaznam, POCET_KANALU> ulozene{};
    for (int kanal = 1; kanal <= POCET_KANALU; ++kanal) {
        ulozene[static_cast<std::size_t>(kanal - 1)] = {1000, 7, 0};
    }
    std::string prijata;
    std::vector<Prechod> prechody;
    for (const std::string& vstup : vstupy) {
        EXPECT_LE(vstup.size(), DavkyZaznamu::NEJVETSI_DAVKA);
        const auto blok = dekodujBlok(vstup, ulozene, prijata);
        prechody.insert(prechody.end(), blok.prechody.begin(), blok.prechody.end());
    }
    EXPECT_EQ(prechody, (std::vector<Prechod>{{5, {2000, 7, 0}}, {6, {2100, 7, 0}}}));
    EXPECT_EQ(vstupy.size(), 3u);  // up to each new time, and the newest records
}

// The engine in fast reading: a short input with a whole record is read at once, one without
// (the line silent up to the read limit) asks as a short poll does. Polls are as before.
TEST(RychleCteniZavodu, KratkyBlokJenBezCelehoZaznamu) {
    Nastaveni n;
    n.nastavTovarni();
    test::ZaznamovyHost host;
    Zavod zavod(host, n);
    zavod.vyplnPocatecniRadky();
    const std::vector<std::string> otazka = {
        "zastav", "otazka Chyba: Hardware nekomunikuje! Přejete si pokračovat?", "spust 350"};
    const std::string kratkyBlok = "\r\n" + zaznam(1, 7, 0, 1000);
    zavod.cteni(0, kratkyBlok);
    EXPECT_EQ(host.vyzvedni(), otazka);
    zavod.nastavRychleCteni(true);
    zavod.cteni(10, "\r\n" + zaznam(1, 7, 0, 2000));
    EXPECT_TRUE(host.vyzvedni().empty());
    EXPECT_EQ(zavod.stav().ZaznamKanalu[0].CasPruchodu, 2000);
    for (const std::string ticho : {"", "0170000", "\r\n01700"}) {
        zavod.cteni(20, ticho);
        EXPECT_EQ(host.vyzvedni(), otazka) << ticho;
    }
    zavod.nastavRychleCteni(false);
    zavod.cteni(30, "\r\n" + zaznam(1, 7, 0, 9000));
    const std::vector<std::string> poKratkem = host.vyzvedni();
    ASSERT_GE(poKratkem.size(), otazka.size());
    EXPECT_EQ(std::vector<std::string>(poKratkem.begin(), poKratkem.begin() + 3), otazka);
}

}  // namespace
}  // namespace vorlenta
