#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "kodovani.h"

namespace vorlenta {
namespace {

// "Příliš žluťoučký kůň úpěl ďábelské ódy" holds every Czech letter with a diacritic.
const std::string kCesky = "Příliš žluťoučký kůň úpěl ďábelské ódy ŘŠČŽÝÁÍÉÚŮĎŤŇĚ";

TEST(Kodovani, CeskyTextProjdeTamAZpet) {
    const std::string cp = utf8NaCp1250(kCesky);
    EXPECT_EQ(cp.size(), 53u);                            // one byte per character
    EXPECT_EQ(static_cast<unsigned char>(cp[1]), 0xF8u);  // ř
    EXPECT_EQ(cp1250NaUtf8(cp), kCesky);
}

TEST(Kodovani, ZnakMimoKodovouStrankuJeOtaznik) {
    EXPECT_EQ(utf8NaCp1250("a€b"),
              "a\x80"
              "b");
    EXPECT_EQ(utf8NaCp1250("日本"), "??");
    EXPECT_EQ(utf8NaCp1250("x\xC3"), "x?");  // cut sequence
}

TEST(Kodovani, KazdyBajtProjdeTamAZpet) {
    std::string vsechny;
    for (int b = 1; b < 256; ++b) {
        vsechny += static_cast<char>(b);
    }
    EXPECT_EQ(utf8NaCp1250(cp1250NaUtf8(vsechny)), vsechny);
}

TEST(Kodovani, RozpoznaniUtf8) {
    struct Pripad {
        std::string bajty;
        bool utf8;
    };
    const Pripad pripady[] = {
        {"Zavodnik 1", false},             // plain ASCII: either reading is the same
        {"Z\xC3\xA1vodn\xC3\xADk", true},  // Závodník in UTF-8
        {"Z\xE1vodn\xEDk", false},         // Závodník in Windows-1250
        {"\xC0\x80", false},               // overlong
        {"\xED\xA0\x80", false},           // surrogate
        {"\xE2\x82", false},               // cut at the end
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(jeVicebajtoveUtf8(p.bajty), p.utf8) << p.bajty;
    }
    const std::pair<std::string, std::string> soubory[] = {
        {"Z\xE1vodn\xEDk", "Závodník"},
        {"Závodník", "Závodník"},
        {"\xEF\xBB\xBFZávodník", "Závodník"},  // the byte order mark of Windows editors
        {"\xEF\xBB\xBFMeritko=32", "Meritko=32"},
        {"\xEF\xBB\xBF", ""},
        {"x\xEF\xBB\xBF", "x\uFEFF"},  // only at the beginning it is a mark
    };
    for (const auto& [bajty, text] : soubory) {
        EXPECT_EQ(textZeSouboru(bajty), text) << bajty;
    }
}

}  // namespace
}  // namespace vorlenta
