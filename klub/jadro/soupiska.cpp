/*
 * Keeps the club's racers in a database: reads them, checks and saves them with their cars,
 * archives them and merges duplicates. A merged racer's row stays and points through sloucen_do to
 * the one kept; lookups by id and by name follow the pointer, while seznam leaves such rows out.
 * Both pridej and uloz check first and then write in a transaction, so a refused racer changes
 * nothing. Saving rewrites pictures and cars too, so uloz needs a racer read by zavodnik or
 * podleJmena; those from seznam come without them.
 */
#include "soupiska.h"

#include <string_view>

#include "bitmapaloga.h"
#include "chybasoupisky.h"
#include "databaze.h"
#include "transakce.h"

namespace vorlenta {

namespace {

// zRadku reads these by position, 0 to 10, and zavodnik() adds the logo and photo as 11 and 12, so
// a new column shifts all of them. The subquery adds up the races over all of a racer's summary
// rows and gives 0 when there are none.
constexpr std::string_view SLOUPCE =
    "r.id, r.klic, r.jmeno, r.zkratka, r.vyslovnost, r.rod, r.tym, r.barva, r.poznamka, "
    "r.aktivni, (SELECT coalesce(sum(zavodu), 0) FROM souhrny WHERE zavodnik = r.id)";

// rodZKodu turns these codes back. The empty code for a gender not stated also counts in sluc,
// which fills the gender only where it is ''.
std::string_view kodRodu(RodZavodnika rod) {
    switch (rod) {
        case RodZavodnika::muzsky:
            return "muz";
        case RodZavodnika::zensky:
            return "zena";
        case RodZavodnika::neuveden:
            break;
    }
    return "";
}

RodZavodnika rodZKodu(std::string_view kod) {
    if (kod == "muz") {
        return RodZavodnika::muzsky;
    }
    return kod == "zena" ? RodZavodnika::zensky : RodZavodnika::neuveden;
}

// The query has to stand on a row, so radek() must have returned true before this.
ZavodnikKlubu zRadku(Prikaz& dotaz) {
    return {.id = dotaz.cislo(0),
            .klic = dotaz.text(1),
            .jmeno = dotaz.text(2),
            .zkratka = dotaz.text(3),
            .vyslovnost = dotaz.text(4),
            .rod = rodZKodu(dotaz.text(5)),
            .tym = dotaz.text(6),
            .barva = dotaz.text(7),
            .poznamka = dotaz.text(8),
            .aktivni = dotaz.cislo(9) != 0,
            .zavodu = static_cast<std::int32_t>(dotaz.cislo(10))};
}

// Takes exactly six hex digits after the "#": "#1a2B3c" passes, the short "#fff" fails on its
// length.
bool jeBarva(std::string_view barva) {
    if (barva.size() != 7 || barva[0] != '#') {
        return false;
    }
    for (const char znak : barva.substr(1)) {
        const bool hex = (znak >= '0' && znak <= '9') || (znak >= 'a' && znak <= 'f') ||
                         (znak >= 'A' && znak <= 'F');
        if (!hex) {
            return false;
        }
    }
    return true;
}

}  // namespace

// With `archivovani` true the condition holds for every row not merged; otherwise only for active
// ones. The id in the ordering keeps racers of the same name in a steady order.
std::vector<ZavodnikKlubu> Soupiska::seznam(bool archivovani) {
    Prikaz dotaz = databaze_.prikaz("SELECT " + std::string(SLOUPCE) +
                                    " FROM zavodnici r WHERE r.sloucen_do IS NULL AND "
                                    "(?1 OR r.aktivni) ORDER BY r.jmeno, r.id");
    dotaz.s(archivovani);
    std::vector<ZavodnikKlubu> zavodnici;
    while (dotaz.radek()) {
        zavodnici.push_back(zRadku(dotaz));
    }
    return zavodnici;
}

std::optional<ZavodnikKlubu> Soupiska::zavodnik(std::int64_t id) {
    // The inner query swaps a merged racer's id for that of the one kept. One step is enough
    // because sluc keeps the pointers one step deep. An unknown id gives NULL there, which matches
    // no row.
    Prikaz dotaz =
        databaze_.prikaz("SELECT " + std::string(SLOUPCE) +
                         ", r.logo, r.fotka FROM zavodnici r WHERE r.id = "
                         "(SELECT coalesce(sloucen_do, id) FROM zavodnici WHERE id = ?)");
    if (!dotaz.s(id).radek()) {
        return std::nullopt;
    }
    ZavodnikKlubu zavodnik = zRadku(dotaz);
    zavodnik.logo = dotaz.blob(11);
    zavodnik.fotka = dotaz.blob(12);
    Prikaz auta = databaze_.prikaz(
        "SELECT id, nazev, kanal, meritko, obrazek FROM auta WHERE zavodnik = ? ORDER BY id");
    // Uses the id that was found, not the one asked for: after a merge the cars belong to the
    // racer kept.
    auta.s(zavodnik.id);
    while (auta.radek()) {
        zavodnik.auta.push_back({.id = auta.cislo(0),
                                 .nazev = auta.text(1),
                                 .kanal = auta.volitelne(2),
                                 .meritko = auta.volitelne(3),
                                 .obrazek = auta.blob(4)});
    }
    return zavodnik;
}

// A renamed racer is found by the name they raced under, as the history finds them.
std::optional<ZavodnikKlubu> Soupiska::podleJmena(const std::string& jmeno) {
    // A present name (poradi 0) wins over one found only in old results (1). Within each, racers
    // who weren't merged come first, then the lowest id. So if one racer is now called "Jan" and
    // another once raced as "Jan", the first is returned.
    Prikaz dotaz = databaze_.prikaz(R"(
SELECT coalesce(sloucen_do, id) FROM (
  SELECT sloucen_do, id, 0 AS poradi FROM zavodnici WHERE jmeno = ?1
  UNION ALL
  SELECT r.sloucen_do, r.id, 1 FROM vysledky v JOIN zavodnici r ON r.id = v.zavodnik
  WHERE v.jmeno = ?1)
ORDER BY poradi, sloucen_do IS NOT NULL, id LIMIT 1)");
    if (!dotaz.s(jmeno).radek()) {
        return std::nullopt;
    }
    const std::int64_t id = dotaz.cislo(0);
    dotaz.s();
    return zavodnik(id);
}

void Soupiska::over(const ZavodnikKlubu& zavodnik) const {
    if (zavodnik.jmeno.find_first_not_of(' ') == std::string::npos) {
        throw ChybaSoupisky("Jméno závodníka nesmí být prázdné.");
    }
    if (!zavodnik.logo.empty() && !jePlatneLogo(zavodnik.logo)) {
        throw ChybaSoupisky("Logo musí být obrázek BMP nejvýše 150 × 100 bodů.");
    }
    if (!zavodnik.barva.empty() && !jeBarva(zavodnik.barva)) {
        throw ChybaSoupisky("Barva \"" + zavodnik.barva + "\" není ve tvaru #rrggbb.");
    }
    for (const AutoZavodnika& autoZ : zavodnik.auta) {
        // A car need not have a channel; the range applies only where one is given.
        if (autoZ.kanal && (*autoZ.kanal < 1 || *autoZ.kanal > 8)) {
            throw ChybaSoupisky("Kanál auta \"" + autoZ.nazev + "\" musí být 1 až 8.");
        }
    }
}

std::int64_t Soupiska::pridej(ZavodnikKlubu zavodnik) {
    over(zavodnik);
    Transakce transakce(databaze_);
    // Inserts just enough to get a row; zapis fills in the rest. An empty key is replaced by 16
    // hex digits made from 8 random bytes, while a given key is kept.
    databaze_
        .prikaz(
            "INSERT INTO zavodnici (jmeno, klic) VALUES "
            "(?1, coalesce(nullif(?2, ''), lower(hex(randomblob(8)))))")
        .s(zavodnik.jmeno, zavodnik.klic)
        .proved();
    // Has to come before zapis, which needs the id to find the row and itself inserts cars with
    // ids of their own.
    zavodnik.id = databaze_.posledniId();
    zapis(zavodnik);
    transakce.potvrd();
    return zavodnik.id;
}

void Soupiska::uloz(const ZavodnikKlubu& zavodnik) {
    over(zavodnik);
    Transakce transakce(databaze_);
    zapis(zavodnik);
    transakce.potvrd();
}

void Soupiska::zapis(const ZavodnikKlubu& zavodnik) {
    // The key isn't among the columns set, so a save can't change it and files named after it stay
    // valid.
    databaze_
        .prikaz(
            "UPDATE zavodnici SET jmeno = ?, zkratka = ?, vyslovnost = ?, rod = ?, tym = ?, "
            "barva = ?, logo = ?, fotka = ?, poznamka = ?, aktivni = ? WHERE id = ?")
        .s(zavodnik.jmeno, zavodnik.zkratka, zavodnik.vyslovnost,
           std::string(kodRodu(zavodnik.rod)), zavodnik.tym, zavodnik.barva, Blob{zavodnik.logo},
           Blob{zavodnik.fotka}, zavodnik.poznamka, zavodnik.aktivni, zavodnik.id)
        .proved();
    ulozAuta(zavodnik);
}

void Soupiska::ulozAuta(const ZavodnikKlubu& zavodnik) {
    // The cars are replaced as a whole: one missing from the list is deleted, and the others are
    // inserted anew without their old ids, so a car's id doesn't outlast a save.
    databaze_.prikaz("DELETE FROM auta WHERE zavodnik = ?").s(zavodnik.id).proved();
    Prikaz vloz = databaze_.prikaz(
        "INSERT INTO auta (zavodnik, nazev, kanal, meritko, obrazek) VALUES (?, ?, ?, ?, ?)");
    for (const AutoZavodnika& autoZ : zavodnik.auta) {
        vloz.s(zavodnik.id, autoZ.nazev, autoZ.kanal, autoZ.meritko, Blob{autoZ.obrazek}).proved();
    }
}

void Soupiska::archivuj(std::int64_t id, bool archivovat) {
    databaze_.prikaz("UPDATE zavodnici SET aktivni = ? WHERE id = ?").s(!archivovat, id).proved();
}

// The figures of both add up (the best lap the better of the two): no recount of the years
// behind them. Results and cars go over to the racer kept, and so does every entry merged into
// the other before.
void Soupiska::sluc(std::int64_t ponechany, std::int64_t zruseny) {
    // With equal ids the first statement would add the figures to themselves and the next would
    // delete them.
    if (ponechany == zruseny) {
        throw ChybaSoupisky("Závodníka nelze sloučit se sebou samým.");
    }
    Transakce transakce(databaze_);
    // Both ids are bound to each statement, so its SQL has to use ?1 and ?2 alike.
    const auto proved = [this, ponechany, zruseny](std::string_view sql) {
        databaze_.prikaz(sql).s(ponechany, zruseny).proved();
    };
    // A row that collides with one of the kept racer's is added to it; any other is taken over as
    // it is. In SQLite min() of two values is NULL if either is, hence the crossed coalesce: NULL
    // and 5200 become min(5200, 5200) = 5200, and 5000 with 5200 gives 5000.
    proved(R"(
INSERT INTO souhrny
SELECT ?1, delka_drahy_m, meritko, zavodu, vitezstvi, nejlepsi_kolo_ms, soucet_kol_ms, kol_s_casem
FROM souhrny WHERE zavodnik = ?2 AND true
ON CONFLICT DO UPDATE SET zavodu = zavodu + excluded.zavodu,
  vitezstvi = vitezstvi + excluded.vitezstvi,
  nejlepsi_kolo_ms = min(coalesce(nejlepsi_kolo_ms, excluded.nejlepsi_kolo_ms),
                         coalesce(excluded.nejlepsi_kolo_ms, nejlepsi_kolo_ms)),
  soucet_kol_ms = soucet_kol_ms + excluded.soucet_kol_ms,
  kol_s_casem = kol_s_casem + excluded.kol_s_casem)");
    // Comes after the copy, which still reads these rows. The test of ?1 holds for any id and is
    // there to use the second bound value.
    proved("DELETE FROM souhrny WHERE zavodnik = ?2 AND ?1 IS NOT NULL");
    proved("UPDATE vysledky SET zavodnik = ?1 WHERE zavodnik = ?2");
    proved("UPDATE auta SET zavodnik = ?1 WHERE zavodnik = ?2");
    // Fills only the gaps of the racer kept, whose own values win. Name, key and activity stay
    // theirs.
    proved(R"(
UPDATE zavodnici SET
  zkratka = CASE zkratka WHEN '' THEN (SELECT zkratka FROM zavodnici WHERE id = ?2) ELSE zkratka END,
  vyslovnost = CASE vyslovnost WHEN '' THEN (SELECT vyslovnost FROM zavodnici WHERE id = ?2)
                 ELSE vyslovnost END,
  rod = CASE rod WHEN '' THEN (SELECT rod FROM zavodnici WHERE id = ?2) ELSE rod END,
  tym = CASE tym WHEN '' THEN (SELECT tym FROM zavodnici WHERE id = ?2) ELSE tym END,
  barva = CASE barva WHEN '' THEN (SELECT barva FROM zavodnici WHERE id = ?2) ELSE barva END,
  logo = coalesce(logo, (SELECT logo FROM zavodnici WHERE id = ?2)),
  fotka = coalesce(fotka, (SELECT fotka FROM zavodnici WHERE id = ?2)),
  poznamka = CASE poznamka WHEN '' THEN (SELECT poznamka FROM zavodnici WHERE id = ?2)
               ELSE poznamka END
WHERE id = ?1)");
    // The second condition redirects earlier merges: if A went into B and B now goes into C, both
    // A and B point to C. The rows stay, so their names still lead to the racer kept.
    proved("UPDATE zavodnici SET sloucen_do = ?1, aktivni = 0 WHERE id = ?2 OR sloucen_do = ?2");
    transakce.potvrd();
}

std::array<std::int64_t, POCET_ZAVODNIKU> Soupiska::poslednihoZavodu() {
    // A race without a start time sorts as '' and so comes after those that have one; of equal
    // times the higher id is the later race.
    Prikaz dotaz = databaze_.prikaz(R"(
SELECT kanal, zavodnik FROM vysledky WHERE zavod =
  (SELECT id FROM zavody ORDER BY coalesce(zacatek, '') DESC, id DESC LIMIT 1)
  AND zavodnik IS NOT NULL ORDER BY kanal)");
    // Starts as zeros, so a channel with no known racer in that race gives 0.
    std::array<std::int64_t, POCET_ZAVODNIKU> zavodnici{};
    while (dotaz.radek()) {
        const std::int64_t kanal = dotaz.cislo(0);
        // The channel becomes an index, channel 1 being index 0, so one outside the range is
        // skipped rather than written past the array.
        if (kanal >= 1 && kanal <= POCET_ZAVODNIKU) {
            zavodnici[static_cast<std::size_t>(kanal - 1)] = dotaz.cislo(1);
        }
    }
    return zavodnici;
}

}  // namespace vorlenta
