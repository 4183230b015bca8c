/*
 * Turns command-line arguments into a Volby value or the Czech text of the first fault. A table
 * pairs each option name with a group and a setter; small factory functions build the setters,
 * which check the text and store the value. rozeberVolby() walks the arguments, argument() splits
 * off the value and finds the table entry, and pouzij() runs the setter and counts the group.
 * Rules that span several options wait for zkontrolujCelek() at the end, because options may come
 * in any order.
 */
#include "volby.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "zaznamjednotky.h"

namespace vorlenta::simulator {
namespace {

using Chyba = std::optional<std::string>;
using Nastavovac = std::function<Chyba(Volby&, const std::string& hodnota)>;

// Groups matter in two places: pouzij() lets only one "vystup" option through, and
// zkontrolujCelek() refuses "scenar" together with "auta". An empty group sets no such limit.
struct Volba {
    std::string_view nazev;
    std::string_view skupina;  // options of one group exclude the options of another
    Nastavovac nastav;
};

// The whole text must be one number. "1,5" gives 1.5 as a floating-point number but fails as an
// integer, where parsing stops at the comma; "-1" fails for an unsigned type, since from_chars()
// takes no minus sign there.
template <typename Cislo>
std::optional<Cislo> cislo(std::string text) {
    if constexpr (std::is_floating_point_v<Cislo>) {
        std::replace(text.begin(), text.end(), ',', '.');  // the Czech decimal comma
    }
    Cislo hodnota{};
    const char* konec = text.data() + text.size();
    const auto [kde, chyba] = std::from_chars(text.data(), konec, hodnota);
    if (text.empty() || chyba != std::errc{} || kde != konec) {
        return std::nullopt;
    }
    return hodnota;
}

// Cislo, the type that is parsed and compared, comes from the limits, while Cil is the field's
// type, so the limits must fit into Cil. Captures are by value because the setter outlives this
// call in the table.
template <typename Cislo, typename Cil>
Nastavovac rozsah(Cil Volby::*pole, Cislo od, Cislo doo, std::string popis) {
    return [pole, od, doo, popis](Volby& volby, const std::string& text) -> Chyba {
        const auto hodnota = cislo<Cislo>(text);
        if (!hodnota || !(*hodnota >= od && *hodnota <= doo)) {
            return "hodnota „" + text + "“ neplatí: čekám " + popis + ".";
        }
        volby.*pole = static_cast<Cil>(*hodnota);
        return std::nullopt;
    };
}

template <typename Cislo, typename Cil>
Nastavovac rozsahAut(Cil ParametryAut::*pole, Cislo od, Cislo doo, std::string popis) {
    return [pole, od, doo, popis](Volby& volby, const std::string& text) -> Chyba {
        const auto hodnota = cislo<Cislo>(text);
        // Written as a negated "inside the range" because from_chars() accepts "nan": both
        // comparisons with NaN are false, so the negation refuses it.
        if (!hodnota || !(*hodnota >= od && *hodnota <= doo)) {
            return "hodnota „" + text + "“ neplatí: čekám " + popis + ".";
        }
        volby.auta.*pole = static_cast<Cil>(*hodnota);
        return std::nullopt;
    };
}

Nastavovac vystup(Cil cil) {
    return [cil](Volby& volby, const std::string& text) -> Chyba {
        if (text.empty()) {
            return std::string("cesta nesmí být prázdná.");
        }
        volby.cil = cil;
        volby.cesta = text;
        return std::nullopt;
    };
}

// An empty string in these fields means that the option was not given, so an empty path is
// refused.
Nastavovac cesta(std::string Volby::*pole) {
    return [pole](Volby& volby, const std::string& text) -> Chyba {
        if (text.empty()) {
            return std::string("cesta nesmí být prázdná.");
        }
        volby.*pole = text;
        return std::nullopt;
    };
}

Nastavovac delka() {
    return [](Volby& volby, const std::string& text) -> Chyba {
        const auto sekund = cislo<double>(text);
        if (!sekund || !(*sekund > 0.0 && *sekund <= 1e7)) {
            return "hodnota „" + text + "“ neplatí: čekám počet sekund větší než 0.";
        }
        volby.delkaSekund = sekund;
        return std::nullopt;
    };
}

// Zero is allowed, for a fault at the very start. The upper limit keeps the conversion in range:
// 1e7 s is 1e16 ns, and 64 bits hold about 9.2e18.
std::optional<std::chrono::nanoseconds> sekundy(const std::string& text) {
    const auto hodnota = cislo<double>(text);
    if (!hodnota || !(*hodnota >= 0.0 && *hodnota <= 1e7)) {
        return std::nullopt;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(*hodnota));
}

// "T" or "T:D": the moment in seconds and what follows the colon.
std::pair<std::string, std::optional<std::string>> casADalsi(const std::string& text) {
    // The first colon splits, so "10:2:3" leaves "2:3", which is no number. "10:" gives an empty
    // string rather than nullopt, so it is refused instead of taking the default.
    const auto dvojtecka = text.find(':');
    if (dvojtecka == std::string::npos) {
        return {text, std::nullopt};
    }
    return {text.substr(0, dvojtecka), text.substr(dvojtecka + 1)};
}

// A fault at T seconds; `doplnek` reads what follows the colon, or supplies the default.
Nastavovac porucha(Porucha::Druh druh, std::string popis,
                   std::function<bool(Porucha&, const std::optional<std::string>&)> doplnek) {
    return [druh, popis, doplnek](Volby& volby, const std::string& text) -> Chyba {
        const auto [cas, dalsi] = casADalsi(text);
        Porucha nova{.druh = druh};
        const auto kdy = sekundy(cas);
        if (!kdy || !doplnek(nova, dalsi)) {
            return "hodnota „" + text + "“ neplatí: čekám " + popis + ".";
        }
        nova.kdy = *kdy;
        // Appended, so repeating the option adds another fault, where the other setters overwrite
        // the earlier value.
        volby.poruchy.push_back(nova);
        return std::nullopt;
    };
}

bool dobaTicha(Porucha& porucha, const std::optional<std::string>& text,
               std::optional<std::chrono::nanoseconds> vychozi) {
    const auto delka = text ? sekundy(*text) : vychozi;
    // Checked in whole nanoseconds: a positive text such as "0,0000000001" truncates to 0 and is
    // refused. A missing text with no default fails here as well, which makes the duration of
    // --vypadek compulsory.
    if (!delka || *delka <= std::chrono::nanoseconds::zero()) {
        return false;
    }
    porucha.delka = *delka;
    return true;
}

bool pocetBajtu(Porucha& porucha, const std::optional<std::string>& text) {
    const auto pocet = text ? cislo<std::size_t>(*text) : VYCHOZI_DELKA_SUMU;
    if (!pocet || *pocet == 0 || *pocet > 1'000'000) {
        return false;
    }
    porucha.bajtu = *pocet;
    return true;
}

// Built once on the first call and not changed later, so the pointers najdi() returns stay valid.
// The type of the limits picks the parser: 0.0 and 1.0 read decimals, std::int64_t limits read
// whole milliseconds.
const std::vector<Volba>& volby() {
    static const std::vector<Volba> seznam = {
        {"--odkaz", "vystup", vystup(Cil::Pseudoterminal)},
        {"--zarizeni", "vystup", vystup(Cil::Zarizeni)},
        {"--soubor", "vystup", vystup(Cil::Soubor)},
        {"--delka", "", delka()},
        {"--auta", "auta", rozsahAut(&ParametryAut::pocetAut, 0, 32, "celé číslo od 0 do 32")},
        {"--kolo", "auta",
         rozsahAut(&ParametryAut::stredKola, std::int64_t{1000}, std::int64_t{3'600'000},
                   "celé číslo milisekund od 1000 do 3600000")},
        {"--rozptyl", "auta",
         rozsahAut(&ParametryAut::rozptyl, std::int64_t{0}, std::int64_t{1'800'000},
                   "celé číslo milisekund, nejvýše polovinu doby kola")},
        {"--vyjeti", "auta",
         rozsahAut(&ParametryAut::pravdepodobnostVyjeti, 0.0, 1.0, "číslo od 0 do 1")},
        {"--nadrz", "auta",
         rozsahAut(&ParametryAut::kolNaNadrz, 0, 100'000, "počet kol od 0 do 100000")},
        {"--semeno", "auta",
         rozsahAut(&ParametryAut::semeno, std::uint64_t{0}, UINT64_MAX, "celé nezáporné číslo")},
        {"--hodiny", "",
         rozsah(&Volby::pocatekHodin, std::int64_t{0}, ROZSAH_CASU - 1,
                "celé číslo milisekund od 0 do 9999999999")},
        {"--scenar", "scenar", cesta(&Volby::scenar)},
        {"--demo-nastaveni", "", cesta(&Volby::demoNastaveni)},
        {"--vypadek", "",
         porucha(Porucha::Druh::vypadek, "ČAS:DÉLKA v sekundách, délka větší než 0",
                 [](Porucha& p, const auto& text) { return dobaTicha(p, text, std::nullopt); })},
        {"--restart-jednotky", "",
         porucha(Porucha::Druh::restartJednotky,
                 "ČAS nebo ČAS:DÉLKA v sekundách, délka větší než 0",
                 [](Porucha& p, const auto& text) {
                     return dobaTicha(p, text, VYCHOZI_DOBA_RESTARTU);
                 })},
        {"--sum", "",
         porucha(Porucha::Druh::sum, "ČAS v sekundách nebo ČAS:BAJTŮ, bajtů 1 až 1000000",
                 pocetBajtu)},
        {"--prujezdy", "", cesta(&Volby::prujezdy)},
    };
    return seznam;
}

const Volba* najdi(std::string_view nazev) {
    for (const Volba& volba : volby()) {
        if (volba.nazev == nazev) {
            return &volba;
        }
    }
    return nullptr;
}

// Options already given, by group.
using Pouzite = std::map<std::string, int, std::less<>>;

int pocet(const Pouzite& pouzite, std::string_view skupina) {
    const auto kde = pouzite.find(skupina);
    return kde == pouzite.end() ? 0 : kde->second;
}

Chyba pouzij(const Volba& volba, const std::string& hodnota, Volby& vysledek, Pouzite& pouzite) {
    // Tested before the setter runs, so a second output cannot overwrite cil and cesta. The count
    // grows only after the setter has accepted the value.
    if (volba.skupina == "vystup" && pocet(pouzite, volba.skupina) > 0) {
        return std::string("Zvolte nejvýše jeden výstup: --odkaz, --zarizeni nebo --soubor.");
    }
    if (auto chyba = volba.nastav(vysledek, hodnota)) {
        return "Volba " + std::string(volba.nazev) + ": " + *chyba;
    }
    ++pouzite[std::string(volba.skupina)];
    return std::nullopt;
}

// One option with its value; `i` moves past a value given as the next argument.
Chyba argument(const std::vector<std::string_view>& argumenty, std::size_t& i, Volby& vysledek,
               Pouzite& pouzite) {
    std::string_view text = argumenty[i];
    if (text == "-h" || text == "--help") {
        vysledek.napoveda = true;
        return std::nullopt;
    }
    std::optional<std::string> hodnota;
    // The first "=" splits, so "--odkaz=/tmp/a=b" has the value "/tmp/a=b". In "--delka=" the
    // value is empty but given, so the next argument is not consumed.
    if (const auto rovnitko = text.find('='); text.starts_with("--") && rovnitko != text.npos) {
        hodnota = std::string(text.substr(rovnitko + 1));
        text = text.substr(0, rovnitko);
    }
    const Volba* volba = najdi(text);
    if (volba == nullptr) {
        return text.starts_with("-") ? "Neznámá volba „" + std::string(text) + "“."
                                     : "Nečekaný argument „" + std::string(text) + "“.";
    }
    if (!hodnota && i + 1 >= argumenty.size()) {
        return "Volba " + std::string(text) + " potřebuje hodnotu.";
    }
    if (!hodnota) {
        // Taken whatever it looks like: in "--delka --auta" the second word is the value of the
        // first and is refused as a number.
        hodnota = std::string(argumenty[++i]);
    }
    return pouzij(*volba, *hodnota, vysledek, pouzite);
}

Chyba zkontrolujCelek(const Volby& vysledek, const Pouzite& pouzite) {
    if (pocet(pouzite, "scenar") > 0 && pocet(pouzite, "auta") > 0) {
        return std::string("Volbu --scenar nelze kombinovat s volbami simulace aut ") +
               "(--auta, --kolo, --rozptyl, --vyjeti, --nadrz, --semeno).";
    }
    // Checked on the final values, so it also applies when just one of the two options was given.
    // With stredKola 5001 a rozptyl of 2500 passes (5000) and 2501 fails (5002); the message names
    // 5001 / 2 = 2500.
    if (vysledek.auta.rozptyl * 2 > vysledek.auta.stredKola) {
        return std::string("Volba --rozptyl: rozptyl smí být nejvýše polovina doby kola (") +
               std::to_string(vysledek.auta.stredKola / 2) + " ms).";
    }
    // The settings are written with the port's path, and spust() returns after writing them
    // without opening any output.
    if (!vysledek.demoNastaveni.empty() &&
        (vysledek.cil == Cil::Soubor || vysledek.cesta.empty())) {
        return std::string("Volba --demo-nastaveni potřebuje komunikační port: zadejte ") +
               "i --odkaz nebo --zarizeni.";
    }
    return std::nullopt;
}

}  // namespace

std::variant<Volby, std::string> rozeberVolby(const std::vector<std::string_view>& argumenty) {
    Volby vysledek;
    Pouzite pouzite;
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        if (auto chyba = argument(argumenty, i, vysledek, pouzite)) {
            return *chyba;
        }
    }
    if (auto chyba = zkontrolujCelek(vysledek, pouzite)) {
        return *chyba;
    }
    return vysledek;
}

}  // namespace vorlenta::simulator
