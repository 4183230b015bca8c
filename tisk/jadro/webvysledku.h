#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dotazyhistorie.h"
#include "kartazavodnika.h"
#include "protokol.h"

namespace vorlenta {

// The pages of the static results site as HTML5 texts in UTF-8, in the live page's look: no
// script, every link relative (the folder works offline and from any web host as it is), every
// text escaped. The file names: index.html, zavod-<id>.html, zavodnik-<id>.html, and the style
// sheet vysledky.css (STYL_WEBU).

inline constexpr const char* SOUBOR_STYLU_WEBU = "vysledky.css";

std::string souborZavodu(std::int64_t zavod);
std::string souborZavodnika(std::int64_t zavodnik);

// Text for HTML: & < > " ' as entities.
std::string html(std::string_view text);

// A link of the index to a page written by someone else (an evening, a season).
struct OdkazWebu {
    std::string soubor{};
    std::string nazev{};
    std::string podrobnosti{};
};

// A page of the site: its title, the club's name above it, its body.
std::string strankaWebu(const std::string& klub, const std::string& titul,
                        const std::string& podtitul, const std::string& obsah, bool naIndex);

// A race: the results as the board's rows, the record, every lap.
std::string htmlZavodu(const DetailZavodu& zavod, const std::optional<RekordDrahy>& rekord,
                       const std::string& klub);
// A racer: the figures, the best laps by track, the records and every race.
std::string htmlZavodnika(const StrankaZavodnika& stranka,
                          const std::vector<RekordZavodnika>& rekordy,
                          const std::vector<PolozkaSeznamu>& zavody, const std::string& klub);
// The index: the evenings and seasons given, every race (newest first) and every racer.
std::string htmlIndexu(const std::vector<OdkazWebu>& vecery, const std::vector<OdkazWebu>& serialy,
                       const std::vector<PolozkaSeznamu>& zavody,
                       const std::vector<ZavodnikHistorie>& zavodnici, const std::string& klub);
// A report's table as the site shows it: its left-aligned columns as text that wraps, the
// others as figures.
std::string htmlTabulky(const TabulkaProtokolu& tabulka);
// A report's headings, paragraphs and tables (its charts are the PDF's alone).
std::string htmlBloku(const std::vector<BlokProtokolu>& bloky);
// A list of links as the index lists races: a name, the details beneath.
std::string seznamOdkazu(const std::vector<OdkazWebu>& odkazy);

}  // namespace vorlenta
