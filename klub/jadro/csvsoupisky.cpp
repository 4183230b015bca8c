/*
 * Turns a spreadsheet's CSV bytes into racers, and racers back into such a text. Reading goes in
 * layers: ctiCsv decodes the bytes, finds the separator and splits rows into fields, then
 * zavodniciZCsv takes the first row as column names and lays each later row into a racer. A bad
 * value or a nameless row doesn't stop the reading; it becomes a Czech message beside the racers
 * that were read. The words and the apostrophe guard used in writing are the ones reading
 * understands, so the two directions have to change together.
 */
#include "csvsoupisky.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "kodovani.h"

namespace vorlenta {

namespace {

// The separator the header row uses most outside quotes.
char oddelovac(std::string_view text) {
    std::map<char, int> pocty{{',', 0}, {';', 0}, {'\t', 0}};
    bool vUvozovkach = false;
    for (const char znak : text) {
        // A doubled quote flips the state twice and so leaves it as it was, which is why it needs
        // no case of its own here.
        if (znak == '"') {
            vUvozovkach = !vUvozovkach;
        } else if (!vUvozovkach && (znak == '\n' || znak == '\r')) {
            // Counting stops at the first line end outside quotes, so commas in later notes or
            // names can't outvote the header's separator.
            break;
        } else if (!vUvozovkach && pocty.contains(znak)) {
            ++pocty[znak];
        }
    }
    // Only a strictly greater count replaces the comma, so a header of a single column, with all
    // counts at zero, still gets one. In `jmeno;tym;rod` the semicolon wins with 2 against 0.
    char nejcastejsi = ',';
    for (const auto& [znak, pocet] : pocty) {
        if (pocet > pocty[nejcastejsi]) {
            nejcastejsi = znak;
        }
    }
    return nejcastejsi;
}

// A field a spreadsheet would take for a formula.
bool jakoVzorec(std::string_view pole) {
    return !pole.empty() && std::string_view("=+-@").find(pole.front()) != std::string_view::npos;
}

// "Jméno" -> "jmeno": the header's names without case and accents.
std::string klicSloupce(std::string_view nazev) {
    // These letters take two bytes each in UTF-8, so they are compared as prefixes and the index
    // then moves past the whole letter.
    static const std::array<std::pair<std::string_view, char>, 22> AKCENTY{{
        {"á", 'a'}, {"é", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'},
        {"ů", 'u'}, {"ý", 'y'}, {"ž", 'z'}, {"š", 's'}, {"č", 'c'}, {"ř", 'r'},
        {"ň", 'n'}, {"ť", 't'}, {"ď", 'd'}, {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'},
        {"Ý", 'y'}, {"Ž", 'z'}, {"Š", 's'}, {"Č", 'c'},
    }};
    std::string klic;
    for (std::size_t i = 0; i < nazev.size();) {
        bool nahrazen = false;
        for (const auto& [akcent, znak] : AKCENTY) {
            if (nazev.substr(i).starts_with(akcent)) {
                klic += znak;
                i += akcent.size();
                nahrazen = true;
                break;
            }
        }
        if (!nahrazen) {
            const char znak = nazev[i++];
            // Spaces are dropped wherever they stand, so " Jméno " gives "jmeno" as well.
            if (znak != ' ') {
                klic += (znak >= 'A' && znak <= 'Z') ? static_cast<char>(znak - 'A' + 'a') : znak;
            }
        }
    }
    return klic;
}

// An empty field is a valid answer, a gender not stated; no value at all means text that wasn't
// understood. Going through klicSloupce lets "Muž", "MUZ" and "muž" all match "muz".
std::optional<RodZavodnika> rod(std::string_view text) {
    const std::string klic = klicSloupce(text);
    if (klic == "muz" || klic == "m" || klic == "muzsky") {
        return RodZavodnika::muzsky;
    }
    if (klic == "zena" || klic == "z" || klic == "zensky") {
        return RodZavodnika::zensky;
    }
    return klic.empty() ? std::optional(RodZavodnika::neuveden) : std::nullopt;
}

std::string bezApostrofu(std::string pole) {
    // The apostrophe goes only when a formula character follows it, so a name that merely starts
    // with an apostrophe keeps it.
    if (pole.size() > 1 && pole.front() == '\'' && jakoVzorec(std::string_view(pole).substr(1))) {
        pole.erase(0, 1);
    }
    return pole;
}

// One row's field into the racer; false for a value the column cannot take.
bool nastavPole(ZavodnikKlubu& z, const std::string& sloupec, const std::string& hodnota) {
    // The table points into this one racer, so it is built anew for each call and can't be static
    // like the accents.
    const std::array<std::pair<std::string_view, std::string*>, 6> texty{{
        {"jmeno", &z.jmeno},
        {"zkratka", &z.zkratka},
        {"vyslovnost", &z.vyslovnost},
        {"tym", &z.tym},
        {"barva", &z.barva},
        {"poznamka", &z.poznamka},
    }};
    for (const auto& [nazev, pole] : texty) {
        if (sloupec == nazev) {
            *pole = hodnota;
            return true;
        }
    }
    if (sloupec == "rod") {
        const auto r = rod(hodnota);
        // An unknown word leaves the gender unstated and returns false; the caller reports it but
        // still keeps the racer.
        z.rod = r.value_or(RodZavodnika::neuveden);
        return r.has_value();
    }
    if (sloupec == "aktivni") {
        const std::string klic = klicSloupce(hodnota);
        // Only these three words make a racer inactive; any other text, an empty field included,
        // means active.
        z.aktivni = !(klic == "ne" || klic == "0" || klic == "archivovan");
    }
    // A column with an unknown name counts as taken, so extra columns in a spreadsheet cause no
    // messages.
    return true;
}

std::string uvozeno(const std::string& pole) {
    // The guard goes inside the quotes: `=1+1` is written as `"'=1+1"`. An inner quote is then
    // doubled, so `a"b` becomes `"a""b"`.
    std::string text = jakoVzorec(pole) ? "'" + pole : pole;
    std::string vysledek = "\"";
    for (const char znak : text) {
        vysledek += znak;
        if (znak == '"') {
            vysledek += '"';
        }
    }
    return vysledek + '"';
}

// The accented words come back through rod() to the same values, and the empty text comes back as
// not stated.
std::string_view textRodu(RodZavodnika r) {
    switch (r) {
        case RodZavodnika::muzsky:
            return "muž";
        case RodZavodnika::zensky:
            return "žena";
        case RodZavodnika::neuveden:
            break;
    }
    return "";
}

}  // namespace

// RFC 4180 as spreadsheets write it: a quoted field may hold separators, line ends and doubled
// quotes; a line end is CR LF or LF; blank lines are skipped.
std::vector<std::vector<std::string>> ctiCsv(std::string_view bajty) {
    // Decoding comes before splitting, so that the separator search and the column names work on
    // UTF-8 whatever the file was in.
    const std::string text = textZeSouboru(bajty);
    const char mezi = oddelovac(text);
    std::vector<std::vector<std::string>> radky;
    std::vector<std::string> radek;
    std::string pole;
    bool vUvozovkach = false;
    // Remembers that the line had a quote or a separator. Without it a line holding just `""`
    // would look blank and be skipped instead of giving one empty field.
    bool obsah = false;
    // Closes the field and the row and leaves both empty for the next line; on a blank line it
    // adds nothing.
    const auto konecRadku = [&] {
        if (obsah || !pole.empty() || !radek.empty()) {
            radek.push_back(std::exchange(pole, {}));
            radky.push_back(std::exchange(radek, {}));
        }
        obsah = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char znak = text[i];
        if (vUvozovkach) {
            // The pair has to be tested before the single quote, which would otherwise end the
            // field. `"a""b";c` gives the fields `a"b` and `c`.
            if (znak == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                pole += '"';
                ++i;
            } else if (znak == '"') {
                vUvozovkach = false;
            } else {
                pole += znak;
            }
        } else if (znak == '"') {
            // A quote opens a quoted part even in the middle of a field, so `ab"c;d"` is the one
            // field `abc;d`.
            vUvozovkach = true;
            obsah = true;
        } else if (znak == mezi) {
            radek.push_back(std::exchange(pole, {}));
            obsah = true;
        } else if (znak == '\n') {
            // CR outside quotes is dropped below, so LF alone ends a row and CR LF gives no second
            // one. Inside quotes both characters stay in the field.
            konecRadku();
        } else if (znak != '\r') {
            pole += znak;
        }
    }
    // Takes the last row of a file that doesn't end with a line end; after a final LF it has
    // nothing to add.
    konecRadku();
    return radky;
}

RadkyCsv zavodniciZCsv(std::string_view bajty) {
    RadkyCsv vysledek;
    const auto radky = ctiCsv(bajty);
    if (radky.empty()) {
        vysledek.chyby.push_back("Soubor neobsahuje žádný řádek.");
        return vysledek;
    }
    for (const std::string& nazev : radky.front()) {
        vysledek.sloupce.push_back(klicSloupce(nazev));
    }
    // Without this column no row could name its racer, so one message replaces a complaint about
    // every row.
    if (std::find(vysledek.sloupce.begin(), vysledek.sloupce.end(), "jmeno") ==
        vysledek.sloupce.end()) {
        vysledek.chyby.push_back("V záhlaví chybí sloupec \"jmeno\".");
        return vysledek;
    }
    for (std::size_t i = 1; i < radky.size(); ++i) {
        ZavodnikKlubu z;
        // A row shorter than the header leaves the remaining fields at their defaults, and fields
        // beyond the header are ignored.
        for (std::size_t s = 0; s < vysledek.sloupce.size() && s < radky[i].size(); ++s) {
            if (!nastavPole(z, vysledek.sloupce[s], bezApostrofu(radky[i][s]))) {
                // The header is row 1, so the first racer, at index 1, is reported as row 2.
                vysledek.chyby.push_back("Řádek " + std::to_string(i + 1) + ": rod \"" +
                                         radky[i][s] + "\" není \"muž\" ani \"žena\".");
            }
        }
        if (z.jmeno.find_first_not_of(' ') == std::string::npos) {
            vysledek.chyby.push_back("Řádek " + std::to_string(i + 1) + " nemá jméno.");
            continue;
        }
        vysledek.zavodnici.push_back(std::move(z));
    }
    return vysledek;
}

std::string csvZavodniku(const std::vector<ZavodnikKlubu>& zavodnici) {
    std::string text = "\xef\xbb\xbf";
    text +=
        "\"jmeno\";\"zkratka\";\"vyslovnost\";\"rod\";\"tym\";\"barva\";\"poznamka\";"
        "\"aktivni\"\r\n";
    for (const ZavodnikKlubu& z : zavodnici) {
        // The order has to match the header text above. Reading goes by column name, so a swap
        // here would put values into the wrong fields without an error.
        const std::array<std::string, 8> pole{
            z.jmeno, z.zkratka, z.vyslovnost, std::string(textRodu(z.rod)),
            z.tym,   z.barva,   z.poznamka,   z.aktivni ? "ano" : "ne"};
        for (std::size_t i = 0; i < pole.size(); ++i) {
            text += (i > 0 ? ";" : "") + uvozeno(pole[i]);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace vorlenta
