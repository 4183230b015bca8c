/*
 * Picks single values out of a request's target and headers. The views returned point into the
 * caller's text and are valid only as long as it is; nothing is copied or percent-decoded. The
 * header readers share one splitter that shortens its list with each item, so their loops end when
 * the list is empty.
 */
#include "pozadavekhttp.h"

#include <algorithm>
#include <cctype>

namespace vorlenta {
namespace {

std::string_view orizni(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The next item of a list separated by `oddelovac`, taken off the front of `seznam`.
std::string_view dalsiPolozka(std::string_view& seznam, char oddelovac) {
    // Without a separator the rest is the last item: "a, b" gives "a" and leaves " b", which then
    // gives "b" and leaves nothing.
    const std::size_t konec = seznam.find(oddelovac);
    const std::string_view polozka = seznam.substr(0, konec);
    seznam = konec == std::string_view::npos ? std::string_view() : seznam.substr(konec + 1);
    return orizni(polozka);
}

bool stejneBezVelikosti(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast is needed because std::tolower is undefined for negative values, which a plain
        // char above 127 may have.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The weight of an item of Accept-Encoding ("gzip;q=0.5"): 1 without one; 0 for "q=0",
// "q=0.0" and the like.
bool nenulovaVaha(std::string_view parametry) {
    while (!parametry.empty()) {
        const std::string_view parametr = dalsiPolozka(parametry, ';');
        if (parametr.size() >= 2 && stejneBezVelikosti(parametr.substr(0, 2), "q=")) {
            const std::string_view vaha = parametr.substr(2);
            // One character other than 0 and the point makes the weight count: "0.001" does,
            // "0.000" and an empty value do not.
            return vaha.find_first_not_of("0.") != std::string_view::npos;
        }
    }
    return true;
}

}  // namespace

std::string_view cestaPozadavku(std::string_view cil) {
    return cil.substr(0, cil.find('?'));
}

// A missing parameter gives nullopt, while "?kod" and "?kod=" both give an empty value. The first
// of several with the same name wins.
std::optional<std::string_view> parametrDotazu(std::string_view cil, std::string_view nazev) {
    const std::size_t otaznik = cil.find('?');
    if (otaznik == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view dotaz = cil.substr(otaznik + 1);
    dotaz = dotaz.substr(0, dotaz.find('#'));
    while (!dotaz.empty()) {
        const std::size_t konec = dotaz.find('&');
        const std::string_view par = dotaz.substr(0, konec);
        dotaz = konec == std::string_view::npos ? std::string_view() : dotaz.substr(konec + 1);
        const std::size_t rovnitko = par.find('=');
        if (par.substr(0, rovnitko) == nazev) {
            return rovnitko == std::string_view::npos ? std::string_view()
                                                      : par.substr(rovnitko + 1);
        }
    }
    return std::nullopt;
}

std::string_view hodnotaCookie(std::string_view cookie, std::string_view nazev) {
    while (!cookie.empty()) {
        const std::string_view par = dalsiPolozka(cookie, ';');
        // The size is tested first, so that the index stays inside the item. Asking for "=" right
        // after the name keeps "kod" from matching "kod2=5". A missing cookie and an empty one
        // look the same to the caller.
        if (par.size() > nazev.size() && par.substr(0, nazev.size()) == nazev &&
            par[nazev.size()] == '=') {
            return par.substr(nazev.size() + 1);
        }
    }
    return {};
}

bool prijimaGzip(std::string_view prijimaneKodovani) {
    std::optional<bool> gzip;
    std::optional<bool> cokoli;
    while (!prijimaneKodovani.empty()) {
        std::string_view polozka = dalsiPolozka(prijimaneKodovani, ',');
        // Taking the name off leaves the parameters in polozka: "gzip;q=0.5" becomes "gzip" and
        // "q=0.5".
        const std::string_view nazev = dalsiPolozka(polozka, ';');
        if (stejneBezVelikosti(nazev, "gzip") || stejneBezVelikosti(nazev, "x-gzip")) {
            gzip = nenulovaVaha(polozka);
        } else if (nazev == "*") {
            cokoli = nenulovaVaha(polozka);
        }
    }
    // An entry for gzip itself outweighs "*" in whatever order they came: "gzip;q=0, *" refuses
    // it, "*" alone accepts it. An empty header means no.
    return gzip.value_or(cokoli.value_or(false));
}

bool shodaEtagu(std::string_view ifNoneMatch, std::string_view etag) {
    while (!ifNoneMatch.empty()) {
        std::string_view znacka = dalsiPolozka(ifNoneMatch, ',');
        if (znacka == "*") {
            return true;
        }
        // The weak mark is dropped, so W/"12" matches "12". The quotes take part in the
        // comparison, so etag must carry them and have no mark of its own.
        if (znacka.substr(0, 2) == "W/") {
            znacka.remove_prefix(2);
        }
        if (znacka == etag) {
            return true;
        }
    }
    return false;
}

}  // namespace vorlenta
