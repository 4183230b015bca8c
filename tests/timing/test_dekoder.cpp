/*
 * Checks how a block of raw timing text becomes per-channel records and a list of passings. A
 * record is 19 bytes ending in CR LF, and it counts only when another CR LF stands before it.
 * Tests feed blocks through the fixture, whose channel table carries over between calls within one
 * test, so whether a record yields a passing depends on what is already stored.
 */
#include <gtest/gtest.h>

#include "dekoder.h"
#include "zaznamy.h"

namespace vorlenta {
namespace {

using test::zaznam;

class Dekoder : public ::testing::Test {
  protected:
    // Indexed by channel minus one; a time of 0 means nothing stored yet, since a received 0 is
    // stored as 1.
    std::array<Zaznam, POCET_KANALU> zaznamy_{};
    std::string prijataData_;

    DekodovanyBlok dekoduj(std::string_view blok) {
        return dekodujBlok(blok, zaznamy_, prijataData_);
    }
    // Channels 1..32 over and over; cycle k reports passing time 1000 * (k + 1) + channel.
    static std::string proud(int cyklu) {
        std::string text;
        for (int k = 0; k < cyklu; ++k) {
            for (int kanal = 1; kanal <= POCET_KANALU; ++kanal) {
                text += zaznam(kanal, 7, 0, 1000L * (k + 1) + kanal);
            }
        }
        return text;
    }
};

TEST_F(Dekoder, PolaZaznamu) {
    const auto blok = dekoduj("\r\n01704560000012345\r\n");
    EXPECT_FALSE(blok.chybnaData);
    EXPECT_EQ(zaznamy_[0], (Zaznam{12345, 7, 0}));
    ASSERT_EQ(blok.prechody.size(), 1u);
    EXPECT_EQ(blok.prechody[0], (Prechod{1, {12345, 7, 0}}));

    // Blanks may pad a number on either side, and the x in a one-digit field reads as 0.
    dekoduj("\r\n 5x3   0000000000\r\n3 23      0000077\r\n");
    EXPECT_EQ(zaznamy_[4], (Zaznam{1, 0, 3}));  // a time of 0 is stored as 1
    EXPECT_EQ(zaznamy_[2], (Zaznam{77, 2, 3}));
}

TEST_F(Dekoder, BlokZacinajiciUprostredZaznamu) {
    // Byte 5 leaves 12 bytes of record 1 before its CR LF; they are cut and the kept text starts
    // at that CR LF. Channels 2 to 32, then channel 1 of the next cycle, give 32 passings; the 14
    // bytes left are an unfinished record.
    const std::string blok = proud(2).substr(5, DELKA_CTENI);
    const auto vysledek = dekoduj(blok);
    EXPECT_EQ(prijataData_, blok.substr(12));
    EXPECT_EQ(vysledek.prechody.size(), 32u);
    EXPECT_EQ(zaznamy_[1].CasPruchodu, 1002);
    EXPECT_EQ(zaznamy_[31].CasPruchodu, 1032);
    EXPECT_EQ(vysledek.prechody.back(), (Prechod{1, {2001, 7, 0}}));
}

TEST_F(Dekoder, BlokZacinajiciPresneZaznamem) {
    const std::string blok = proud(2).substr(0, DELKA_CTENI);  // 33 records and 9 bytes
    const auto vysledek = dekoduj(blok);
    ASSERT_EQ(vysledek.prechody.size(), 32u);
    EXPECT_EQ(vysledek.prechody.front().kanal, 2);
    EXPECT_EQ(zaznamy_[0].CasPruchodu, 2001);  // the first record is dropped, the 34th cut
    EXPECT_EQ(zaznamy_[1].CasPruchodu, 1002);
}

TEST_F(Dekoder, ChybnyKanalPredAZaHranici608) {
    for (const char* kanal : {"00", "33", "AB"}) {
        // Record 32 opens with the CR LF at 19 * 31 = 589 and is decoded; record 33 opens at 608
        // and is not, so its bad channel goes unnoticed.
        for (const int poradi : {32, 33}) {  // the CR LF of record k stands at 19 k
            zaznamy_ = {};
            std::string blok = "\r\n";
            for (int k = 1; k <= 33; ++k) {
                std::string z = zaznam(k == 33 ? 1 : k, 7, 0, 500 + k);
                if (k == poradi) {
                    z.replace(0, 2, kanal);
                }
                blok += z;
            }
            const auto vysledek = dekoduj(blok);
            EXPECT_EQ(vysledek.chybnaData, poradi == 32) << kanal << " " << poradi;
            EXPECT_EQ(zaznamy_[30].CasPruchodu, 531);  // records before it stay stored
            EXPECT_EQ(zaznamy_[0].CasPruchodu, 501);   // the 33rd record is never taken
            EXPECT_EQ(zaznamy_[31].CasPruchodu, poradi == 33 ? 532 : 0);
        }
    }
}

TEST_F(Dekoder, NulovyBajtUkonciText) {
    std::string blok = "\r\n" + zaznam(1, 7, 0, 100) + zaznam(2, 7, 0, 200);
    // The first "02" is the second record's channel, so the text ends right after the first
    // record's CR LF.
    blok[blok.find("02")] = '\0';
    const auto vysledek = dekoduj(blok);
    EXPECT_EQ(vysledek.prechody.size(), 1u);
    EXPECT_EQ(zaznamy_[1].CasPruchodu, 0);
    EXPECT_EQ(prijataData_.find('\0'), std::string::npos);
}

TEST_F(Dekoder, KanalDvakratVBloku) {
    // Only a time that differs from the stored one makes a passing: 1000 repeats it, 2000 and 3000
    // change it, the last 3000 repeats again.
    zaznamy_[2].CasPruchodu = 1000;
    const auto vysledek = dekoduj("\r\n" + zaznam(3, 7, 0, 1000) + zaznam(3, 6, 3, 2000) +
                                  zaznam(3, 5, 0, 3000) + zaznam(3, 5, 0, 3000));
    EXPECT_EQ(zaznamy_[2], (Zaznam{3000, 5, 0}));
    ASSERT_EQ(vysledek.prechody.size(), 2u);
    EXPECT_EQ(vysledek.prechody[0], (Prechod{3, {2000, 6, 3}}));
    EXPECT_EQ(vysledek.prechody[1], (Prechod{3, {3000, 5, 0}}));
}

// A time field of 0 is told apart from a real time of 1, which is stored the same way.
TEST_F(Dekoder, NulovyCasOdlisenOdCasuJedna) {
    zaznamy_[0].CasPruchodu = 52000;
    zaznamy_[1].CasPruchodu = 52000;
    const auto vysledek =
        dekoduj("\r\n" + zaznam(1, 7, 0, 0) + zaznam(2, 7, 0, 1) + zaznam(1, 7, 0, 0));
    ASSERT_EQ(vysledek.prechody.size(), 2u);
    EXPECT_EQ(vysledek.prechody[0], (Prechod{1, {1, 7, 0}, true}));
    EXPECT_EQ(vysledek.prechody[1], (Prechod{2, {1, 7, 0}, false}));
}

TEST_F(Dekoder, PrazdnyAKratkyBlok) {
    // Two CR LF pairs in a row enclose a complete record without a channel, which is bad data; the
    // other blocks merely hold no complete record.
    for (const std::string_view blok :
         {std::string_view{}, std::string_view{"0170000"}, std::string_view{"\r\n"},
          std::string_view{"\r\n01"}, std::string_view{"\r\n\r\n"}}) {
        zaznamy_ = {};
        const auto vysledek = dekoduj(blok);
        EXPECT_TRUE(vysledek.prechody.empty());
        EXPECT_EQ(zaznamy_, (std::array<Zaznam, POCET_KANALU>{}));
        EXPECT_EQ(vysledek.chybnaData, blok == "\r\n\r\n");
    }
    // With no CR LF to cut at, the whole block is kept, replacing the text of the previous call.
    dekoduj("0170000");
    EXPECT_EQ(prijataData_, "0170000");
}

}  // namespace
}  // namespace vorlenta
