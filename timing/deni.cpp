/*
 * Turns a race report into text in two ways: a one-line description with its values, and a short
 * code for the race's records. Both start from constant tables keyed by the enums, so each kind's
 * and each reason's texts stand in one place. popisDeni takes the kind's name and adds the fields
 * that its switch picks for that kind; kodDeni takes the code alone. Nothing here keeps state
 * between calls.
 */
#include "deni.h"

#include <array>

#include "tabulkatextu.h"

namespace vorlenta {
namespace {

// Every text of a report's kind, once: its name in the reports' description, and the name the
// race's records keep it under (empty where they keep it elsewhere or not at all).
struct TextyDeni {
    DruhDeni druh;
    std::string_view popis;
    std::string_view kod;
};

// The count must grow with the rows: too many rows do not compile, while a count without its row
// leaves a zeroed entry that reads as kolo with empty texts.
constexpr std::array<TextyDeni, 17> TEXTY_DENI{{
    {DruhDeni::kolo, "kolo", ""},
    {DruhDeni::prujezdBezKola, "bezKola", ""},
    {DruhDeni::radek, "radek", ""},
    {DruhDeni::cil, "cil", "cil"},
    {DruhDeni::vyjeti, "vyjeti", "vyjeti"},
    {DruhDeni::palivo, "palivo", "palivo"},
    {DruhDeni::diskvalifikace, "diskvalifikace", "diskvalifikace"},
    {DruhDeni::navrat, "navrat", "navrat"},
    {DruhDeni::ulityStart, "ulityStart", "ulity_start"},
    {DruhDeni::start, "start", ""},
    {DruhDeni::konecZavodu, "konec", "konec"},
    {DruhDeni::preruseni, "preruseni", "preruseni"},
    {DruhDeni::pokracovani, "pokracovani", "pokracovani"},
    {DruhDeni::opravaKola, "opravaKola", "oprava_kola"},
    // The history keeps penalties with their reasons once its schema has a place for them.
    {DruhDeni::penalizace, "penalizace", ""},
    {DruhDeni::zruseniPenalizace, "zruseniPenalizace", ""},
    {DruhDeni::odmitnuti, "odmitnuti", ""},
}};

// The same for why a crossing counted no lap; the records keep only a lap under the shortest.
struct TextyDuvodu {
    DuvodBezKola duvod;
    std::string_view popis;
    std::string_view kod;
};

constexpr std::array<TextyDuvodu, 8> TEXTY_DUVODU{{
    {DuvodBezKola::zadny, "zadny", ""},
    {DuvodBezKola::synchronizace, "synchronizace", ""},
    {DuvodBezKola::startovniPrujezd, "startovniPrujezd", ""},
    {DuvodBezKola::vCili, "vCili", ""},
    {DuvodBezKola::diskvalifikovan, "diskvalifikovan", ""},
    {DuvodBezKola::restartJednotky, "restartJednotky", ""},
    {DuvodBezKola::prerusenZavod, "prerusenZavod", ""},
    {DuvodBezKola::kratkeKolo, "kratkeKolo", "kratke_kolo"},
}};

const TextyDeni& textyDeni(DruhDeni druh) {
    return radekTabulky(TEXTY_DENI, &TextyDeni::druh, druh);
}

const TextyDuvodu& textyDuvodu(DuvodBezKola duvod) {
    return radekTabulky(TEXTY_DUVODU, &TextyDuvodu::duvod, duvod);
}

// The unit follows even when the value is unknown: 4500 with "ms" gives "4500ms", no value gives
// "...ms".
std::string volitelne(const std::optional<std::int32_t>& hodnota, const char* jednotka) {
    return (hodnota ? std::to_string(*hodnota) : std::string("...")) + jednotka;
}

// Begins with a space because it is appended right after the channel. Lap 3 in 4500 ms at 512
// km/h, position 1 and an empty gap, gives ` #3 4500ms 512km/h p1 ""`.
std::string popisKola(const Deni& d) {
    std::string text = " #" + std::to_string(d.kolo) + " " + volitelne(d.casKola, "ms") + " " +
                       volitelne(d.rychlost, "km/h") + " p" + std::to_string(d.poradi) + " \"" +
                       d.ztrata + "\"";
    if (d.nejlepsiZavodnika) {
        text += " +osobni";
    }
    if (d.nejlepsiZavodu) {
        text += " +zavod";
    }
    return text;
}

std::string popisPenalizace(const Deni& d) {
    return " #" + std::to_string(d.cislo) + " " + std::string(kodPenalizace(d.druhPenalizace)) +
           " " + std::to_string(d.pocet) + " \"" + d.text + "\"";
}

}  // namespace

std::string popisDeni(const Deni& d) {
    std::string text(textyDeni(d.druh).popis);
    // Rows count from 0 and channels from 1, so row 2 reads " k3". A report on the whole race has
    // row -1, which would read " k0"; the cases that can carry it must leave this out.
    const std::string kanal = " k" + std::to_string(d.radek + 1);
    switch (d.druh) {
        case DruhDeni::kolo:
            return text + kanal + popisKola(d);
        case DruhDeni::prujezdBezKola:
            return text + kanal + " " + std::string(textyDuvodu(d.duvod).popis);
        case DruhDeni::cil:
            return text + kanal + " #" + std::to_string(d.kolo);
        case DruhDeni::vyjeti:
        case DruhDeni::palivo:
        // The count keeps its sign: a lap taken from row 2 reads "opravaKola k3 -1".
        case DruhDeni::opravaKola:
            return text + kanal + " " + std::to_string(d.pocet);
        case DruhDeni::penalizace:
        case DruhDeni::zruseniPenalizace:
            return text + kanal + popisPenalizace(d);
        case DruhDeni::odmitnuti:
            // A refusal may concern no single racer; a negative row then drops the channel.
            return text + (d.radek >= 0 ? kanal : std::string()) + " \"" + d.text + "\"";
        case DruhDeni::radek:
        case DruhDeni::diskvalifikace:
        case DruhDeni::navrat:
        case DruhDeni::ulityStart:
            return text + kanal;
        case DruhDeni::start:
        case DruhDeni::konecZavodu:
        case DruhDeni::preruseni:
        case DruhDeni::pokracovani:
            break;
    }
    return text;
}

// A crossing without a lap is coded by its reason, so kratkeKolo gives "kratke_kolo" and the other
// reasons give an empty code. The view points at a string literal and stays valid after the report
// is gone.
std::string_view kodDeni(const Deni& deni) {
    return deni.druh == DruhDeni::prujezdBezKola ? textyDuvodu(deni.duvod).kod
                                                 : textyDeni(deni.druh).kod;
}

}  // namespace vorlenta
