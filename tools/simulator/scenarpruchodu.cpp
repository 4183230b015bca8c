/*
 * Turns script text into crossings and plays them back by time. nacti() checks the text line by
 * line and stops at the first fault; the constructor sorts what it is given, so callers may pass
 * crossings in any order. After that pristi() shows the current crossing without moving and
 * posun() steps past it, until the list is used up.
 */
#include "scenarpruchodu.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "zaznamjednotky.h"

namespace vorlenta::simulator {
namespace {

struct Pole {
    const char* nazev;
    std::int64_t od;
    std::int64_t doo;
};

// The order matches both the words of a line and the members of Pruchod, since radek() fills them
// by index: "1500 3 7 0" becomes cas 1500, kanal 3, nadrz 7, priznak 0.
constexpr Pole kPole[] = {
    {"čas", 0, ROZSAH_CASU - 1},
    {"kanál", 1, POCET_KANALU_JEDNOTKY},
    {"nádrž", 0, 9},
    {"příznak", 0, 9},
};

bool jeCislo(const std::string& slovo, std::int64_t& hodnota) {
    const char* konec = slovo.data() + slovo.size();
    const auto [kde, chyba] = std::from_chars(slovo.data(), konec, hodnota);
    // The whole word must be a number: "12a" stops at the "a" and fails, as does a value too big
    // for 64 bits.
    return chyba == std::errc{} && kde == konec;
}

// The crossing of one script line, or the fault in it.
std::variant<Pruchod, std::string> radek(const std::string& text) {
    std::istringstream slova(text);
    std::int64_t hodnoty[std::size(kPole)] = {};
    std::string slovo;
    for (std::size_t i = 0; i < std::size(kPole); ++i) {
        if (!(slova >> slovo)) {
            return std::string("chybí ") + kPole[i].nazev + " (očekávám: čas kanál nádrž příznak)";
        }
        if (!jeCislo(slovo, hodnoty[i]) || hodnoty[i] < kPole[i].od || hodnoty[i] > kPole[i].doo) {
            return std::string(kPole[i].nazev) + " „" + slovo + "“ není celé číslo od " +
                   std::to_string(kPole[i].od) + " do " + std::to_string(kPole[i].doo);
        }
    }
    if (slova >> slovo && slovo.front() != '#') {
        return "nadbytečný text „" + slovo + "“";
    }
    return Pruchod{hodnoty[0], static_cast<int>(hodnoty[1]), static_cast<int>(hodnoty[2]),
                   static_cast<int>(hodnoty[3])};
}

bool jePrazdny(const std::string& text) {
    // The "\r" lets an empty line from a file with CRLF endings count as blank.
    const auto prvni = text.find_first_not_of(" \t\r");
    return prvni == std::string::npos || text[prvni] == '#';
}

}  // namespace

ScenarPruchodu::ScenarPruchodu(std::vector<Pruchod> pruchody) : pruchody_(std::move(pruchody)) {
    std::stable_sort(pruchody_.begin(), pruchody_.end(),
                     [](const Pruchod& a, const Pruchod& b) { return a.cas < b.cas; });
}

std::variant<std::vector<Pruchod>, std::string> ScenarPruchodu::nacti(std::istream& text) {
    std::vector<Pruchod> pruchody;
    std::string radekTextu;
    // Skipped lines are counted too, so the number matches the one an editor shows.
    for (int cislo = 1; std::getline(text, radekTextu); ++cislo) {
        if (jePrazdny(radekTextu)) {
            continue;
        }
        auto vysledek = radek(radekTextu);
        if (const auto* chyba = std::get_if<std::string>(&vysledek)) {
            return "řádek " + std::to_string(cislo) + ": " + *chyba;
        }
        pruchody.push_back(std::get<Pruchod>(vysledek));
    }
    return pruchody;
}

std::optional<Pruchod> ScenarPruchodu::pristi() const {
    if (pristi_ >= pruchody_.size()) {
        return std::nullopt;
    }
    return pruchody_[pristi_];
}

void ScenarPruchodu::posun() {
    if (pristi_ < pruchody_.size()) {
        ++pristi_;
    }
}

}  // namespace vorlenta::simulator
