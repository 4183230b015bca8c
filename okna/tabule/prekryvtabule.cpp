/*
 * Turns race snapshots and one-second ticks into the marks shown over the board, and says where
 * each mark lies. Both snimek and tik change the state and return only what needs repainting; the
 * drawing code reads the state later through the getters. The track call's flag and its countdown
 * exclude each other: each event that sets one clears the other. The rectangles are worked out
 * afresh from the layout passed in, so a resize needs no update here.
 */
#include "prekryvtabule.h"

#include <algorithm>

#include "sloupectabule.h"

namespace vorlenta {

namespace {

constexpr int VYSKA_ZNACKY_OPRAVY = 16;
constexpr int TLACITKO = 34;

// Only these two reasons earn the mark; a crossing without a lap for another reason leaves the row
// as it was.
bool nezapocitany(const Deni& deni) {
    return deni.druh == DruhDeni::prujezdBezKola &&
           (deni.duvod == DuvodBezKola::prerusenZavod || deni.duvod == DuvodBezKola::kratkeKolo);
}

}  // namespace

PrekryvTabule::Zmeny PrekryvTabule::snimek(const SnimekZavodu& snimek) {
    Zmeny zmeny;
    const Pas predtim = pas();
    // Events are taken in order, so when one snapshot holds both a stop and a continuation, the
    // later one decides the band.
    for (const Deni& deni : snimek.deni) {
        if (deni.druh == DruhDeni::preruseni) {
            prerusen_ = true;
            pokracuje_ = 0;
        } else if (deni.druh == DruhDeni::pokracovani) {
            prerusen_ = false;
            pokracuje_ = TIKY_POKRACUJE;
        } else if (nezapocitany(deni) && deni.radek >= 0 && deni.radek < POCET_ZAVODNIKU) {
            // A second such crossing while the mark is still up starts its countdown again.
            nezapocteno_[static_cast<std::size_t>(deni.radek)] = TIKY_NEZAPOCTENO;
            zmeny.radky.push_back(deni.radek);
        }
    }
    // A restart ends a track call without the race going on.
    prerusen_ = prerusen_ && snimek.prerusen;
    // Comparing the band before and after all the events also catches one that a restart took
    // away.
    zmeny.pas = pas() != predtim;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const bool opraven = snimek.zavodnici[i].opraven;
        std::string penalizace = textPenalizace(snimek.zavodnici[i]);
        // Only a difference from the last snapshot asks for a repaint. A row may already be in the
        // list from the events above, so the list can hold it twice.
        if (opraven != opraven_[i] || penalizace != penalizace_[i]) {
            opraven_[i] = opraven;
            penalizace_[i] = std::move(penalizace);
            zmeny.radky.push_back(r);
        }
    }
    return zmeny;
}

std::string PrekryvTabule::textPenalizace(const ZavodnikSnimku& z) {
    std::string text;
    const auto pridej = [&text](const std::string& cast) {
        text += (text.empty() ? "" : " ") + cast;
    };
    if (z.penalizaceMs > 0) {
        // Rounded to the nearest second: 4400 ms gives "+4 s" and 4600 ms gives "+5 s".
        pridej("+" + std::to_string((z.penalizaceMs + 500) / 1000) + " s");
    }
    if (z.penalizaceKol > 0) {
        // Czech plural forms: 1 kolo, 2 to 4 kola, 5 and more kol.
        const char* tvar = z.penalizaceKol == 1 ? "kolo" : z.penalizaceKol <= 4 ? "kola" : "kol";
        pridej("−" + std::to_string(z.penalizaceKol) + " " + tvar);
    }
    if (z.varovani == 1) {
        pridej("varování");
    } else if (z.varovani > 1) {
        pridej(std::to_string(z.varovani) + "× varování");
    }
    return text;
}

PrekryvTabule::Zmeny PrekryvTabule::tik() {
    Zmeny zmeny;
    if (pokracuje_ > 0) {
        // The band needs a repaint only on the tick that ends it: from 3 the count goes 2, 1, 0,
        // and the third tick reports the change.
        zmeny.pas = --pokracuje_ == 0;
    }
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        int& zbyva = nezapocteno_[static_cast<std::size_t>(r)];
        if (zbyva > 0 && --zbyva == 0) {
            zmeny.radky.push_back(r);
        }
    }
    return zmeny;
}

void PrekryvTabule::novyZavod() {
    prerusen_ = false;
    pokracuje_ = 0;
    nezapocteno_.fill(0);
    opraven_.fill(false);
    penalizace_.fill({});
}

PrekryvTabule::Pas PrekryvTabule::pas() const {
    if (prerusen_) {
        return Pas::prerusen;
    }
    return pokracuje_ > 0 ? Pas::pokracuje : Pas::zadny;
}

const char* PrekryvTabule::textPasu(Pas pas) {
    switch (pas) {
        case Pas::prerusen:
            return "ZÁVOD PŘERUŠEN";
        case Pas::pokracuje:
            return "ZÁVOD POKRAČUJE";
        case Pas::zadny:
            break;
    }
    return "";
}

Obdelnik PrekryvTabule::oblastPasu(const RozlozeniTabule& rozlozeni) {
    return {0, 0, rozlozeni.sirka(), std::min(VYSKA_NADPISU, rozlozeni.vyska())};
}

Obdelnik PrekryvTabule::oblastNezapocteno(const RozlozeniTabule& rozlozeni, int radek) {
    // The column after the laps holds the last lap's time, so the mark covers that cell's unit and
    // leaves the time readable.
    return rozlozeni.pruhJednotek(SLOUPEC_TABULE_KOLA + 1, radek);
}

namespace {

// A strip along the top of a row's cell, inside its border.
Obdelnik pruhNahore(const RozlozeniTabule& rozlozeni, int sloupec, int radek) {
    Obdelnik o = rozlozeni.bunka(sloupec, radek);
    o.L += 1;
    o.R -= 1;
    o.T += 1;
    // A cell lower than the strip cuts it at the cell's bottom.
    o.B = std::min(o.B, o.T + VYSKA_ZNACKY_OPRAVY);
    return o;
}

}  // namespace

Obdelnik PrekryvTabule::oblastOpravy(const RozlozeniTabule& rozlozeni, int radek) {
    return pruhNahore(rozlozeni, SLOUPEC_TABULE_KOLA, radek);
}

Obdelnik PrekryvTabule::oblastPenalizace(const RozlozeniTabule& rozlozeni, int radek) {
    return pruhNahore(rozlozeni, SLOUPEC_TABULE_ZTRATA, radek);
}

Obdelnik PrekryvTabule::tlacitkoPreruseni(const RozlozeniTabule& rozlozeni) {
    const int stred = rozlozeni.levyOkraj(SLOUPEC_AKCE) + rozlozeni.sirkaSloupce(SLOUPEC_AKCE) / 2;
    // Centred in the header band just above the first row: (50 - 34) / 2 leaves 8 pixels above and
    // below the button.
    const int horni = rozlozeni.horniOkraj() + (VYSKA_NADPISU - TLACITKO) / 2;
    return {stred - TLACITKO / 2, horni, stred + TLACITKO / 2, horni + TLACITKO};
}

}  // namespace vorlenta
