/*
 * Brings the history's SQLite file to the table layout the program works with. The layout is built
 * by a row of steps, and the file's own user_version says how many of them it has been through; a
 * new file starts at 0 and takes the same path as an old one. pripravSchema runs the steps still
 * lacking and writes the new version in a single transaction, so a file is found either as it was
 * or fully upgraded. From the second step on, triggers inside the file keep the summed figures, so
 * code that writes results relies on them instead of adding up itself.
 */
#include "schemahistorie.h"

#include <array>
#include <string>

#include "chybahistorie.h"
#include "databaze.h"
#include "schemavecera.h"
#include "transakce.h"

namespace vorlenta {

namespace {

// The tables of the first version.
constexpr const char* TABULKY = R"(
CREATE TABLE zaznamy (
  nazev TEXT PRIMARY KEY,
  uplny INTEGER NOT NULL DEFAULT 0,
  vynechan INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE zavody (
  id INTEGER PRIMARY KEY,
  zaznam TEXT,
  cislo_zavodu INTEGER NOT NULL,
  zacatek TEXT,
  typ TEXT NOT NULL,
  pocet_kol INTEGER NOT NULL,
  delka_drahy_m INTEGER NOT NULL,
  meritko INTEGER NOT NULL,
  cas_zavodu_ms INTEGER NOT NULL DEFAULT 0,
  uzavren INTEGER NOT NULL DEFAULT 0,
  UNIQUE (zaznam, cislo_zavodu)
);
CREATE INDEX zavody_zacatek ON zavody (zacatek);
CREATE INDEX zavody_delka ON zavody (delka_drahy_m);
CREATE TABLE vysledky (
  zavod INTEGER NOT NULL REFERENCES zavody (id) ON DELETE CASCADE,
  kanal INTEGER NOT NULL,
  jmeno TEXT NOT NULL,
  poradi INTEGER,
  kola INTEGER NOT NULL DEFAULT 0,
  nejlepsi_kolo_ms INTEGER,
  max_rychlost_kmh INTEGER,
  celkovy_cas_ms INTEGER,
  ztrata TEXT NOT NULL DEFAULT '',
  diskvalifikovan INTEGER NOT NULL DEFAULT 0,
  v_cili INTEGER NOT NULL DEFAULT 0,
  opraven INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (zavod, kanal)
) WITHOUT ROWID;
CREATE INDEX vysledky_jmeno ON vysledky (jmeno);
CREATE TABLE kola (
  zavod INTEGER NOT NULL REFERENCES zavody (id) ON DELETE CASCADE,
  kanal INTEGER NOT NULL,
  jmeno TEXT NOT NULL,
  kolo INTEGER NOT NULL,
  cas_ms INTEGER,
  rychlost_kmh INTEGER,
  poradi INTEGER NOT NULL,
  ztrata TEXT NOT NULL,
  od_startu_ms INTEGER NOT NULL
);
CREATE INDEX kola_zavod ON kola (zavod, kanal, kolo);
CREATE INDEX kola_jmeno ON kola (jmeno);
CREATE TABLE udalosti (
  zavod INTEGER NOT NULL REFERENCES zavody (id) ON DELETE CASCADE,
  od_startu_ms INTEGER NOT NULL,
  kanal INTEGER,
  druh TEXT NOT NULL,
  pocet INTEGER
);
CREATE INDEX udalosti_zavod ON udalosti (zavod);
)";

// The club's roster, every result tied to its racer (the names of the old results become
// racers of the roster), and the figures kept as results and laps are written: a racer's
// races, wins, best and summed laps for each track length and scale, and each length's track
// record. Triggers keep them whatever writes the results; a race is taken out as a whole
// (DELETE FROM zavody), and a merge of two racers adds their figures together.
constexpr const char* SOUPISKA = R"(
CREATE TABLE zavodnici (
  id INTEGER PRIMARY KEY,
  klic TEXT NOT NULL UNIQUE DEFAULT (lower(hex(randomblob(8)))),
  jmeno TEXT NOT NULL,
  zkratka TEXT NOT NULL DEFAULT '',
  vyslovnost TEXT NOT NULL DEFAULT '',
  rod TEXT NOT NULL DEFAULT '',
  tym TEXT NOT NULL DEFAULT '',
  barva TEXT NOT NULL DEFAULT '',
  logo BLOB,
  fotka BLOB,
  poznamka TEXT NOT NULL DEFAULT '',
  aktivni INTEGER NOT NULL DEFAULT 1,
  sloucen_do INTEGER REFERENCES zavodnici (id)
);
CREATE INDEX zavodnici_jmeno ON zavodnici (jmeno);
CREATE TABLE auta (
  id INTEGER PRIMARY KEY,
  zavodnik INTEGER NOT NULL REFERENCES zavodnici (id) ON DELETE CASCADE,
  nazev TEXT NOT NULL,
  kanal INTEGER,
  meritko INTEGER,
  obrazek BLOB
);
CREATE INDEX auta_zavodnik ON auta (zavodnik);
ALTER TABLE vysledky ADD COLUMN zavodnik INTEGER REFERENCES zavodnici (id);
INSERT INTO zavodnici (jmeno)
  SELECT jmeno FROM vysledky GROUP BY jmeno ORDER BY min(zavod * 8 + kanal);
UPDATE vysledky SET zavodnik = (SELECT id FROM zavodnici z WHERE z.jmeno = vysledky.jmeno);
-- The total time as the results file has it, the winner's race clock and nobody else's (the
-- first version kept the sum of each racer's laps).
UPDATE vysledky SET celkovy_cas_ms =
  CASE WHEN poradi = 1 THEN (SELECT cas_zavodu_ms FROM zavody z WHERE z.id = vysledky.zavod) END;
CREATE INDEX vysledky_zavodnik ON vysledky (zavodnik, jmeno);
DROP INDEX kola_jmeno;
CREATE INDEX zavody_seznam ON zavody (coalesce(zacatek, ''));
CREATE TABLE souhrny (
  zavodnik INTEGER NOT NULL,
  delka_drahy_m INTEGER NOT NULL,
  meritko INTEGER NOT NULL,
  zavodu INTEGER NOT NULL,
  vitezstvi INTEGER NOT NULL,
  nejlepsi_kolo_ms INTEGER,
  soucet_kol_ms INTEGER NOT NULL,
  kol_s_casem INTEGER NOT NULL,
  PRIMARY KEY (zavodnik, delka_drahy_m, meritko)
) WITHOUT ROWID;
INSERT INTO souhrny
SELECT v.zavodnik, z.delka_drahy_m, z.meritko, count(*), sum(v.poradi IS 1), min(v.nejlepsi_kolo_ms),
  coalesce(sum(k.soucet), 0), coalesce(sum(k.pocet), 0)
FROM vysledky v JOIN zavody z ON z.id = v.zavod
LEFT JOIN (SELECT zavod, kanal, sum(cas_ms) AS soucet, count(cas_ms) AS pocet FROM kola
           GROUP BY zavod, kanal) k ON k.zavod = v.zavod AND k.kanal = v.kanal
GROUP BY v.zavodnik, z.delka_drahy_m, z.meritko;
CREATE TABLE rekordy (
  delka_drahy_m INTEGER PRIMARY KEY,
  cas_ms INTEGER NOT NULL,
  zavod INTEGER NOT NULL,
  kanal INTEGER NOT NULL
);
INSERT INTO rekordy
SELECT delka, cas, zavod, kanal FROM (
  SELECT z.delka_drahy_m AS delka, v.nejlepsi_kolo_ms AS cas, v.zavod, v.kanal,
    row_number() OVER (PARTITION BY z.delka_drahy_m ORDER BY v.nejlepsi_kolo_ms,
                       coalesce(z.zacatek, ''), z.id, v.kanal) AS n
  FROM vysledky v JOIN zavody z ON z.id = v.zavod WHERE v.nejlepsi_kolo_ms IS NOT NULL)
WHERE n = 1;
CREATE TRIGGER souhrn_noveho_vysledku AFTER INSERT ON vysledky WHEN new.zavodnik IS NOT NULL
BEGIN
  INSERT INTO souhrny
  SELECT new.zavodnik, delka_drahy_m, meritko, 1, new.poradi IS 1, new.nejlepsi_kolo_ms, 0, 0
  FROM zavody WHERE id = new.zavod
  ON CONFLICT DO UPDATE SET zavodu = zavodu + 1, vitezstvi = vitezstvi + excluded.vitezstvi,
    nejlepsi_kolo_ms = min(coalesce(nejlepsi_kolo_ms, excluded.nejlepsi_kolo_ms),
                           coalesce(excluded.nejlepsi_kolo_ms, nejlepsi_kolo_ms));
  INSERT INTO rekordy
  SELECT delka_drahy_m, new.nejlepsi_kolo_ms, new.zavod, new.kanal FROM zavody
  WHERE id = new.zavod AND new.nejlepsi_kolo_ms IS NOT NULL
  ON CONFLICT DO UPDATE SET cas_ms = excluded.cas_ms, zavod = excluded.zavod, kanal = excluded.kanal
  WHERE (excluded.cas_ms, (SELECT coalesce(zacatek, '') FROM zavody WHERE id = excluded.zavod),
         excluded.zavod, excluded.kanal)
      < (cas_ms, (SELECT coalesce(zacatek, '') FROM zavody WHERE id = rekordy.zavod), zavod, kanal);
END;
CREATE TRIGGER souhrn_vitezstvi AFTER UPDATE OF poradi ON vysledky
WHEN new.zavodnik IS NOT NULL AND (old.poradi IS 1) <> (new.poradi IS 1)
BEGIN
  UPDATE souhrny SET vitezstvi = vitezstvi + (new.poradi IS 1) - (old.poradi IS 1)
  WHERE zavodnik = new.zavodnik AND (delka_drahy_m, meritko) = (SELECT delka_drahy_m, meritko FROM zavody WHERE id = new.zavod);
END;
CREATE TRIGGER souhrn_lepsiho_kola AFTER UPDATE OF nejlepsi_kolo_ms ON vysledky
WHEN new.zavodnik IS NOT NULL AND new.nejlepsi_kolo_ms IS NOT NULL
  AND (old.nejlepsi_kolo_ms IS NULL OR new.nejlepsi_kolo_ms < old.nejlepsi_kolo_ms)
BEGIN
  UPDATE souhrny
  SET nejlepsi_kolo_ms = min(coalesce(nejlepsi_kolo_ms, new.nejlepsi_kolo_ms), new.nejlepsi_kolo_ms)
  WHERE zavodnik = new.zavodnik AND (delka_drahy_m, meritko) = (SELECT delka_drahy_m, meritko FROM zavody WHERE id = new.zavod);
  INSERT INTO rekordy
  SELECT delka_drahy_m, new.nejlepsi_kolo_ms, new.zavod, new.kanal FROM zavody
  WHERE id = new.zavod AND new.nejlepsi_kolo_ms IS NOT NULL
  ON CONFLICT DO UPDATE SET cas_ms = excluded.cas_ms, zavod = excluded.zavod, kanal = excluded.kanal
  WHERE (excluded.cas_ms, (SELECT coalesce(zacatek, '') FROM zavody WHERE id = excluded.zavod),
         excluded.zavod, excluded.kanal)
      < (cas_ms, (SELECT coalesce(zacatek, '') FROM zavody WHERE id = rekordy.zavod), zavod, kanal);
END;
CREATE TRIGGER souhrn_horsiho_kola AFTER UPDATE OF nejlepsi_kolo_ms ON vysledky
WHEN new.zavodnik IS NOT NULL AND old.nejlepsi_kolo_ms IS NOT NULL
  AND (new.nejlepsi_kolo_ms IS NULL OR new.nejlepsi_kolo_ms > old.nejlepsi_kolo_ms)
BEGIN
  UPDATE souhrny SET nejlepsi_kolo_ms = (SELECT min(r.nejlepsi_kolo_ms) FROM vysledky r JOIN zavody z ON z.id = r.zavod
     WHERE r.zavodnik = souhrny.zavodnik AND z.delka_drahy_m = souhrny.delka_drahy_m
       AND z.meritko = souhrny.meritko AND z.id <> 0)
  WHERE zavodnik = new.zavodnik AND (delka_drahy_m, meritko) = (SELECT delka_drahy_m, meritko FROM zavody WHERE id = new.zavod);
  DELETE FROM rekordy WHERE zavod = new.zavod AND kanal = new.kanal;
  INSERT OR IGNORE INTO rekordy
  SELECT z.delka_drahy_m, v.nejlepsi_kolo_ms, v.zavod, v.kanal
  FROM vysledky v JOIN zavody z ON z.id = v.zavod
  WHERE z.delka_drahy_m = (SELECT delka_drahy_m FROM zavody WHERE id = new.zavod) AND v.nejlepsi_kolo_ms IS NOT NULL AND z.id <> 0
    AND NOT EXISTS (SELECT 1 FROM rekordy WHERE delka_drahy_m = (SELECT delka_drahy_m FROM zavody WHERE id = new.zavod))
  ORDER BY v.nejlepsi_kolo_ms, coalesce(z.zacatek, ''), z.id, v.kanal LIMIT 1;
END;
CREATE TRIGGER souhrn_kola AFTER INSERT ON kola WHEN new.cas_ms IS NOT NULL
BEGIN
  UPDATE souhrny SET soucet_kol_ms = soucet_kol_ms + new.cas_ms, kol_s_casem = kol_s_casem + 1
  WHERE (zavodnik, delka_drahy_m, meritko) =
    (SELECT v.zavodnik, z.delka_drahy_m, z.meritko FROM vysledky v JOIN zavody z ON z.id = v.zavod
     WHERE v.zavod = new.zavod AND v.kanal = new.kanal);
END;
CREATE TRIGGER souhrn_smazaneho_zavodu BEFORE DELETE ON zavody
BEGIN
  UPDATE souhrny SET zavodu = souhrny.zavodu - v.zavodu,
    vitezstvi = souhrny.vitezstvi - v.vitezstvi,
    soucet_kol_ms = souhrny.soucet_kol_ms - v.soucet, kol_s_casem = souhrny.kol_s_casem - v.kol
  FROM (SELECT r.zavodnik, count(*) AS zavodu, sum(r.poradi IS 1) AS vitezstvi,
          coalesce(sum(k.soucet), 0) AS soucet, coalesce(sum(k.pocet), 0) AS kol
        FROM vysledky r
        LEFT JOIN (SELECT kanal, sum(cas_ms) AS soucet, count(cas_ms) AS pocet FROM kola
                   WHERE zavod = old.id GROUP BY kanal) k ON k.kanal = r.kanal
        WHERE r.zavod = old.id AND r.zavodnik IS NOT NULL GROUP BY r.zavodnik) AS v
  WHERE souhrny.zavodnik = v.zavodnik AND souhrny.delka_drahy_m = old.delka_drahy_m
    AND souhrny.meritko = old.meritko;
  UPDATE souhrny SET nejlepsi_kolo_ms = (SELECT min(r.nejlepsi_kolo_ms) FROM vysledky r JOIN zavody z ON z.id = r.zavod
     WHERE r.zavodnik = souhrny.zavodnik AND z.delka_drahy_m = souhrny.delka_drahy_m
       AND z.meritko = souhrny.meritko AND z.id <> old.id)
  WHERE delka_drahy_m = old.delka_drahy_m AND meritko = old.meritko AND zavodnik IN
    (SELECT zavodnik FROM vysledky WHERE zavod = old.id AND nejlepsi_kolo_ms IS NOT NULL);
  DELETE FROM souhrny WHERE zavodu <= 0;
  DELETE FROM rekordy WHERE zavod = old.id;
  INSERT OR IGNORE INTO rekordy
  SELECT z.delka_drahy_m, v.nejlepsi_kolo_ms, v.zavod, v.kanal
  FROM vysledky v JOIN zavody z ON z.id = v.zavod
  WHERE z.delka_drahy_m = old.delka_drahy_m AND v.nejlepsi_kolo_ms IS NOT NULL AND z.id <> old.id
    AND NOT EXISTS (SELECT 1 FROM rekordy WHERE delka_drahy_m = old.delka_drahy_m)
  ORDER BY v.nejlepsi_kolo_ms, coalesce(z.zacatek, ''), z.id, v.kanal LIMIT 1;
END;
)";

// The championships ("Seriál") the club defines: name and season, the points system, the
// team's best K, its rounds as groups of races and the racers' classes. Only the definition
// is kept: the standings are computed from the results whenever they are shown, so they
// never go stale. A round names its races by log and number in it, which a race keeps when
// the history writes it anew or is rebuilt from its logs (its id does not).
constexpr const char* SERIALY = R"(
CREATE TABLE serialy (
  id INTEGER PRIMARY KEY,
  nazev TEXT NOT NULL UNIQUE,
  sezona TEXT NOT NULL DEFAULT '',
  bodovani TEXT NOT NULL DEFAULT 'tabulka',
  body TEXT NOT NULL DEFAULT '10,8,6,5,4,3,2,1',
  za_nejrychlejsi_kolo INTEGER NOT NULL DEFAULT 0,
  za_nejlepsi_kvalifikaci INTEGER NOT NULL DEFAULT 0,
  za_ucast INTEGER NOT NULL DEFAULT 0,
  za_diskvalifikaci INTEGER NOT NULL DEFAULT 0,
  za_nedokonceni INTEGER NOT NULL DEFAULT 0,
  skrtat INTEGER NOT NULL DEFAULT 0,
  minimum INTEGER NOT NULL DEFAULT 0,
  tym_nejlepsich INTEGER NOT NULL DEFAULT 2
);
CREATE TABLE kola_serialu (
  serial INTEGER NOT NULL REFERENCES serialy (id) ON DELETE CASCADE,
  kolo INTEGER NOT NULL,
  nazev TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (serial, kolo)
) WITHOUT ROWID;
CREATE TABLE zavody_serialu (
  serial INTEGER NOT NULL,
  kolo INTEGER NOT NULL,
  poradi INTEGER NOT NULL,
  zaznam TEXT NOT NULL,
  cislo_zavodu INTEGER NOT NULL,
  PRIMARY KEY (serial, kolo, poradi),
  FOREIGN KEY (serial, kolo) REFERENCES kola_serialu (serial, kolo) ON DELETE CASCADE
) WITHOUT ROWID;
CREATE TABLE tridy_serialu (
  serial INTEGER NOT NULL REFERENCES serialy (id) ON DELETE CASCADE,
  zavodnik INTEGER NOT NULL REFERENCES zavodnici (id),
  trida TEXT NOT NULL,
  PRIMARY KEY (serial, zavodnik)
) WITHOUT ROWID;
)";

// Penalties and warnings as events of the race with what the director said: the kind of
// penalty, its number in the race (which taking it back names) and the reason given.
constexpr const char* PENALIZACE = R"(
ALTER TABLE udalosti ADD COLUMN penalizace TEXT;
ALTER TABLE udalosti ADD COLUMN cislo INTEGER;
ALTER TABLE udalosti ADD COLUMN duvod TEXT;
)";

// Creates the logs, races, results, laps and events. A race is identified by its log and its
// number there, and UNIQUE refuses a second one; SQLite takes NULLs as distinct, so races without
// a log do not clash with each other. Results, laps and events go with their race through ON
// DELETE CASCADE, which SQLite carries out only on a connection with foreign keys switched on. A
// result is unique for its race and channel, while laps have a plain index, so the schema itself
// does not refuse the same lap written twice.
void zalozTabulky(Databaze& databaze) {
    // The script has no IF NOT EXISTS: run on a file that has the tables it fails, so only the
    // version number may decide whether it runs.
    databaze.proved(TABULKY);
}

// Turns the names of old results into racers, one for each distinct name, numbered by first
// appearance: race 1 channel 8 gives 16 and race 2 channel 1 gives 17, so with channels 1 to 8 the
// order is by race, then channel. Only then can the results be tied to them and the figures
// summed. Laps are summed for each result before the join; joined one by one, a race of ten laps
// would count as ten races. `poradi IS 1` gives 0 for an unknown place, where `=` would give NULL.
void zalozSoupisku(Databaze& databaze) {
    // The triggers set an order for writers: a lap finds its racer through the result's row, so
    // the result must be inserted before its laps or their times are not summed. A deleted race is
    // subtracted BEFORE the delete, while its results and laps can still be read. This step has no
    // trigger for deleting a single result or lap, changing a lap's time or giving a result to
    // another racer; code doing that must put the figures right itself. A change of place counts
    // only around first: 2 to 1 adds a win, 1 to NULL takes one, 3 to 2 does nothing.
    databaze.proved(SOUPISKA);
}

// Creates the championships with their rounds, the races of the rounds and the racers' classes.
// Rows must come in that order, as a race of a round refers to the pair of championship and round;
// deleting a championship takes its rounds and, through them, their races along. A race is named
// by log and number with no foreign key to zavody, so the entry outlives the race's deletion and
// fits again once the race is written anew. A class refers to the roster without a cascade, so
// with foreign keys on a racer who has a class cannot be deleted.
void zalozSerialy(Databaze& databaze) {
    // This step relies on zavodnici from the step before, to which the classes refer.
    databaze.proved(SERIALY);
}

// The added columns have no default, so events stored before the upgrade read NULL in them, as
// does any event written without a penalty's details. Readers therefore have to accept NULL here.
void pridejPenalizace(Databaze& databaze) {
    databaze.proved(PENALIZACE);
}

// Step i brings a file of version i to version i + 1. A step once released never changes: a
// new version adds a step. The README describes the tables for users.
using KrokSchematu = void (*)(Databaze&);
// The index is the version a step starts from: a file of version 2 begins with zalozSerialy. The
// array is sized by VERZE_HISTORIE, so the constant and the list must grow together: one entry too
// many does not compile, while one too few leaves a null pointer at the end, which pripravSchema
// would call.
constexpr std::array<KrokSchematu, VERZE_HISTORIE> KROKY = {
    zalozTabulky,
    zalozSoupisku,
    zalozSerialy,
    pridejPenalizace,
    pridejVecery,
};

}  // namespace

// SQLite keeps this number in the file's header and gives 0 for a database where it was never set,
// which is why a new file goes through all the steps.
int verzeSchematu(Databaze& databaze) {
    return static_cast<int>(databaze.hodnota("PRAGMA user_version"));
}

// Returns the version the file had before the call, 0 for a new one, so that the caller can tell
// an upgrade from a file that was already current. Throws ChybaHistorie for a file of a newer
// version.
int pripravSchema(Databaze& databaze) {
    // The usual case ends here, without opening a transaction.
    if (verzeSchematu(databaze) == VERZE_HISTORIE) {
        return VERZE_HISTORIE;
    }
    Transakce transakce(databaze);
    // Read again under the lock: another program may have upgraded the file meanwhile.
    const int verze = verzeSchematu(databaze);
    // Checked before any step runs, so a file from a newer program is left untouched. If another
    // program has just finished the upgrade, the two versions are equal, the loop below does
    // nothing and the current version is returned.
    if (verze > VERZE_HISTORIE) {
        throw ChybaHistorie(KOD_NOVEJSI_VERZE, "verze " + std::to_string(verze));
    }
    // A step may use the tables of those before it, so they run strictly in order and none is
    // skipped. An exception from one leaves the function before potvrd(), and the version is not
    // raised.
    for (int krok = verze; krok < VERZE_HISTORIE; ++krok) {
        KROKY[static_cast<std::size_t>(krok)](databaze);
    }
    databaze.proved("PRAGMA user_version = " + std::to_string(VERZE_HISTORIE));
    transakce.potvrd();
    return verze;
}

}  // namespace vorlenta
