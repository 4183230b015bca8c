/*
 * Makes the pages of a club evening and reads evenings from a folder. webVecera works out the
 * evening's state, groups the heats run by round, makes a page for each heat and builds the
 * evening's page from the result, the program and each round's links and ranking. All the file
 * names grow from the one base passed in, so links and pages agree. veceryVeSlozce supplies
 * evenings and reports what it could not read instead of stopping.
 */
#include "webvecera.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "protokolvecera.h"
#include "souborvecera.h"
#include "stavvecera.h"
#include "textyprotokolu.h"

namespace vorlenta {

namespace {

// Letters and digits of ASCII as they are, anything else as one hyphen: a file name that any
// web host serves and any link reaches unescaped.
std::string bezpecne(const std::string& text) {
    // Works byte by byte. A letter outside ASCII takes several bytes in UTF-8, but a hyphen is
    // added only where none precedes it: "Příbor 1" gives "p-bor-1". Nothing is put before the
    // first letter or digit, so a text with no ASCII letter or digit comes out empty.
    std::string vysledek;
    for (const char c : text) {
        // std::isalnum is undefined for most negative values, which a plain char may hold.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80 && std::isalnum(u)) {
            vysledek += static_cast<char>(std::tolower(u));
        } else if (!vysledek.empty() && vysledek.back() != '-') {
            vysledek += '-';
        }
    }
    while (!vysledek.empty() && vysledek.back() == '-') {
        vysledek.pop_back();
    }
    return vysledek;
}

// The heat's winner and best lap, under its name in the evening's page.
std::string podrobnostiRozjizdky(const Vecer& vecer,
                                 const std::map<std::int64_t, std::string>& jmena,
                                 const VysledekRozjizdky& v) {
    std::string text;
    std::optional<std::int32_t> nejlepsi;
    for (const VysledekJezdce& j : v.jezdci) {
        if (j.poradi == 1) {
            text = "vítěz " + jmenoVeVeceru(vecer, jmena, j.ucastnik);
        }
        if (j.nejlepsiKolo && (!nejlepsi || *j.nejlepsiKolo < *nejlepsi)) {
            nejlepsi = j.nejlepsiKolo;
        }
    }
    if (nejlepsi) {
        // With no first place in the heat the text is still empty, and the separator is left out.
        text +=
            (text.empty() ? "" : " \u00b7 ") + std::string("nejlepší kolo ") + casKola(nejlepsi);
    }
    return text;
}

// odjeta points into the evening's own list, so the Vecer must stay alive and unchanged while this
// is in use.
struct RozjizdkaWebu {
    const OdjetaRozjizdka* odjeta = nullptr;
    std::size_t vRunde = 0;  // its index among its round's heats
    std::string soubor{};
};

// The heats run, round by round in running order, each with its page's name.
std::vector<std::vector<RozjizdkaWebu>> rozjizdkyRund(const Vecer& vecer,
                                                      const std::string& zaklad) {
    std::vector<std::vector<RozjizdkaWebu>> rundy(vecer.rundy.size());
    for (const OdjetaRozjizdka& o : vecer.odjete) {
        // A heat whose round the evening does not list is left out; indexing with it would run
        // past the vector.
        if (o.runda >= rundy.size()) {
            continue;
        }
        // The size before the insert is the heat's index. Indexes count from 0 and file names from
        // 1: the second heat of the first round ends in "-r1-2.html".
        const std::size_t h = rundy[o.runda].size();
        rundy[o.runda].push_back(
            {&o, h,
             zaklad + "-r" + std::to_string(o.runda + 1) + "-" + std::to_string(h + 1) + ".html"});
    }
    return rundy;
}

std::string stranaRozjizdky(const Vecer& vecer, const std::map<std::int64_t, std::string>& jmena,
                            const RozjizdkaWebu& r, const std::string& souborVecera,
                            const ZavodRozjizdky& zavod, const std::string& klub) {
    const OdjetaRozjizdka& o = *r.odjeta;
    std::string obsah =
        "<h2>Výsledky</h2>\n" + htmlTabulky(tabulkaRozjizdky(vecer, jmena, o.vysledek));
    // The lookup runs only if one was given and the heat names its log; calling an empty
    // std::function would throw. Without an id the link to the full race is left out.
    const std::optional<std::int64_t> id =
        zavod && !o.zaznam.empty() ? zavod(o.zaznam, o.cisloZavodu) : std::nullopt;
    if (id) {
        obsah += "<p><a href=\"" + souborZavodu(*id) +
                 "\">Celý závod: každé kolo, celkové časy a ztráty</a></p>\n";
    }
    obsah += "<p><a href=\"" + html(souborVecera) + "\">Zpět na večer " + html(vecer.nazev) +
             "</a></p>\n";
    return strankaWebu(klub, nazevRozjizdky(o.vysledek, r.vRunde) + " \u2013 " + vecer.nazev,
                       nadpisRundy(vecer, o.runda) + " \u00b7 " + denCesky(vecer.datum), obsah,
                       true);
}

}  // namespace

std::string zakladVecera(const Vecer& vecer) {
    std::string zaklad = "vecer";
    // A part that comes out empty is skipped together with its hyphen.
    for (const std::string& cast : {bezpecne(vecer.datum), bezpecne(vecer.klic)}) {
        if (!cast.empty()) {
            zaklad += "-" + cast;
        }
    }
    return zaklad;
}

WebVecera webVecera(const Vecer& vecer, const std::string& zaklad,
                    const std::map<std::int64_t, std::string>& jmena, const ZavodRozjizdky& zavod,
                    const std::string& klub) {
    const StavVecera stav = stavVecera(vecer, odjeteRund(vecer));
    const std::string soubor = zaklad + ".html";
    WebVecera web;
    web.odkaz = {soubor, vecer.nazev, podtitulVecera(vecer)};
    std::string obsah;
    if (!stav.vysledek.empty()) {
        obsah += "<h2>" + html(nadpisVysledku(stav)) + "</h2>\n" +
                 htmlTabulky(tabulkaVysledkuVecera(vecer, jmena, stav));
        // The winner goes only to the index's link; the page's own subtitle is made anew below
        // without it.
        web.odkaz.podrobnosti +=
            " \u00b7 vítěz " + jmenoVeVeceru(vecer, jmena, stav.vysledek.front().ucastnik);
    }
    obsah += "<h2>Program</h2>\n" + htmlTabulky(tabulkaProgramu(vecer));
    const auto rundy = rozjizdkyRund(vecer, zaklad);
    // Holds the first place for the evening's page, whose body is not complete until the last
    // round has been added.
    web.stranky.push_back({soubor, {}});
    for (std::size_t r = 0; r < rundy.size(); ++r) {
        if (rundy[r].empty()) {
            continue;
        }
        std::vector<OdkazWebu> odkazy;
        for (const RozjizdkaWebu& h : rundy[r]) {
            odkazy.push_back({h.soubor, nazevRozjizdky(h.odjeta->vysledek, h.vRunde),
                              podrobnostiRozjizdky(vecer, jmena, h.odjeta->vysledek)});
            web.stranky.push_back(
                {h.soubor, stranaRozjizdky(vecer, jmena, h, soubor, zavod, klub)});
        }
        obsah += "<h2>" + html(nadpisRundy(vecer, r)) + "</h2>\n" + seznamOdkazu(odkazy);
        if (r < stav.rundy.size() && stav.rundy[r].poradi) {
            obsah += "<h3>Pořadí rundy " + std::to_string(r + 1) + "</h3>\n" +
                     htmlTabulky(tabulkaPoradiRundy(vecer, jmena, *stav.rundy[r].poradi));
        }
    }
    web.stranky.front().obsah = strankaWebu(klub, vecer.nazev, podtitulVecera(vecer), obsah, true);
    return web;
}

std::vector<Vecer> veceryVeSlozce(const std::string& slozka, std::vector<std::string>& preskoceno) {
    std::vector<std::string> soubory;
    std::error_code chyba;
    // A folder that cannot be opened gives the end iterator at once, and an error in moving on
    // ends the loop; the files found before it are still read.
    for (std::filesystem::directory_iterator it(slozka, chyba), konec; !chyba && it != konec;
         it.increment(chyba)) {
        if (it->path().extension() == ".json" && it->is_regular_file(chyba)) {
            soubory.push_back(it->path().string());
        }
    }
    if (chyba) {
        preskoceno.push_back("Složku večerů " + slozka + " nelze číst: " + chyba.message() + ".");
    }
    // Directory order is unspecified. Sorting by path first, then stably by date, gives evenings
    // of the same day a fixed order.
    std::sort(soubory.begin(), soubory.end());
    std::vector<Vecer> vecery;
    for (const std::string& soubor : soubory) {
        NactenyVecer v = nactiVecer(soubor);
        if (v.vecer) {
            vecery.push_back(std::move(*v.vecer));
        } else {
            preskoceno.push_back(v.chyba);
        }
    }
    // Dates are compared as text, which follows the calendar for the year-month-day form.
    std::stable_sort(vecery.begin(), vecery.end(),
                     [](const Vecer& a, const Vecer& b) { return a.datum > b.datum; });
    return vecery;
}

}  // namespace vorlenta
