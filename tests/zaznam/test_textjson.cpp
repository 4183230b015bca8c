// The one JSON writer of the program: bytes that are not UTF-8 become U+FFFD wherever they are
// (a value, a key, a cut-off sequence), valid text stays as it is, and nothing throws.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "textjson.h"

using namespace vorlenta;

namespace {

struct PripadTextu {
    const char* nazev;
    std::string text;
    std::string zapsano;
};

const std::string NAHRADA = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

TEST(TextJson, NahradiNeplatneBajty) {
    const std::vector<PripadTextu> tabulka = {
        {"valid Czech", "Šárka Žlutá", "Šárka Žlutá"},
        {"a Windows-1250 byte", "Ad\x9am", "Ad" + NAHRADA + "m"},
        {"a lone continuation byte", "\x80x", NAHRADA + "x"},
        {"a sequence cut at the end", "Eva \xC4", "Eva " + NAHRADA},
        {"an overlong slash", "\xC0\xAF", NAHRADA + NAHRADA},
    };
    for (const PripadTextu& p : tabulka) {
        SCOPED_TRACE(p.nazev);
        const nlohmann::ordered_json hodnota = {{"jmeno", p.text}};
        EXPECT_EQ(textJson(hodnota), R"({"jmeno":")" + p.zapsano + R"("})");
        const nlohmann::json klic = {{p.text, 1}};
        EXPECT_EQ(textJson(klic, 2), "{\n  \"" + p.zapsano + "\": 1\n}");
    }
}
