/*
 * Turns the lap reports of each race snapshot into JSON texts and joins them into one answer for a
 * reader. The race's side adds to a list behind a mutex or swaps in a fresh one. A reader takes
 * its own hold on the list under the same mutex, then builds its text with the lock released.
 */
#include "kolazavodu.h"

#include <vector>

#include "stavjson.h"
#include "textjson.h"

namespace vorlenta {

KolaZavodu::KolaZavodu() : seznam_(std::make_shared<Seznam>()) {}

void KolaZavodu::pridej(const SnimekZavodu& snimek) {
    std::vector<std::string> nova;
    for (const Deni& d : snimek.deni) {
        if (d.druh == DruhDeni::kolo && d.radek >= 0 && d.radek < POCET_ZAVODNIKU) {
            const std::string& jmeno = snimek.zavodnici[static_cast<std::size_t>(d.radek)].jmeno;
            nova.push_back(textJson(koloJson(d, jmeno)));
        }
    }
    std::lock_guard zamek(mutex_);
    const bool novyZavod = snimek.cisloZavodu != seznam_->cisloZavodu;
    const bool restart = snimek.faze == FazeZavodu::ceka && !seznam_->kola.empty();
    if (novyZavod || restart) {
        // A reader still writing out the old race keeps that list alive through its own pointer,
        // so it is replaced here, never cleared.
        seznam_ = std::make_shared<Seznam>();
        seznam_->cisloZavodu = snimek.cisloZavodu;
    }
    for (std::string& kolo : nova) {
        seznam_->kola.push_back(std::move(kolo));
    }
}

std::string KolaZavodu::json(std::size_t od) const {
    std::shared_ptr<const Seznam> seznam;
    std::vector<const std::string*> kola;
    std::size_t pocet = 0;
    {
        std::lock_guard zamek(mutex_);
        seznam = seznam_;
        pocet = seznam->kola.size();
        // With od at or past the count nothing is taken, and the answer has an empty "kola".
        for (std::size_t i = od; i < pocet; ++i) {
            kola.push_back(&seznam->kola[i]);
        }
    }
    std::string text = R"({"verze":1,"cislo_zavodu":)" + std::to_string(seznam->cisloZavodu) +
                       R"(,"pocet":)" + std::to_string(pocet) + R"(,"kola":[)";
    // Two laps of 100 bytes reserve 204 more: 2 for the closing brackets, 101 for each.
    std::size_t delka = text.size() + 2;
    for (const std::string* k : kola) {
        delka += k->size() + 1;
    }
    text.reserve(delka);
    for (std::size_t i = 0; i < kola.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += *kola[i];
    }
    text += "]}";
    return text;
}

std::size_t KolaZavodu::pocet() const {
    std::lock_guard zamek(mutex_);
    return seznam_->kola.size();
}

}  // namespace vorlenta
