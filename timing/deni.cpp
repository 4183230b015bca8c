/*
 * Turns a race report into one line of text. popisDeni picks a word for the kind of report and
 * appends the channel and the values that kind carries; lap reports and crossings without a lap
 * get their details from the helpers above it. Nothing is stored, so equal reports give equal
 * lines.
 */
#include "deni.h"

namespace vorlenta {
namespace {

const char* nazevDuvodu(DuvodBezKola duvod) {
    switch (duvod) {
        case DuvodBezKola::synchronizace:
            return "synchronizace";
        case DuvodBezKola::startovniPrujezd:
            return "startovniPrujezd";
        case DuvodBezKola::vCili:
            return "vCili";
        case DuvodBezKola::diskvalifikovan:
            return "diskvalifikovan";
        case DuvodBezKola::restartJednotky:
            return "restartJednotky";
        case DuvodBezKola::prerusenZavod:
            return "prerusenZavod";
        case DuvodBezKola::kratkeKolo:
            return "kratkeKolo";
        case DuvodBezKola::zadny:
            break;
    }
    return "zadny";
}

// The unit follows an unknown value too, as in "...ms". The parentheses matter: without them the
// unit would join the dots alone and a known value would lose it.
std::string volitelne(const std::optional<std::int32_t>& hodnota, const char* jednotka) {
    return (hodnota ? std::to_string(*hodnota) : std::string("...")) + jednotka;
}

// Row 0, lap 3, 4500 ms, 512 km/h and position 1 come out as: kolo k1 #3 4500ms 512km/h p1, then
// the gap in quotes.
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

}  // namespace

std::string popisDeni(const Deni& d) {
    // Rows count from 0, channels from 1. Reports about the whole race have row -1, which would
    // read k0, so their cases leave this part out.
    const std::string kanal = " k" + std::to_string(d.radek + 1);
    switch (d.druh) {
        case DruhDeni::kolo:
            return "kolo" + kanal + popisKola(d);
        case DruhDeni::prujezdBezKola:
            return "bezKola" + kanal + " " + nazevDuvodu(d.duvod);
        case DruhDeni::radek:
            return "radek" + kanal;
        case DruhDeni::cil:
            return "cil" + kanal + " #" + std::to_string(d.kolo);
        case DruhDeni::vyjeti:
            return "vyjeti" + kanal + " " + std::to_string(d.pocet);
        case DruhDeni::palivo:
            return "palivo" + kanal + " " + std::to_string(d.pocet);
        case DruhDeni::diskvalifikace:
            return "diskvalifikace" + kanal;
        case DruhDeni::navrat:
            return "navrat" + kanal;
        case DruhDeni::ulityStart:
            return "ulityStart" + kanal;
        case DruhDeni::start:
            return "start";
        case DruhDeni::konecZavodu:
            return "konec";
        case DruhDeni::preruseni:
            return "preruseni";
        case DruhDeni::pokracovani:
            return "pokracovani";
        case DruhDeni::opravaKola:
            return "opravaKola" + kanal + " " + std::to_string(d.pocet);
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "?";
}

}  // namespace vorlenta
