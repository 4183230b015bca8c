/*
 * Translates formats through two tables: the codes are looked up in both directions, the names for
 * users only from format to text.
 */
#include "formatrozjizdek.h"

#include "kody.h"

namespace vorlenta {

namespace {

// A format without a row would come out of kod as the first one, najednou, so a new format needs a
// row in both tables and a higher count.
constexpr TabulkaKodu<FormatRozjizdek, 4> KODY{{{{FormatRozjizdek::najednou, "najednou"},
                                                 {FormatRozjizdek::rotace, "rotace"},
                                                 {FormatRozjizdek::podlePoradi, "podle-poradi"},
                                                 {FormatRozjizdek::finale, "finale"}}}};

constexpr TabulkaKodu<FormatRozjizdek, 4> NAZVY{
    {{{FormatRozjizdek::najednou, "Všichni najednou"},
      {FormatRozjizdek::rotace, "Rotace"},
      {FormatRozjizdek::podlePoradi, "Rozjížďky podle pořadí"},
      {FormatRozjizdek::finale, "Finále"}}}};

}  // namespace

std::string_view kodFormatu(FormatRozjizdek format) {
    return KODY.kod(format);
}

std::optional<FormatRozjizdek> formatZKodu(std::string_view kod) {
    return KODY.hodnota(kod);
}

std::string_view nazevFormatu(FormatRozjizdek format) {
    return NAZVY.kod(format);
}

}  // namespace vorlenta
