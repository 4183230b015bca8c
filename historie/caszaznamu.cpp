/*
 * Reads the time that a log's file name carries, writes it as readable text and moves such a text
 * by seconds. Both readers test the fixed separators, take the digit groups with cisla, have
 * okamzik check them as a calendar time and give the resulting count of seconds to text. A step
 * that fails yields an empty optional, which the public functions turn into an empty string.
 */
#include "caszaznamu.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace vorlenta {

namespace {

using namespace std::chrono;

// Digits of the text from `od`, `pocet` of them; none for anything else.
std::optional<int> cisla(std::string_view text, std::size_t od, std::size_t pocet) {
    // This bound lets the loop index the text without further tests.
    if (od + pocet > text.size()) {
        return std::nullopt;
    }
    int hodnota = 0;
    for (std::size_t i = od; i < od + pocet; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        hodnota = hodnota * 10 + (text[i] - '0');
    }
    return hodnota;
}

// The civil time as a count of seconds; the history keeps local time as the log names do, so
// it is counted as if it were UTC (no time zone is ever applied).
std::optional<sys_seconds> okamzik(int rok, int mesic, int den, int hodin, int minut, int sekund) {
    const year_month_day datum{year(rok), month(static_cast<unsigned>(mesic)),
                               day(static_cast<unsigned>(den))};
    // cisla yields no negative numbers, so the upper limits are enough for the clock; ok() refuses
    // dates such as 2026-02-30.
    if (!datum.ok() || hodin > 23 || minut > 59 || sekund > 59) {
        return std::nullopt;
    }
    return sys_days(datum) + hours(hodin) + minutes(minut) + seconds(sekund);
}

std::string text(sys_seconds cas) {
    // floor rounds down even before 1970, which keeps cas - den within 0 to 86399 seconds.
    const sys_days den = floor<days>(cas);
    const year_month_day datum(den);
    const hh_mm_ss<seconds> hodiny(cas - den);
    char vystup[32];
    std::snprintf(vystup, sizeof vystup, "%04d-%02u-%02u %02d:%02d:%02d",
                  static_cast<int>(datum.year()), static_cast<unsigned>(datum.month()),
                  static_cast<unsigned>(datum.day()), static_cast<int>(hodiny.hours().count()),
                  static_cast<int>(hodiny.minutes().count()),
                  static_cast<int>(hodiny.seconds().count()));
    return vystup;
}

}  // namespace

ZaznamHistorie zaznamHistorie(const std::string& cesta, std::int64_t tPrvni) {
    ZaznamHistorie zaznam;
    zaznam.nazev = std::filesystem::path(cesta).filename().string();
    zaznam.cas = casZNazvuZaznamu(zaznam.nazev);
    zaznam.tPrvni = tPrvni;
    return zaznam;
}

std::string casZNazvuZaznamu(std::string_view nazev) {
    // zavod-YYYY-MM-DD-HHMMSS
    constexpr std::string_view PREDPONA = "zavod-";
    // The length test comes before the separators are indexed. 23 is the prefix's 6 characters, 10
    // of the date, a dash and 6 of the time; whatever follows, such as "-2.jsonl", is ignored.
    if (!nazev.starts_with(PREDPONA) || nazev.size() < 23 || nazev[10] != '-' || nazev[13] != '-' ||
        nazev[16] != '-') {
        return {};
    }
    const auto r = cisla(nazev, 6, 4), m = cisla(nazev, 11, 2), d = cisla(nazev, 14, 2),
               h = cisla(nazev, 17, 2), n = cisla(nazev, 19, 2), s = cisla(nazev, 21, 2);
    if (!r || !m || !d || !h || !n || !s) {
        return {};
    }
    const auto cas = okamzik(*r, *m, *d, *h, *n, *s);
    return cas ? text(*cas) : std::string();
}

std::string posunCas(std::string_view cas, std::int64_t sekundy) {
    // Unlike a log name, the text must end with the seconds: exactly 19 characters.
    if (cas.size() != 19 || cas[4] != '-' || cas[7] != '-' || cas[10] != ' ' || cas[13] != ':' ||
        cas[16] != ':') {
        return {};
    }
    const auto r = cisla(cas, 0, 4), m = cisla(cas, 5, 2), d = cisla(cas, 8, 2),
               h = cisla(cas, 11, 2), n = cisla(cas, 14, 2), s = cisla(cas, 17, 2);
    if (!r || !m || !d || !h || !n || !s) {
        return {};
    }
    const auto zacatek = okamzik(*r, *m, *d, *h, *n, *s);
    // The sum is made on the count of seconds, so midnight, month and year carry over: "2026-12-31
    // 23:59:30" plus 45 gives "2027-01-01 00:00:15". Negative seconds go back.
    return zacatek ? text(*zacatek + seconds(sekundy)) : std::string();
}

}  // namespace vorlenta
