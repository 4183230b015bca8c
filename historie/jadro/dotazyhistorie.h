#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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

// A page of the list: the races after a given one (newest first), only one racer's if asked.
struct DotazSeznamu {
    std::optional<std::int64_t> zavodnik{};  // the roster's id
    // The page begins after this race of the list before (its start text and id); none: the
    // newest race first.
    std::optional<std::pair<std::string, std::int64_t>> po{};
    std::int32_t pocet = 200;
};

// The races of a page, newest first; the names are the roster's as they stand now.
std::vector<PolozkaSeznamu> seznamZavodu(Databaze& databaze, const DotazSeznamu& dotaz = {});
// How many races the list holds, or one racer drove.
std::int64_t pocetZavodu(Databaze& databaze, std::optional<std::int64_t> zavodnik = std::nullopt);

// A racer of the roster who has raced, as the list's filter offers them.
struct ZavodnikHistorie {
    std::int64_t id = 0;
    std::string jmeno{};
};
// Every racer with a race in the history, by name (merged entries stand for their racer).
std::vector<ZavodnikHistorie> zavodniciHistorie(Databaze& databaze);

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
    std::string jmeno{};  // the roster's name of the racer as it stands now
    std::optional<std::int32_t> poradi{};
    std::int32_t kola = 0;
    std::optional<std::int32_t> nejlepsiKolo{};
    std::optional<std::int32_t> maxRychlost{};
    std::optional<std::int64_t> celkovyCas{};
    std::string ztrata{};
    bool diskvalifikovan = false;
    bool vCili = false;
    bool opraven = false;
    std::int64_t zavodnik = 0;  // the roster's id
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
    // A penalty and taking it back: its kind ("cas", "kola", "varovani", "ulity_start"), its
    // number in the race and the reason given; none for the other events.
    std::optional<std::string> penalizace{};
    std::optional<std::int32_t> cislo{};
    std::optional<std::string> duvod{};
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

// The best lap ever driven on a track of this length (any scale), from the record the history
// keeps; of equal laps the one driven first.
struct RekordDrahy {
    std::int32_t cas = 0;
    std::string jmeno{};
    std::string zacatek{};  // of the race it was driven in
};
std::optional<RekordDrahy> rekordDrahy(Databaze& databaze, std::int32_t delkaDrahy);

// A racer's page: their races and wins, the names they raced under, and for every track length
// and scale they drove their best lap and their average lap (of the laps with a known time).
// From the figures the history keeps as it is written: as quick on a history of years.
struct DrahaZavodnika {
    std::int32_t delkaDrahy = 0;
    std::int32_t meritko = 0;
    std::int32_t zavodu = 0;
    std::optional<std::int32_t> nejlepsiKolo{};
    std::optional<std::int32_t> prumerneKolo{};
};
struct StrankaZavodnika {
    std::int64_t id = 0;
    std::string jmeno{};
    // Every name the racer raced under, the current one first when the racer raced under it.
    std::vector<std::string> jmena{};
    std::int32_t zavodu = 0;
    std::int32_t vitezstvi = 0;
    std::vector<DrahaZavodnika> drahy{};
};
StrankaZavodnika strankaZavodnika(Databaze& databaze, std::int64_t zavodnik);

}  // namespace vorlenta
