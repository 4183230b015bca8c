/*
 * Translates between a points system and the preset shown for it, names rounds and checks a
 * definition. BodovaniSerialu holds no preset: predvolbaBodovani() finds it by comparing druh and
 * tabulka, and sPredvolbou() writes those fields. The bonuses, dropped results and minimum pass
 * through sPredvolbou() untouched.
 */
#include "definiceserialu.h"

namespace vorlenta {

std::string nazevPredvolby(PredvolbaBodu predvolba) {
    switch (predvolba) {
        case PredvolbaBodu::body10:
            return "10-8-6-5-4-3-2-1";
        case PredvolbaBodu::body25:
            return "25-18-15-12-10-8-6-4-2-1";
        case PredvolbaBodu::porazenychPlusJedna:
            return "Poražení + 1";
        case PredvolbaBodu::vlastni:
            break;
    }
    return "Vlastní";
}

// druh is tested first because a table may still stand, unused, under porazenychPlusJedna, even
// one equal to BODY_10_8.
PredvolbaBodu predvolbaBodovani(const BodovaniSerialu& bodovani) {
    if (bodovani.druh == DruhBodovani::porazenychPlusJedna) {
        return PredvolbaBodu::porazenychPlusJedna;
    }
    if (bodovani.tabulka == BODY_10_8) {
        return PredvolbaBodu::body10;
    }
    return bodovani.tabulka == BODY_25_18 ? PredvolbaBodu::body25 : PredvolbaBodu::vlastni;
}

BodovaniSerialu sPredvolbou(BodovaniSerialu bodovani, PredvolbaBodu predvolba) {
    switch (predvolba) {
        case PredvolbaBodu::body10:
            bodovani.druh = DruhBodovani::tabulka;
            bodovani.tabulka = BODY_10_8;
            break;
        case PredvolbaBodu::body25:
            bodovani.druh = DruhBodovani::tabulka;
            bodovani.tabulka = BODY_25_18;
            break;
        // The table stays as it was, so going on to vlastni brings it into force again.
        case PredvolbaBodu::porazenychPlusJedna:
            bodovani.druh = DruhBodovani::porazenychPlusJedna;
            break;
        // Only druh changes: a table still equal to BODY_10_8 is read back as body10 until one of
        // its values differs.
        case PredvolbaBodu::vlastni:
            bodovani.druh = DruhBodovani::tabulka;
            break;
    }
    return bodovani;
}

std::string nazevKola(const DefiniceSerialu& definice, std::size_t kolo) {
    if (kolo < definice.kola.size() && !definice.kola[kolo].nazev.empty()) {
        return definice.kola[kolo].nazev;
    }
    // kolo counts from 0, so an unnamed round 0 is "1."; an index past the list gets its number
    // the same way.
    return std::to_string(kolo + 1) + ".";
}

namespace {

bool vRozsahu(int hodnota, int od, int po) {
    return hodnota >= od && hodnota <= po;
}

}  // namespace

// Returns the message of the first rule broken, or an empty string when all of them hold.
std::string chybaDefinice(const DefiniceSerialu& definice) {
    if (definice.nazev.find_first_not_of(" \t") == std::string::npos) {
        return "Seriál musí mít název.";
    }
    const BodovaniSerialu& b = definice.bodovani;
    // The table is checked only where it gives the points; one left over under porazenychPlusJedna
    // may be empty or out of range.
    if (b.druh == DruhBodovani::tabulka) {
        if (b.tabulka.empty() || b.tabulka.size() > 100) {
            return "Tabulka bodů musí mít 1 až 100 hodnot.";
        }
        for (const int body : b.tabulka) {
            if (!vRozsahu(body, 0, 1000)) {
                return "Body za pořadí musí být 0 až 1000, ne " + std::to_string(body) + ".";
            }
        }
    }
    for (const int body : {b.zaNejrychlejsiKolo, b.zaNejlepsiKvalifikaci, b.zaUcast,
                           b.zaDiskvalifikaci, b.zaNedokonceni}) {
        if (!vRozsahu(body, 0, 1000)) {
            return "Bonusové body musí být 0 až 1000, ne " + std::to_string(body) + ".";
        }
    }
    if (!vRozsahu(b.skrtat, 0, 999) || !vRozsahu(b.minimum, 0, 999)) {
        return "Škrtané výsledky a minimum večerů musí být 0 až 999.";
    }
    if (!vRozsahu(definice.tymNejlepsich, 1, 8)) {
        return "Tým boduje 1 až 8 nejlepšími jezdci.";
    }
    for (const auto& [jezdec, trida] : definice.tridy) {
        if (trida.find_first_not_of(" \t") == std::string::npos) {
            return "Třída musí mít název.";
        }
    }
    return {};
}

}  // namespace vorlenta
