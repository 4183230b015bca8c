#include "caszaznamu.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace vorlenta {

namespace {

using namespace std::chrono;

// The civil time as a count of seconds; the history keeps local time as the log names do, so
// it is counted as if it were UTC (no time zone is ever applied).
std::optional<sys_seconds> okamzik(int rok, int mesic, int den, int hodin, int minut, int sekund) {
    const year_month_day datum{year(rok), month(static_cast<unsigned>(mesic)),
                               day(static_cast<unsigned>(den))};
    if (!datum.ok() || hodin > 23 || minut > 59 || sekund > 59) {
        return std::nullopt;
    }
    return sys_days(datum) + hours(hodin) + minutes(minut) + seconds(sekund);
}

// A time written as the pattern shows it: Y, M, D, h, m and s stand for the digits of year,
// month, day, hours, minutes and seconds, every other character for itself. The text may go on
// after the pattern.
std::optional<sys_seconds> precti(std::string_view zapis, std::string_view vzor) {
    if (zapis.size() < vzor.size()) {
        return std::nullopt;
    }
    constexpr std::string_view CASTI = "YMDhms";
    std::array<int, 6> hodnoty{};
    for (std::size_t i = 0; i < vzor.size(); ++i) {
        const std::size_t cast = CASTI.find(vzor[i]);
        if (cast == std::string_view::npos) {
            if (zapis[i] != vzor[i]) {
                return std::nullopt;
            }
        } else if (zapis[i] >= '0' && zapis[i] <= '9') {
            hodnoty[cast] = hodnoty[cast] * 10 + (zapis[i] - '0');
        } else {
            return std::nullopt;
        }
    }
    return okamzik(hodnoty[0], hodnoty[1], hodnoty[2], hodnoty[3], hodnoty[4], hodnoty[5]);
}

std::string text(sys_seconds cas) {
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
    const auto cas = precti(nazev, "zavod-YYYY-MM-DD-hhmmss");
    return cas ? text(*cas) : std::string();
}

std::string posunCas(std::string_view cas, std::int64_t sekundy) {
    const auto zacatek = precti(cas, "YYYY-MM-DD hh:mm:ss");
    return zacatek ? text(*zacatek + seconds(sekundy)) : std::string();
}

}  // namespace vorlenta
