#include "schemahistorie.h"

#include <array>
#include <string>

#include "chybahistorie.h"
#include "databaze.h"
#include "transakce.h"

namespace vorlenta {

namespace {

// Step i brings a file of version i to version i + 1. A step once released never changes: a
// new version adds a step. The README describes the tables for users.
constexpr std::array<const char*, VERZE_HISTORIE> KROKY = {
    R"(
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
)",
};

}  // namespace

int verzeSchematu(Databaze& databaze) {
    return static_cast<int>(databaze.hodnota("PRAGMA user_version"));
}

void pripravSchema(Databaze& databaze) {
    if (verzeSchematu(databaze) == VERZE_HISTORIE) {
        return;
    }
    Transakce transakce(databaze);
    // Read again under the lock: another program may have upgraded the file meanwhile.
    const int verze = verzeSchematu(databaze);
    if (verze > VERZE_HISTORIE) {
        throw ChybaHistorie(KOD_NOVEJSI_VERZE, "verze " + std::to_string(verze));
    }
    for (int krok = verze; krok < VERZE_HISTORIE; ++krok) {
        databaze.proved(KROKY[static_cast<std::size_t>(krok)]);
    }
    databaze.proved("PRAGMA user_version = " + std::to_string(VERZE_HISTORIE));
    transakce.potvrd();
}

}  // namespace vorlenta
