#pragma once

// A board of its own at a chosen size, over a race state and settings the test fills in.

#include <memory>
#include <string>
#include <vector>

#include "nastaveni.h"
#include "stavzavodu.h"
#include "tabule.h"

struct PlochaTabule {
    vorlenta::Nastaveni nastaveni;
    vorlenta::StavZavodu stav;
    std::vector<int> akce;
    std::unique_ptr<vorlenta::Tabule> tabule;

    PlochaTabule(int pocetZavodniku, const char* usporadani = "0", const char* schema = "0",
                 QSize velikost = {1920, 1080}) {
        nastaveni.nastavTovarni();
        for (int r = 0; r < 8; ++r) {
            nastaveni[vorlenta::indexJmena(r)] =
                r < pocetZavodniku ? "Závodník " + std::to_string(r + 1) : "";
            nastaveni[vorlenta::indexLoga(r)] = "";
        }
        nastaveni[vorlenta::USPORADANI_ZAVODNIKU] = usporadani;
        nastaveni[vorlenta::BAREVNE_SCHEMA] = schema;
        stav.vyplnPocatecniRadky(nastaveni);
        tabule = std::make_unique<vorlenta::Tabule>(stav, nastaveni,
                                                    [this](int id) { akce.push_back(id); });
        tabule->resize(velikost);
    }

    std::string& bunka(int radek, int sloupec) {
        return stav
            .TabulkaVysledku[static_cast<std::size_t>(radek)][static_cast<std::size_t>(sloupec)];
    }
};
