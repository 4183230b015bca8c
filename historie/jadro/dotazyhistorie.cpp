/*
 * Answers the questions of the history window and the exports with SQL over races, results, laps,
 * events and the roster. Each public function prepares a query, binds its parameters and copies
 * the rows into plain structs, so nothing returned depends on the database any longer.
 * detailZavodu puts one race together from four queries, while rekordDrahy and strankaZavodnika
 * lean on the tables rekordy and souhrny instead of going through the laps. Columns are read by
 * position, so a SELECT and the code that reads it must change together.
 */
#include "dotazyhistorie.h"

#include <cmath>

#include "databaze.h"

namespace vorlenta {

// The racers' names are the roster's: a renamed racer is renamed in every race at once. The
// index on the start text walks the races newest first, a page at a time.
std::vector<PolozkaSeznamu> seznamZavodu(Databaze& databaze, const DotazSeznamu& stranka) {
    // The page is cut by the pair of start text and id, the same pair the list is sorted by, so
    // races added meanwhile do not shift it. After ("2026-12-15 09:30:12", 7) comes race 6 of the
    // same second, but not race 8. A missing start counts as '' in both places and sorts last. The
    // join on n picks a single result, the fastest lap and on a tie the lowest channel, so a race
    // stays one line; the LEFT JOINs keep races without a timed lap.
    Prikaz dotaz = databaze.prikaz(R"(
SELECT z.id, coalesce(z.zacatek, ''), z.typ, z.pocet_kol, z.delka_drahy_m, z.meritko,
  (SELECT group_concat(jmeno, ', ') FROM
     (SELECT r.jmeno FROM vysledky v JOIN zavodnici r ON r.id = v.zavodnik
      WHERE v.zavod = z.id ORDER BY v.kanal)),
  (SELECT r.jmeno FROM vysledky v JOIN zavodnici r ON r.id = v.zavodnik
   WHERE v.zavod = z.id AND v.poradi = 1 ORDER BY v.kanal LIMIT 1),
  n.nejlepsi_kolo_ms, nr.jmeno
FROM zavody z
LEFT JOIN vysledky n ON n.zavod = z.id AND n.kanal =
  (SELECT kanal FROM vysledky WHERE zavod = z.id AND nejlepsi_kolo_ms IS NOT NULL
   ORDER BY nejlepsi_kolo_ms, kanal LIMIT 1)
LEFT JOIN zavodnici nr ON nr.id = n.zavodnik
WHERE (?1 IS NULL OR z.id IN (SELECT zavod FROM vysledky WHERE zavodnik = ?1))
  AND (?2 IS NULL OR (coalesce(z.zacatek, ''), z.id) < (?2, ?3))
ORDER BY coalesce(z.zacatek, '') DESC, z.id DESC LIMIT ?4)");
    // An empty optional is bound as NULL, which switches its condition off: no racer means all
    // races, no po means the first page. ?2 and ?3 come from the same pair, so they are set or
    // NULL together.
    dotaz.s(stranka.zavodnik, stranka.po ? std::optional(stranka.po->first) : std::nullopt,
            stranka.po ? std::optional(stranka.po->second) : std::nullopt,
            static_cast<std::int64_t>(stranka.pocet));
    std::vector<PolozkaSeznamu> seznam;
    while (dotaz.radek()) {
        // The numbers follow the SELECT, not the struct: the names are column 6, though they stand
        // before the lap count, column 3.
        seznam.push_back({.id = dotaz.cislo(0),
                          .zacatek = dotaz.text(1),
                          .typ = dotaz.text(2),
                          .zavodnici = dotaz.text(6),
                          .pocetKol = static_cast<std::int32_t>(dotaz.cislo(3)),
                          .vitez = dotaz.text(7),
                          .nejlepsiKolo = dotaz.volitelne(8),
                          .nejlepsiJmeno = dotaz.text(9),
                          .delkaDrahy = static_cast<std::int32_t>(dotaz.cislo(4)),
                          .meritko = static_cast<std::int32_t>(dotaz.cislo(5))});
    }
    return seznam;
}

std::int64_t pocetZavodu(Databaze& databaze, std::optional<std::int64_t> zavodnik) {
    if (!zavodnik) {
        return databaze.hodnota("SELECT count(*) FROM zavody");
    }
    // DISTINCT counts a race once even if the racer has results on two of its channels.
    Prikaz dotaz = databaze.prikaz("SELECT count(DISTINCT zavod) FROM vysledky WHERE zavodnik = ?");
    return dotaz.s(*zavodnik).radek() ? dotaz.cislo(0) : 0;
}

std::vector<ZavodnikHistorie> zavodniciHistorie(Databaze& databaze) {
    // An entry with sloucen_do set has been merged into another and is left out. EXISTS yields a
    // racer once, however many results they have, and the id settles the order of equal names.
    Prikaz dotaz = databaze.prikaz(
        "SELECT r.id, r.jmeno FROM zavodnici r WHERE r.sloucen_do IS NULL AND EXISTS "
        "(SELECT 1 FROM vysledky v WHERE v.zavodnik = r.id) ORDER BY r.jmeno, r.id");
    std::vector<ZavodnikHistorie> zavodnici;
    while (dotaz.radek()) {
        zavodnici.push_back({.id = dotaz.cislo(0), .jmeno = dotaz.text(1)});
    }
    return zavodnici;
}

namespace {

// Reads the row the query stands on; the positions are those of the SELECT in detailZavodu.
ZavodHistorie zavod(Prikaz& dotaz) {
    return {.id = dotaz.cislo(0),
            .zaznam = dotaz.text(1),
            .cisloZavodu = static_cast<std::int32_t>(dotaz.cislo(2)),
            .zacatek = dotaz.text(3),
            .typ = dotaz.text(4),
            .pocetKol = static_cast<std::int32_t>(dotaz.cislo(5)),
            .delkaDrahy = static_cast<std::int32_t>(dotaz.cislo(6)),
            .meritko = static_cast<std::int32_t>(dotaz.cislo(7)),
            .casZavodu = dotaz.cislo(8),
            .uzavren = dotaz.cislo(9) != 0};
}

std::vector<VysledekZavodnika> vysledky(Databaze& databaze, std::int64_t id) {
    // "poradi IS NULL" is 0 or 1 and sorts first, so positions 2, NULL, 1 come out as 1, 2, NULL,
    // and the unplaced follow by channel. A result without a roster entry keeps the name stored
    // with it and gets racer id 0.
    Prikaz dotaz = databaze.prikaz(R"(
SELECT v.kanal, coalesce(r.jmeno, v.jmeno), v.poradi, v.kola, v.nejlepsi_kolo_ms,
  v.max_rychlost_kmh, v.celkovy_cas_ms, v.ztrata, v.diskvalifikovan, v.v_cili, v.opraven,
  coalesce(v.zavodnik, 0)
FROM vysledky v LEFT JOIN zavodnici r ON r.id = v.zavodnik
WHERE v.zavod = ? ORDER BY v.poradi IS NULL, v.poradi, v.kanal)");
    dotaz.s(id);
    std::vector<VysledekZavodnika> radky;
    while (dotaz.radek()) {
        // NULL has to stay apart from 0 in the optional fields; the total time is a 64-bit field
        // and is tested with jeNull before cislo reads it.
        radky.push_back(
            {.kanal = static_cast<std::int32_t>(dotaz.cislo(0)),
             .jmeno = dotaz.text(1),
             .poradi = dotaz.volitelne(2),
             .kola = static_cast<std::int32_t>(dotaz.cislo(3)),
             .nejlepsiKolo = dotaz.volitelne(4),
             .maxRychlost = dotaz.volitelne(5),
             .celkovyCas = dotaz.jeNull(6) ? std::nullopt : std::optional(dotaz.cislo(6)),
             .ztrata = dotaz.text(7),
             .diskvalifikovan = dotaz.cislo(8) != 0,
             .vCili = dotaz.cislo(9) != 0,
             .opraven = dotaz.cislo(10) != 0,
             .zavodnik = dotaz.cislo(11)});
    }
    return radky;
}

std::vector<KoloHistorie> kola(Databaze& databaze, std::int64_t id) {
    // A lap finds its racer through the result of the same race and channel. The LEFT JOINs keep a
    // lap that has no such result or roster entry, under the name stored with the lap. Sorting by
    // rowid gives the order in which the laps were stored.
    Prikaz dotaz = databaze.prikaz(R"(
SELECT k.kanal, coalesce(r.jmeno, k.jmeno), k.kolo, k.cas_ms, k.rychlost_kmh, k.poradi, k.ztrata,
  k.od_startu_ms
FROM kola k LEFT JOIN vysledky v ON v.zavod = k.zavod AND v.kanal = k.kanal
LEFT JOIN zavodnici r ON r.id = v.zavodnik
WHERE k.zavod = ? ORDER BY k.rowid)");
    dotaz.s(id);
    std::vector<KoloHistorie> radky;
    while (dotaz.radek()) {
        radky.push_back({.kanal = static_cast<std::int32_t>(dotaz.cislo(0)),
                         .jmeno = dotaz.text(1),
                         .kolo = static_cast<std::int32_t>(dotaz.cislo(2)),
                         .cas = dotaz.volitelne(3),
                         .rychlost = dotaz.volitelne(4),
                         .poradi = static_cast<std::int32_t>(dotaz.cislo(5)),
                         .ztrata = dotaz.text(6),
                         .odStartu = dotaz.cislo(7)});
    }
    return radky;
}

// Keeps NULL apart from an empty text: jsonZavodu takes a present penalizace as the sign of a
// penalty event.
std::optional<std::string> volitelnyText(const Prikaz& dotaz, int sloupec) {
    return dotaz.jeNull(sloupec) ? std::nullopt : std::optional(dotaz.text(sloupec));
}

std::vector<UdalostHistorie> udalosti(Databaze& databaze, std::int64_t id) {
    Prikaz dotaz = databaze.prikaz(
        "SELECT od_startu_ms, kanal, druh, pocet, penalizace, cislo, duvod FROM udalosti "
        "WHERE zavod = ? ORDER BY rowid");
    dotaz.s(id);
    std::vector<UdalostHistorie> radky;
    while (dotaz.radek()) {
        radky.push_back({.odStartu = dotaz.cislo(0),
                         .kanal = dotaz.volitelne(1),
                         .druh = dotaz.text(2),
                         .pocet = dotaz.volitelne(3),
                         .penalizace = volitelnyText(dotaz, 4),
                         .cislo = dotaz.volitelne(5),
                         .duvod = volitelnyText(dotaz, 6)});
    }
    return radky;
}

}  // namespace

std::optional<DetailZavodu> detailZavodu(Databaze& databaze, std::int64_t id) {
    Prikaz dotaz = databaze.prikaz(
        "SELECT id, coalesce(zaznam, ''), cislo_zavodu, coalesce(zacatek, ''), typ, pocet_kol, "
        "delka_drahy_m, meritko, cas_zavodu_ms, uzavren FROM zavody WHERE id = ?");
    // An unknown id ends here, before the queries for results, laps and events are run.
    if (!dotaz.s(id).radek()) {
        return std::nullopt;
    }
    return DetailZavodu{.zavod = zavod(dotaz),
                        .vysledky = vysledky(databaze, id),
                        .kola = kola(databaze, id),
                        .udalosti = udalosti(databaze, id)};
}

std::optional<RekordDrahy> rekordDrahy(Databaze& databaze, std::int32_t delkaDrahy) {
    // The record names its race and channel; the result there leads to the racer and the race to
    // the start text. These are inner joins, so a record whose result or race is gone counts as no
    // record.
    Prikaz dotaz = databaze.prikaz(R"(
SELECT k.cas_ms, coalesce(r.jmeno, v.jmeno), coalesce(z.zacatek, '')
FROM rekordy k JOIN vysledky v ON v.zavod = k.zavod AND v.kanal = k.kanal
JOIN zavody z ON z.id = k.zavod LEFT JOIN zavodnici r ON r.id = v.zavodnik
WHERE k.delka_drahy_m = ?)");
    if (!dotaz.s(delkaDrahy).radek()) {
        return std::nullopt;
    }
    return RekordDrahy{.cas = static_cast<std::int32_t>(dotaz.cislo(0)),
                       .jmeno = dotaz.text(1),
                       .zacatek = dotaz.text(2)};
}

namespace {

// The names a racer raced under, the roster's own first.
std::vector<std::string> jmenaZavodnika(Databaze& databaze, std::int64_t zavodnik,
                                        const std::string& jmeno) {
    // "jmeno <> ?" is 0 for the roster's name and 1 for the others, so for "Eva" the names Adam,
    // Eva, Iva come as Eva, Adam, Iva. A roster name the racer has not raced under is not added.
    Prikaz dotaz = databaze.prikaz(
        "SELECT DISTINCT jmeno FROM vysledky WHERE zavodnik = ? ORDER BY jmeno <> ?, jmeno");
    dotaz.s(zavodnik, jmeno);
    std::vector<std::string> jmena;
    while (dotaz.radek()) {
        jmena.push_back(dotaz.text(0));
    }
    return jmena;
}

}  // namespace

StrankaZavodnika strankaZavodnika(Databaze& databaze, std::int64_t zavodnik) {
    // An unknown id is no failure: the page comes back with that id, an empty name and, without
    // rows in the other tables, zero totals.
    StrankaZavodnika stranka{.id = zavodnik};
    Prikaz jmeno = databaze.prikaz("SELECT jmeno FROM zavodnici WHERE id = ?");
    if (jmeno.s(zavodnik).radek()) {
        stranka.jmeno = jmeno.text(0);
    }
    stranka.jmena = jmenaZavodnika(databaze, zavodnik, stranka.jmeno);
    Prikaz drahy = databaze.prikaz(R"(
SELECT delka_drahy_m, meritko, zavodu, vitezstvi, nejlepsi_kolo_ms, soucet_kol_ms, kol_s_casem
FROM souhrny WHERE zavodnik = ? ORDER BY delka_drahy_m, meritko)");
    drahy.s(zavodnik);
    while (drahy.radek()) {
        const std::int64_t kol = drahy.cislo(6);
        std::optional<std::int32_t> prumer;
        // Without timed laps the average stays empty, which also avoids dividing by zero.
        // Otherwise it is rounded to whole milliseconds, halves upwards: 10001 ms over 2 laps
        // gives 5001.
        if (kol > 0) {
            prumer = static_cast<std::int32_t>(
                std::lround(static_cast<double>(drahy.cislo(5)) / static_cast<double>(kol)));
        }
        // The totals of the page are the sums over its tracks, so a row of souhrny that is left
        // out lowers them too.
        stranka.zavodu += static_cast<std::int32_t>(drahy.cislo(2));
        stranka.vitezstvi += static_cast<std::int32_t>(drahy.cislo(3));
        stranka.drahy.push_back({.delkaDrahy = static_cast<std::int32_t>(drahy.cislo(0)),
                                 .meritko = static_cast<std::int32_t>(drahy.cislo(1)),
                                 .zavodu = static_cast<std::int32_t>(drahy.cislo(2)),
                                 .nejlepsiKolo = drahy.volitelne(4),
                                 .prumerneKolo = prumer});
    }
    return stranka;
}

}  // namespace vorlenta
