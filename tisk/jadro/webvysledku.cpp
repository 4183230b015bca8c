/*
 * Makes the HTML of the results site. Each page follows one path: a body is built from lists, rows
 * and tables, then strankaWebu puts the head, header and footer around it. Titles, subtitles and
 * the club's name are passed as plain text and escaped there, while the body must already be HTML,
 * so the helpers escape the texts they insert. souborZavodu and souborZavodnika are the one source
 * of the names of race and racer pages, for links and files alike. The functions only return
 * texts; writing them to disk is left to the caller.
 */
#include "webvysledku.h"

#include "protokolzavodu.h"
#include "textyprotokolu.h"

namespace vorlenta {

namespace {

std::string seznamZavodu(const std::vector<PolozkaSeznamu>& zavody) {
    std::string obsah = "<ul class=\"seznam\">\n";
    for (const PolozkaSeznamu& z : zavody) {
        // Gathered as plain text and escaped once below, so nothing added here may be escaped
        // already.
        std::string podrobnosti = datumCesky(z.zacatek) + " \u00b7 " + z.zavodnici;
        if (!z.vitez.empty()) {
            podrobnosti += " \u00b7 vítěz " + z.vitez;
        }
        if (z.nejlepsiKolo) {
            podrobnosti += " \u00b7 nejlepší kolo " + casKola(z.nejlepsiKolo);
        }
        obsah += "<li><a href=\"" + souborZavodu(z.id) + "\"><span class=\"nazev\">" + html(z.typ) +
                 "</span><span class=\"podrobnosti\">" + html(podrobnosti) + "</span></a></li>\n";
    }
    return obsah + "</ul>\n";
}

}  // namespace

// Takes plain texts: the file name, the name and the details are all escaped here, and a caller
// must not do it first.
std::string seznamOdkazu(const std::vector<OdkazWebu>& odkazy) {
    std::string obsah = "<ul class=\"seznam\">\n";
    for (const OdkazWebu& o : odkazy) {
        obsah += "<li><a href=\"" + html(o.soubor) + "\"><span class=\"nazev\">" + html(o.nazev) +
                 "</span><span class=\"podrobnosti\">" + html(o.podrobnosti) + "</span></a></li>\n";
    }
    return obsah + "</ul>\n";
}

namespace {

// The class and the label go in as they are, so pass only fixed texts there; the value is escaped.
std::string bunka(const char* trida, const char* popis, const std::string& hodnota) {
    return std::string("<span class=\"bunka ") + trida + "\"><span class=\"popis\">" + popis +
           "</span><span class=\"hodnota\">" + html(hodnota) + "</span></span>";
}

// A racer's row as the live page's board shows it.
std::string radekVysledku(const VysledekZavodnika& v, bool nejlepsiZavodu) {
    std::string trida = "radek draha-" + std::to_string(v.kanal);
    if (v.diskvalifikovan) {
        trida += " diskvalifikovan";
    }
    // Escaped before the finish mark is added, because the mark is HTML and must not be escaped
    // with the name.
    std::string jmeno = html(v.jmeno);
    if (v.vCili) {
        jmeno += "<span class=\"znacka-cil\">cíl</span>";
    }
    return "<li class=\"" + trida + "\"><a class=\"odkaz\" href=\"" + souborZavodnika(v.zavodnik) +
           "\"><span class=\"poradi\">" + (v.poradi ? std::to_string(*v.poradi) : "\u2013") +
           "</span><span class=\"pruh\"></span><span class=\"jmeno\">" + jmeno + "</span>" +
           bunka("kola", "Kola", std::to_string(v.kola)) +
           bunka("posledni", "Celkový čas", casZavodu(v.celkovyCas)) +
           bunka(nejlepsiZavodu ? "nejlepsi nej-zavodu" : "nejlepsi", "Nejlepší",
                 casKola(v.nejlepsiKolo)) +
           "<span class=\"ztrata\">" + html(v.ztrata) + "</span></a></li>\n";
}

std::string vysledky(const DetailZavodu& zavod) {
    // The race's best lap has to be known before the first row is written, hence two passes over
    // the results.
    std::optional<std::int32_t> nejlepsi;
    for (const VysledekZavodnika& v : zavod.vysledky) {
        if (v.nejlepsiKolo && (!nejlepsi || *v.nejlepsiKolo < *nejlepsi)) {
            nejlepsi = v.nejlepsiKolo;
        }
    }
    std::string obsah =
        "<div class=\"zahlavi\" aria-hidden=\"true\"><span>Poř.</span><span></span>"
        "<span>Jezdec</span><span>Kola</span><span>Celkový čas</span><span>Nejlepší</span>"
        "<span>Ztráta</span></div>\n<ol class=\"zavodnici\">\n";
    for (const VysledekZavodnika& v : zavod.vysledky) {
        // The check that a best lap exists is needed because two empty optionals compare equal:
        // without it, a race with no best lap would mark every row. Racers who share the best time
        // are all marked.
        obsah += radekVysledku(v, nejlepsi && v.nejlepsiKolo == nejlepsi);
    }
    return obsah + "</ol>\n";
}

}  // namespace

// Made of ASCII letters, a number and hyphens, so callers put it in a link without escaping.
std::string souborZavodu(std::int64_t zavod) {
    return "zavod-" + std::to_string(zavod) + ".html";
}

std::string souborZavodnika(std::int64_t zavodnik) {
    return "zavodnik-" + std::to_string(zavodnik) + ".html";
}

// Makes one pass over the source, so the ampersand of an entity just added is not escaped again; a
// second call on the result would do that. With both quotes covered, the result also fits inside a
// quoted attribute. The bytes of UTF-8 letters pass through as they are.
std::string html(std::string_view text) {
    std::string vysledek;
    vysledek.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                vysledek += "&amp;";
                break;
            case '<':
                vysledek += "&lt;";
                break;
            case '>':
                vysledek += "&gt;";
                break;
            case '"':
                vysledek += "&quot;";
                break;
            case '\'':
                vysledek += "&#39;";
                break;
            default:
                vysledek += c;
        }
    }
    return vysledek;
}

std::string strankaWebu(const std::string& klub, const std::string& titul,
                        const std::string& podtitul, const std::string& obsah, bool naIndex) {
    const std::string nazevKlubu = klub.empty() ? "Výsledky" : klub;
    std::string s =
        "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<meta name=\"color-scheme\" content=\"dark\">\n<title>" +
        html(titul) + " \u2013 " + html(nazevKlubu) + "</title>\n<link rel=\"stylesheet\" href=\"" +
        SOUBOR_STYLU_WEBU +
        "\">\n</head>\n<body class=\"tabule vysledky-webu\">\n<header class=\"hlavicka\">\n"
        "<div class=\"radek-hlavicky\"><span class=\"typ\">";
    // naIndex is false for the index itself, which shows the club's name without a link; other
    // pages pass true and get two links back.
    s += naIndex ? "<a href=\"index.html\">" + html(nazevKlubu) + "</a>" : html(nazevKlubu);
    s += "</span>";
    if (naIndex) {
        s += "<a class=\"zpet\" href=\"index.html\">Všechny výsledky</a>";
    }
    s += "</div>\n<h1>" + html(titul) + "</h1>\n";
    if (!podtitul.empty()) {
        s += "<div class=\"radek-hlavicky\"><span class=\"kola-zavodu\">" + html(podtitul) +
             "</span></div>\n";
    }
    s += "</header>\n<main>\n" + obsah +
         "</main>\n<footer class=\"paticka\"><span>Výsledky z programu Vorlenta</span></footer>\n"
         "</body>\n</html>\n";
    return s;
}

std::string htmlTabulky(const TabulkaProtokolu& tabulka) {
    std::string t = "<div class=\"posuvna\"><table class=\"udaje-tabulka\">\n<thead><tr>";
    std::vector<std::string> tridy;
    for (const SloupecProtokolu& s : tabulka.sloupce) {
        // Kept per column for the cells below, so that a heading and its figures align alike.
        tridy.push_back(s.zarovnani == Zarovnani::vlevo ? " class=\"text\"" : "");
        t += "<th scope=\"col\"" + tridy.back() + ">" + html(s.nadpis) + "</th>";
    }
    t += "</tr></thead>\n<tbody>\n";
    for (const auto& radek : tabulka.radky) {
        t += "<tr>";
        for (std::size_t i = 0; i < radek.size(); ++i) {
            // A row may have more cells than there are headings; the extra ones get no class
            // instead of reading past the end.
            t += "<td" + (i < tridy.size() ? tridy[i] : std::string()) + ">" + html(radek[i]) +
                 "</td>";
        }
        t += "</tr>\n";
    }
    return t + "</tbody>\n</table></div>\n";
}

std::string htmlBloku(const std::vector<BlokProtokolu>& bloky) {
    std::string obsah;
    for (const BlokProtokolu& b : bloky) {
        // Blocks of other kinds match no branch and leave nothing in the page.
        if (const auto* n = std::get_if<Nadpis>(&b)) {
            obsah += "<h2>" + html(n->text) + "</h2>\n";
        } else if (const auto* o = std::get_if<Odstavec>(&b)) {
            obsah += "<p>" + html(o->text) + "</p>\n";
        } else if (const auto* t = std::get_if<TabulkaProtokolu>(&b)) {
            obsah += htmlTabulky(*t);
        }
    }
    return obsah;
}

std::string htmlZavodu(const DetailZavodu& zavod, const std::optional<RekordDrahy>& rekord,
                       const std::string& klub) {
    const Protokol p = protokolZavodu(zavod, rekord);
    // The results are drawn as board rows straight from the race's data; the report supplies the
    // titles, the record's sentence and the laps.
    std::string obsah = "<h2>Výsledky</h2>\n" + vysledky(zavod);
    if (rekord) {
        // Relies on protokolZavodu putting the record's paragraph third when there is a record.
        // std::get throws if that block is of another kind, so a change in the order of the
        // report's blocks must be followed here.
        obsah += "<p>" + html(std::get<Odstavec>(p.bloky[2]).text) + "</p>\n";
    }
    for (const BlokProtokolu& b : p.bloky) {
        const auto* t = std::get_if<TabulkaProtokolu>(&b);
        // Of the report's tables only those flagged drobne are shown, each under its own heading.
        if (t && t->drobne) {
            obsah += "<h2>Kola</h2>\n" + htmlTabulky(*t);
        }
    }
    return strankaWebu(klub, p.titul, p.podtitul, obsah, true);
}

std::string htmlZavodnika(const StrankaZavodnika& stranka,
                          const std::vector<RekordZavodnika>& rekordy,
                          const std::vector<PolozkaSeznamu>& zavody, const std::string& klub) {
    std::string obsah = htmlBloku(kartaZavodnika(stranka, rekordy).bloky);
    obsah += "<h2>Závody</h2>\n" + seznamZavodu(zavody);
    return strankaWebu(klub, stranka.jmeno, "Karta závodníka", obsah, true);
}

std::string htmlIndexu(const std::vector<OdkazWebu>& vecery, const std::vector<OdkazWebu>& serialy,
                       const std::vector<PolozkaSeznamu>& zavody,
                       const std::vector<ZavodnikHistorie>& zavodnici, const std::string& klub) {
    std::string obsah;
    if (!serialy.empty()) {
        obsah += "<h2>Seriály</h2>\n" + seznamOdkazu(serialy);
    }
    if (!vecery.empty()) {
        obsah += "<h2>Klubové večery</h2>\n" + seznamOdkazu(vecery);
    }
    obsah += "<h2>Závody</h2>\n";
    // This section stays even with no races, with a sentence in place of the list; the other
    // sections are left out when empty.
    obsah += zavody.empty() ? "<p>Historie zatím nemá žádný závod.</p>\n" : seznamZavodu(zavody);
    std::vector<OdkazWebu> jezdci;
    for (const ZavodnikHistorie& z : zavodnici) {
        jezdci.push_back({souborZavodnika(z.id), z.jmeno, ""});
    }
    if (!jezdci.empty()) {
        obsah += "<h2>Závodníci</h2>\n" + seznamOdkazu(jezdci);
    }
    return strankaWebu(klub, "Výsledky", "", obsah, false);
}

}  // namespace vorlenta
