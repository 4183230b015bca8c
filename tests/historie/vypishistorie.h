/*
 * Turns a history database into plain text so that tests can compare two histories, or two ways of
 * counting, with one string comparison. One function prints the tables themselves, with a fixed
 * order and without row ids. The other two print the per-racer totals and track records, first as
 * stored and then recounted from results and laps. Those two must give the same columns in the
 * same order and the same line format, because equal text is the whole test.
 */
#pragma once

// The whole history as text, without the row ids a file happens to give: what a history
// written live and one rebuilt from the same logs must share.

#include <string>

#include "databaze.h"

namespace vorlenta::test {

inline std::string vypisHistorie(Databaze& databaze) {
    std::string text;
    // Appends a heading and then one line per row, each value followed by "|". NULL is spelled
    // out, so a missing value differs from an empty string.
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
    tabulka("vysledky",
            "SELECT z.zaznam, z.cislo_zavodu, v.kanal, v.jmeno, "
            "(SELECT jmeno FROM zavodnici WHERE id = v.zavodnik), v.poradi, v.kola, "
            "v.nejlepsi_kolo_ms, v.max_rychlost_kmh, v.celkovy_cas_ms, v.ztrata, "
            "v.diskvalifikovan || v.v_cili || v.opraven FROM vysledky v JOIN zavody z ON "
            "z.id = v.zavod ORDER BY z.zaznam, z.cislo_zavodu, v.kanal");
    // Laps are sorted by rowid within a race but the rowid isn't printed: the text depends on the
    // order in which laps were inserted, not on the numbers they got.
    tabulka("kola",
            "SELECT z.zaznam, z.cislo_zavodu, k.kanal, k.jmeno, k.kolo, k.cas_ms, "
            "k.rychlost_kmh, k.poradi, k.ztrata, k.od_startu_ms FROM kola k JOIN zavody z ON "
            "z.id = k.zavod ORDER BY z.zaznam, z.cislo_zavodu, k.rowid");
    tabulka("udalosti",
            "SELECT z.zaznam, z.cislo_zavodu, u.od_startu_ms, u.kanal, u.druh, u.pocet FROM "
            "udalosti u JOIN zavody z ON z.id = u.zavod ORDER BY z.zaznam, z.cislo_zavodu, "
            "u.rowid");
    // The ids only set the order here, so two histories match only if they met their racers in the
    // same order. A merged racer shows as 1, without telling into whom.
    tabulka("zavodnici", "SELECT jmeno, sloucen_do IS NOT NULL FROM zavodnici ORDER BY id");
    return text;
}

// The figures the history keeps as it is written, by the racer's name: each racer's races,
// wins, best lap, lap times summed and counted per track length and scale, and each length's
// track record.
inline std::string ulozeneSouhrny(Databaze& databaze) {
    std::string text;
    Prikaz souhrny = databaze.prikaz(
        "SELECT r.jmeno, s.delka_drahy_m, s.meritko, s.zavodu, s.vitezstvi, s.nejlepsi_kolo_ms, "
        "s.soucet_kol_ms, s.kol_s_casem FROM souhrny s JOIN zavodnici r ON r.id = s.zavodnik "
        "ORDER BY r.jmeno, r.id, s.delka_drahy_m, s.meritko");
    while (souhrny.radek()) {
        for (int i = 0; i < souhrny.sloupcu(); ++i) {
            text += (souhrny.jeNull(i) ? std::string("NULL") : souhrny.text(i)) + "|";
        }
        text += "\n";
    }
    // The race is printed by its row id, so this text compares only with a recount from the same
    // database.
    Prikaz rekordy = databaze.prikaz(
        "SELECT delka_drahy_m, cas_ms, zavod, kanal FROM rekordy ORDER BY delka_drahy_m");
    while (rekordy.radek()) {
        text += "rekord " + rekordy.text(0) + "|" + rekordy.text(1) + "|" + rekordy.text(2) + "|" +
                rekordy.text(3) + "\n";
    }
    return text;
}

// The same figures counted afresh from every result and lap.
inline std::string prepocteneSouhrny(Databaze& databaze) {
    std::string text;
    // "IS 1" gives 0 for a NULL position, where "=" would give NULL: positions 1, NULL and 2 make
    // one win. Lap sums and counts come from subqueries, since joining laps to the outer query
    // would repeat each result once per lap and inflate count(*).
    Prikaz souhrny = databaze.prikaz(R"(
SELECT r.jmeno, z.delka_drahy_m, z.meritko, count(*), sum(v.poradi IS 1), min(v.nejlepsi_kolo_ms),
  (SELECT coalesce(sum(k.cas_ms), 0) FROM kola k JOIN vysledky w ON w.zavod = k.zavod AND
     w.kanal = k.kanal JOIN zavody y ON y.id = k.zavod WHERE w.zavodnik = v.zavodnik AND
     y.delka_drahy_m = z.delka_drahy_m AND y.meritko = z.meritko),
  (SELECT count(k.cas_ms) FROM kola k JOIN vysledky w ON w.zavod = k.zavod AND
     w.kanal = k.kanal JOIN zavody y ON y.id = k.zavod WHERE w.zavodnik = v.zavodnik AND
     y.delka_drahy_m = z.delka_drahy_m AND y.meritko = z.meritko)
FROM vysledky v JOIN zavody z ON z.id = v.zavod JOIN zavodnici r ON r.id = v.zavodnik
GROUP BY v.zavodnik, z.delka_drahy_m, z.meritko ORDER BY r.jmeno, r.id, 2, 3)");
    while (souhrny.radek()) {
        for (int i = 0; i < souhrny.sloupcu(); ++i) {
            text += (souhrny.jeNull(i) ? std::string("NULL") : souhrny.text(i)) + "|";
        }
        text += "\n";
    }
    // One record per track length, whatever the scale. Equal times go to the earlier start, a
    // missing start sorting first, then to the lower race id and the lower channel.
    Prikaz rekordy = databaze.prikaz(R"(
SELECT delka, cas, zavod, kanal FROM (
  SELECT z.delka_drahy_m AS delka, v.nejlepsi_kolo_ms AS cas, v.zavod, v.kanal,
    row_number() OVER (PARTITION BY z.delka_drahy_m ORDER BY v.nejlepsi_kolo_ms,
                       coalesce(z.zacatek, ''), z.id, v.kanal) AS n
  FROM vysledky v JOIN zavody z ON z.id = v.zavod WHERE v.nejlepsi_kolo_ms IS NOT NULL)
WHERE n = 1 ORDER BY delka)");
    while (rekordy.radek()) {
        text += "rekord " + rekordy.text(0) + "|" + rekordy.text(1) + "|" + rekordy.text(2) + "|" +
                rekordy.text(3) + "\n";
    }
    return text;
}

}  // namespace vorlenta::test
