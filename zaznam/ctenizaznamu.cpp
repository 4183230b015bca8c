/*
 * Turns the lines of a log into events, with a queue for the lines read ahead. dalsi() takes an
 * event through dalsiRadek(), from odlozene_ first and otherwise from the stream, and lets
 * pripojOdpoved() look ahead when a short poll has no answer yet. That look-ahead may set chyba_
 * while good events still wait, so the queue is emptied before the fault ends the reading.
 */
#include "ctenizaznamu.h"

#include <utility>

#include "dekoder.h"

namespace vorlenta {

bool CteckaZaznamu::ctiRadek(std::string& radek, bool& prilisDlouhy, bool& ukoncen) {
    std::streambuf* zdroj = vstup_.rdbuf();
    if (zdroj == nullptr) {
        return false;
    }
    using Znaky = std::streambuf::traits_type;
    auto znak = zdroj->sbumpc();
    // The end before any character means no line at all, so a log ending in a line break yields no
    // empty last line.
    if (Znaky::eq_int_type(znak, Znaky::eof())) {
        return false;
    }
    // A line too long for memory is read to its end but not kept.
    for (; !Znaky::eq_int_type(znak, Znaky::eof()) && Znaky::to_char_type(znak) != '\n';
         znak = zdroj->sbumpc()) {
        if (radek.size() < NEJDELSI_RADEK_ZAZNAMU) {
            radek += Znaky::to_char_type(znak);
        } else {
            prilisDlouhy = true;
        }
    }
    ukoncen = !Znaky::eq_int_type(znak, Znaky::eof());
    return true;
}

// The event of the next line as it stands in the file.
std::optional<Udalost> CteckaZaznamu::ctiUdalost() {
    std::string radek;
    bool prilisDlouhy = false;
    bool ukoncen = false;
    if (!ctiRadek(radek, prilisDlouhy, ukoncen)) {
        return std::nullopt;
    }
    cisloRadku_ = ++precteno_;
    if (prilisDlouhy) {
        chyba_ = "Řádek " + std::to_string(cisloRadku_) + " záznamu je delší než " +
                 std::to_string(NEJDELSI_RADEK_ZAZNAMU) + " bajtů.";
        return std::nullopt;
    }
    auto precteny = ctiRadekZaznamu(radek, cisloRadku_, verze_);
    // Only an unreadable last line counts as cut off; one that lacks just its line break is still
    // used.
    if (!precteny.udalost && !ukoncen) {
        useknuto_ = "Poslední řádek záznamu (" + std::to_string(cisloRadku_) +
                    ") je useknutý, zápis přerušil pád programu nebo výpadek proudu; "
                    "přehrává se vše před ním.";
        return std::nullopt;
    }
    if (cisloRadku_ == 1 && precteny.verze) {
        verze_ = *precteny.verze;
    }
    chyba_ = std::move(precteny.chyba);
    return std::move(precteny.udalost);
}

std::optional<Udalost> CteckaZaznamu::dalsiRadek() {
    if (odlozene_.empty()) {
        return ctiUdalost();
    }
    // The number travels with the event, so that cisloRadku() and the error texts name its own
    // line and not the last one read ahead.
    auto [udalost, cislo] = std::move(odlozene_.front());
    odlozene_.pop_front();
    cisloRadku_ = cislo;
    return std::move(udalost);
}

// The answer, when the next line (past a "konec") carries it; the lines read on the way wait
// for the next calls.
void CteckaZaznamu::pripojOdpoved(Udalost& cteni) {
    const std::size_t cisloCteni = cisloRadku_;
    while (auto dalsiUdalost = ctiUdalost()) {
        if (dalsiUdalost->druh == DruhUdalosti::odpoved) {
            cteni.odpoved = dalsiUdalost->odpoved;
            break;
        }
        odlozene_.emplace_back(std::move(*dalsiUdalost), cisloRadku_);
        // Stopping at the first other line keeps the order: a short poll waiting here is the last
        // in the queue, so its own look-ahead continues correctly from the stream.
        if (odlozene_.back().first.druh != DruhUdalosti::konec) {
            break;
        }
    }
    cisloRadku_ = cisloCteni;
}

std::optional<Udalost> CteckaZaznamu::dalsi() {
    // Lines read ahead before a broken one still count.
    if (!chyba_.empty() && odlozene_.empty()) {
        return std::nullopt;
    }
    auto udalost = dalsiRadek();
    if (!udalost) {
        return std::nullopt;
    }
    if (udalost->druh == DruhUdalosti::odpoved) {
        chyba_ = "Řádek " + std::to_string(cisloRadku_) +
                 " záznamu: odpověď nenásleduje po krátkém čtení, na které by odpovídala.";
        return std::nullopt;
    }
    const bool kratkeCteni = udalost->druh == DruhUdalosti::cteni &&
                             udalost->data.size() < static_cast<std::size_t>(DELKA_CTENI);
    if (kratkeCteni && !udalost->odpoved) {
        pripojOdpoved(*udalost);
    }
    return udalost;
}

}  // namespace vorlenta
