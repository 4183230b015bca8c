/*
 * Pins down the conversions between numbers and text, mostly as tables of input and expected
 * output. Times in milliseconds are written as minutes, seconds and thousandths and read back
 * strictly, while plain integers are read leniently. The edges of the 32-bit range appear
 * throughout.
 */
#include <gtest/gtest.h>

#include <limits>

#include "prevody.h"

namespace vorlenta {
namespace {

TEST(Prevody, CasNaText) {
    // Minutes never roll over into hours. For a negative time each part keeps its own sign, and
    // zero padding goes before the sign, so -5 ends in 0-5.
    const std::pair<std::int32_t, const char*> pripady[] = {
        {0, "0:00:000"},
        {5, "0:00:005"},
        {59999, "0:59:999"},
        {60000, "1:00:000"},
        {61234, "1:01:234"},
        {3723456, "62:03:456"},
        {-61234, "-1:-1:-234"},
        {-5, "0:00:0-5"},
        {std::numeric_limits<std::int32_t>::max(), "35791:23:647"},
        {std::numeric_limits<std::int32_t>::min(), "-35791:-23:-648"},
    };
    for (const auto& [ms, text] : pripady) {
        EXPECT_EQ(CasNaText(ms), text) << ms;
    }
}

// A count down reads 0:00 only when nothing is left.
TEST(Prevody, CasNaMinuty) {
    // Part of a second counts as a whole one: 299001 ms is 299.001 s, shown as 300 s or 5:00,
    // while 299000 gives 4:59.
    const std::pair<std::int64_t, const char*> pripady[] = {
        {300000, "5:00"}, {299001, "5:00"}, {299000, "4:59"}, {59000, "0:59"},
        {1, "0:01"},      {0, "0:00"},      {-5, "0:00"},     {6000000, "100:00"},
    };
    for (const auto& [ms, text] : pripady) {
        EXPECT_EQ(CasNaMinuty(ms), text) << ms;
    }
}

// The table's own texts back to numbers; everything CasNaText never writes for a time of 0 or
// more is no time.
TEST(Prevody, TextNaCas) {
    for (const std::int32_t ms :
         {0, 5, 59999, 60000, 61234, 3723456, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(TextNaCas(CasNaText(ms)), ms) << ms;
    }
    // Seconds need two digits below 60 and thousandths need three; 35791:23:648 is one millisecond
    // above the 32-bit maximum.
    for (const char* text :
         {"...", "", "0:00:0-5", "-1:-1:-234", "1:60:000", "1:1:000", "1:01:00", ":01:000",
          "35791:23:648", "99999999999:00:000", "1:01:234x", "a:01:234"}) {
        EXPECT_EQ(TextNaCas(text), std::nullopt) << text;
    }
}

TEST(Prevody, TextNaCisloPodleAtoi) {
    // Leading whitespace and one sign are accepted, reading stops at the first non-digit, no
    // digits give 0, and values out of range stop at the nearest limit.
    const std::pair<const char*, std::int32_t> pripady[] = {
        {"12", 12},
        {"  -1", -1},
        {"+7x", 7},
        {"( )", 0},
        {"!", 0},
        {"GO", 0},
        {"...", 0},
        {"", 0},
        {"05", 5},
        {" 5", 5},
        {"5 ", 5},
        {"\t\n42", 42},
        {"- 3", 0},
        {"0000012345", 12345},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-99999999999999999999", -2147483647 - 1},
        {"99999999999999999999999", 2147483647},
    };
    for (const auto& [text, cislo] : pripady) {
        EXPECT_EQ(TextNaCislo(text), cislo) << text;
    }
}

TEST(Prevody, CisloNaTextASaturace) {
    EXPECT_EQ(CisloNaText(-1), "-1");
    EXPECT_EQ(CisloNaText(460), "460");
    EXPECT_EQ(saturuj32(std::int64_t{1} << 40), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(saturuj32(-1e300), std::numeric_limits<std::int32_t>::min());
    // In-range fractions are cut toward zero, not rounded.
    EXPECT_EQ(saturuj32(2303999.9), 2303999);
    EXPECT_EQ(saturuj32(-0.5), 0);
}

}  // namespace
}  // namespace vorlenta
