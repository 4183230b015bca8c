#pragma once

// A board of its own at a chosen size, over a snapshot and settings the test fills in. The test
// changes the snapshot the board holds in place, as if a new one had come.

#include <memory>
#include <string>
#include <vector>

#include "nastaveni.h"
#include "snimekzavodu.h"
#include "stavzavodu.h"
#include "tabule.h"

struct PlochaTabule {
    vorlenta::Nastaveni nastaveni;
    std::shared_ptr<vorlenta::SnimekZavodu> snimek = std::make_shared<vorlenta::SnimekZavodu>();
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
        pocatecniRadky();
        tabule =
            std::make_unique<vorlenta::Tabule>(nastaveni, [this](int id) { akce.push_back(id); });
        tabule->snimek(snimek);
        tabule->resize(velikost);
    }

    std::string& bunka(int radek, int sloupec) {
        return snimek->tabulka[static_cast<std::size_t>(radek)][static_cast<std::size_t>(sloupec)];
    }

    // The start-up rows of the settings as they are now.
    void pocatecniRadky() {
        for (int r = 0; r < vorlenta::POCET_ZAVODNIKU; ++r) {
            snimek->tabulka[static_cast<std::size_t>(r)] =
                vorlenta::StavZavodu::pocatecniRadek(nastaveni, r);
        }
    }
};
