#include "dotazyhistorie.h"

#include <cmath>

#include "databaze.h"

namespace vorlenta {

std::vector<PolozkaSeznamu> seznamZavodu(Databaze& databaze, const std::string& zavodnik) {
    Prikaz dotaz = databaze.prikaz(R"(
SELECT z.id, coalesce(z.zacatek, ''), z.typ, z.pocet_kol, z.delka_drahy_m, z.meritko,
  (SELECT group_concat(jmeno, ', ') FROM
     (SELECT jmeno FROM vysledky WHERE zavod = z.id ORDER BY kanal)),
  (SELECT jmeno FROM vysledky WHERE zavod = z.id AND poradi = 1 ORDER BY kanal LIMIT 1),
  n.nejlepsi_kolo_ms, n.jmeno
FROM zavody z
LEFT JOIN vysledky n ON n.zavod = z.id AND n.kanal =
  (SELECT kanal FROM vysledky WHERE zavod = z.id AND nejlepsi_kolo_ms IS NOT NULL
   ORDER BY nejlepsi_kolo_ms, kanal LIMIT 1)
WHERE ?1 = '' OR EXISTS (SELECT 1 FROM vysledky v WHERE v.zavod = z.id AND v.jmeno = ?1)
ORDER BY z.zacatek DESC, z.id DESC)");
    dotaz.s(zavodnik);
    std::vector<PolozkaSeznamu> seznam;
    while (dotaz.radek()) {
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

std::vector<std::string> jmenaZavodniku(Databaze& databaze) {
    Prikaz dotaz = databaze.prikaz("SELECT DISTINCT jmeno FROM vysledky ORDER BY jmeno");
    std::vector<std::string> jmena;
    while (dotaz.radek()) {
        jmena.push_back(dotaz.text(0));
    }
    return jmena;
}

namespace {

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
    Prikaz dotaz = databaze.prikaz(R"(
SELECT kanal, jmeno, poradi, kola, nejlepsi_kolo_ms, max_rychlost_kmh, celkovy_cas_ms, ztrata,
  diskvalifikovan, v_cili, opraven
FROM vysledky WHERE zavod = ? ORDER BY poradi IS NULL, poradi, kanal)");
    dotaz.s(id);
    std::vector<VysledekZavodnika> radky;
    while (dotaz.radek()) {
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
             .opraven = dotaz.cislo(10) != 0});
    }
    return radky;
}

std::vector<KoloHistorie> kola(Databaze& databaze, std::int64_t id) {
    Prikaz dotaz = databaze.prikaz(R"(
SELECT kanal, jmeno, kolo, cas_ms, rychlost_kmh, poradi, ztrata, od_startu_ms
FROM kola WHERE zavod = ? ORDER BY rowid)");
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

std::vector<UdalostHistorie> udalosti(Databaze& databaze, std::int64_t id) {
    Prikaz dotaz = databaze.prikaz(
        "SELECT od_startu_ms, kanal, druh, pocet FROM udalosti WHERE zavod = ? ORDER BY rowid");
    dotaz.s(id);
    std::vector<UdalostHistorie> radky;
    while (dotaz.radek()) {
        radky.push_back({.odStartu = dotaz.cislo(0),
                         .kanal = dotaz.volitelne(1),
                         .druh = dotaz.text(2),
                         .pocet = dotaz.volitelne(3)});
    }
    return radky;
}

}  // namespace

std::optional<DetailZavodu> detailZavodu(Databaze& databaze, std::int64_t id) {
    Prikaz dotaz = databaze.prikaz(
        "SELECT id, coalesce(zaznam, ''), cislo_zavodu, coalesce(zacatek, ''), typ, pocet_kol, "
        "delka_drahy_m, meritko, cas_zavodu_ms, uzavren FROM zavody WHERE id = ?");
    if (!dotaz.s(id).radek()) {
        return std::nullopt;
    }
    return DetailZavodu{.zavod = zavod(dotaz),
                        .vysledky = vysledky(databaze, id),
                        .kola = kola(databaze, id),
                        .udalosti = udalosti(databaze, id)};
}

std::optional<RekordDrahy> rekordDrahy(Databaze& databaze, std::int32_t delkaDrahy) {
    Prikaz dotaz = databaze.prikaz(R"(
SELECT v.nejlepsi_kolo_ms, v.jmeno, coalesce(z.zacatek, '')
FROM vysledky v JOIN zavody z ON z.id = v.zavod
WHERE z.delka_drahy_m = ? AND v.nejlepsi_kolo_ms IS NOT NULL
ORDER BY v.nejlepsi_kolo_ms, z.zacatek, z.id LIMIT 1)");
    if (!dotaz.s(delkaDrahy).radek()) {
        return std::nullopt;
    }
    return RekordDrahy{.cas = static_cast<std::int32_t>(dotaz.cislo(0)),
                       .jmeno = dotaz.text(1),
                       .zacatek = dotaz.text(2)};
}

StrankaZavodnika strankaZavodnika(Databaze& databaze, const std::string& jmeno) {
    StrankaZavodnika stranka{.jmeno = jmeno};
    Prikaz souhrn = databaze.prikaz(
        "SELECT count(*), coalesce(sum(poradi = 1), 0) FROM vysledky WHERE jmeno = ?");
    if (souhrn.s(jmeno).radek()) {
        stranka.zavodu = static_cast<std::int32_t>(souhrn.cislo(0));
        stranka.vitezstvi = static_cast<std::int32_t>(souhrn.cislo(1));
    }
    Prikaz drahy = databaze.prikaz(R"(
SELECT z.delka_drahy_m, z.meritko, count(*), min(v.nejlepsi_kolo_ms),
  (SELECT avg(k.cas_ms) FROM kola k JOIN zavody d ON d.id = k.zavod
   WHERE k.jmeno = ?1 AND d.delka_drahy_m = z.delka_drahy_m AND d.meritko = z.meritko)
FROM vysledky v JOIN zavody z ON z.id = v.zavod
WHERE v.jmeno = ?1
GROUP BY z.delka_drahy_m, z.meritko ORDER BY z.delka_drahy_m, z.meritko)");
    drahy.s(jmeno);
    while (drahy.radek()) {
        std::optional<std::int32_t> prumer;
        if (!drahy.jeNull(4)) {
            prumer = static_cast<std::int32_t>(std::lround(drahy.realne(4)));
        }
        stranka.drahy.push_back({.delkaDrahy = static_cast<std::int32_t>(drahy.cislo(0)),
                                 .meritko = static_cast<std::int32_t>(drahy.cislo(1)),
                                 .zavodu = static_cast<std::int32_t>(drahy.cislo(2)),
                                 .nejlepsiKolo = drahy.volitelne(3),
                                 .prumerneKolo = prumer});
    }
    return stranka;
}

}  // namespace vorlenta
