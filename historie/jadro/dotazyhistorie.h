#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorlenta {

class Databaze;

// What the history window and the exports read. Every query throws ChybaHistorie when the file
// cannot be read.

// One line of the list of races.
struct PolozkaSeznamu {
    std::int64_t id = 0;
    std::string zacatek{};  // "2026-12-15 09:30:12"; empty when unknown
    std::string typ{};
    std::string zavodnici{};  // the names by channel, joined by ", "
    std::int32_t pocetKol = 0;
    std::string vitez{};                         // empty while nobody is first
    std::optional<std::int32_t> nejlepsiKolo{};  // ms
    std::string nejlepsiJmeno{};
    std::int32_t delkaDrahy = 0;
    std::int32_t meritko = 0;
};

// The races, newest first; with a racer's name only the races they drove.
std::vector<PolozkaSeznamu> seznamZavodu(Databaze& databaze, const std::string& zavodnik = {});

// Every racer's name in the history, in byte order.
std::vector<std::string> jmenaZavodniku(Databaze& databaze);

struct ZavodHistorie {
    std::int64_t id = 0;
    std::string zaznam{};
    std::int32_t cisloZavodu = 0;
    std::string zacatek{};
    std::string typ{};
    std::int32_t pocetKol = 0;
    std::int32_t delkaDrahy = 0;
    std::int32_t meritko = 0;
    std::int64_t casZavodu = 0;
    bool uzavren = false;
};

struct VysledekZavodnika {
    std::int32_t kanal = 0;
    std::string jmeno{};
    std::optional<std::int32_t> poradi{};
    std::int32_t kola = 0;
    std::optional<std::int32_t> nejlepsiKolo{};
    std::optional<std::int32_t> maxRychlost{};
    std::optional<std::int64_t> celkovyCas{};
    std::string ztrata{};
    bool diskvalifikovan = false;
    bool vCili = false;
    bool opraven = false;
};

struct KoloHistorie {
    std::int32_t kanal = 0;
    std::string jmeno{};
    std::int32_t kolo = 0;
    std::optional<std::int32_t> cas{};
    std::optional<std::int32_t> rychlost{};
    std::int32_t poradi = 0;
    std::string ztrata{};
    std::int64_t odStartu = 0;
};

struct UdalostHistorie {
    std::int64_t odStartu = 0;
    std::optional<std::int32_t> kanal{};
    std::string druh{};
    std::optional<std::int32_t> pocet{};
};

// A race with everything the history holds of it: results by position (the placed racers
// first, then by channel), laps in the order they were counted, events in time order.
struct DetailZavodu {
    ZavodHistorie zavod{};
    std::vector<VysledekZavodnika> vysledky{};
    std::vector<KoloHistorie> kola{};
    std::vector<UdalostHistorie> udalosti{};
};

std::optional<DetailZavodu> detailZavodu(Databaze& databaze, std::int64_t id);

// The best lap ever driven on a track of this length (any scale).
struct RekordDrahy {
    std::int32_t cas = 0;
    std::string jmeno{};
    std::string zacatek{};  // of the race it was driven in
};
std::optional<RekordDrahy> rekordDrahy(Databaze& databaze, std::int32_t delkaDrahy);

// A racer's page: their races, and for every track length and scale they drove their best lap
// and their average lap (of the laps with a known time).
struct DrahaZavodnika {
    std::int32_t delkaDrahy = 0;
    std::int32_t meritko = 0;
    std::int32_t zavodu = 0;
    std::optional<std::int32_t> nejlepsiKolo{};
    std::optional<std::int32_t> prumerneKolo{};
};
struct StrankaZavodnika {
    std::string jmeno{};
    std::int32_t zavodu = 0;
    std::int32_t vitezstvi = 0;
    std::vector<DrahaZavodnika> drahy{};
};
StrankaZavodnika strankaZavodnika(Databaze& databaze, const std::string& jmeno);

}  // namespace vorlenta
