/*
 * Turns a history database into one comparable text, table by table. Rows of races, results, laps
 * and events are named by log and race number, so two files with different ids give the same text
 * if their content agrees.
 */
#pragma once

// The whole history as text, without the row ids a file happens to give: what a history
// written live and one rebuilt from the same logs must share.

#include <string>

#include "databaze.h"

namespace vorlenta::test {

inline std::string vypisHistorie(Databaze& databaze) {
    std::string text;
    // Each field ends with a bar and each row with a newline; NULL is written out so that it
    // differs from an empty text.
    const auto tabulka = [&](const char* nazev, const char* sql) {
        text += std::string("# ") + nazev + "\n";
        Prikaz dotaz = databaze.prikaz(sql);
        while (dotaz.radek()) {
            for (int i = 0; i < dotaz.sloupcu(); ++i) {
                text += (dotaz.jeNull(i) ? std::string("NULL") : dotaz.text(i)) + "|";
            }
            text += "\n";
        }
    };
    tabulka("zaznamy", "SELECT nazev, uplny, vynechan FROM zaznamy ORDER BY nazev");
    tabulka("zavody",
            "SELECT zaznam, cislo_zavodu, zacatek, typ, pocet_kol, delka_drahy_m, meritko, "
            "cas_zavodu_ms, uzavren FROM zavody ORDER BY zaznam, cislo_zavodu");
    // The three flags are joined into one field, for example 010; a NULL in one of them makes the
    // whole field NULL.
    tabulka("vysledky",
            "SELECT z.zaznam, z.cislo_zavodu, v.kanal, v.jmeno, v.poradi, v.kola, "
            "v.nejlepsi_kolo_ms, v.max_rychlost_kmh, v.celkovy_cas_ms, v.ztrata, "
            "v.diskvalifikovan || v.v_cili || v.opraven FROM vysledky v JOIN zavody z ON "
            "z.id = v.zavod ORDER BY z.zaznam, z.cislo_zavodu, v.kanal");
    // The rowid only sorts and is not printed, so laps must have been written in the same order
    // within a race.
    tabulka("kola",
            "SELECT z.zaznam, z.cislo_zavodu, k.kanal, k.jmeno, k.kolo, k.cas_ms, "
            "k.rychlost_kmh, k.poradi, k.ztrata, k.od_startu_ms FROM kola k JOIN zavody z ON "
            "z.id = k.zavod ORDER BY z.zaznam, z.cislo_zavodu, k.rowid");
    tabulka("udalosti",
            "SELECT z.zaznam, z.cislo_zavodu, u.od_startu_ms, u.kanal, u.druh, u.pocet FROM "
            "udalosti u JOIN zavody z ON z.id = u.zavod ORDER BY z.zaznam, z.cislo_zavodu, "
            "u.rowid");
    return text;
}

}  // namespace vorlenta::test
