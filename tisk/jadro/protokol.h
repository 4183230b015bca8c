#pragma once

#include <string>
#include <variant>
#include <vector>

namespace vorlenta {

// A report as plain data: what it says, in order, without a word of how it is laid out. The
// painter (tisk/sluzba) lays it out on A4 pages with the club's header and page numbers; the
// same data would make any other output. Every text is UTF-8 and of any length: the painter
// wraps it, never cuts it.

enum class Zarovnani { vlevo, vpravo, naStred };

struct SloupecProtokolu {
    std::string nadpis{};
    Zarovnani zarovnani = Zarovnani::vlevo;
    double sirka = 1;  // the column's share of the table's width
};

struct TabulkaProtokolu {
    std::vector<SloupecProtokolu> sloupce{};
    std::vector<std::vector<std::string>> radky{};  // one text per column
    bool drobne = false;  // a wide table of figures (the laps): a smaller face
};

// A line of a chart: a racer's values over the laps (or rounds).
struct RadaGrafu {
    std::string nazev{};
    int kanal = 0;  // its colour: the lane's (1..8); 0: by its order
    std::vector<std::pair<double, double>> body{};
};

enum class OsaY {
    sekundy,  // lap times in seconds, low at the bottom
    poradi,   // positions: 1 at the top, whole numbers
    body,     // points: whole numbers, low at the bottom
};

struct Graf {
    std::string nadpis{};
    std::string popisX{};
    std::string popisY{};
    OsaY osaY = OsaY::sekundy;
    std::vector<RadaGrafu> rady{};
};

struct Nadpis {
    std::string text{};
};

struct Odstavec {
    std::string text{};
};

// Begins a new page (a racer's card after another's).
struct NovaStrana {};

using BlokProtokolu = std::variant<Nadpis, Odstavec, TabulkaProtokolu, Graf, NovaStrana>;

// A diploma: a page of its own.
struct Diplom {
    std::string nadpis{};  // "DIPLOM"
    std::string misto{};   // "1. místo"
    std::string jmeno{};
    std::string uvod{};     // "za umístění v soutěži"
    std::string udalost{};  // "Klubový večer"
    std::string datum{};    // "15. 1. 2027"
    std::string podpis{};   // a line under it, e.g. "Za klub: ..."
};

struct Protokol {
    std::string titul{};     // on the first page and in the document's title
    std::string podtitul{};  // the date, the track
    std::vector<BlokProtokolu> bloky{};
    std::vector<Diplom> diplomy{};  // diplomas only: one page each, no header
};

}  // namespace vorlenta
