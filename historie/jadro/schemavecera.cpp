#include "schemavecera.h"

#include "databaze.h"

namespace vorlenta {

namespace {

// The evenings by their key, with the rules of the evening as the file held them when its
// latest heat in the history started (definice_od: that heat's start), so that the evening's
// rankings can be computed from the history alone; a race of a heat names its evening, round,
// heat and final; a result names the evening's entrant (the roster id the evening's file uses,
// which a history rebuilt from the logs may give another racer's row); the heats voided, from
// the logs of the heats after them. The logs of the races the file held before are listed to be
// read for their heats (doplnVecery), whichever program upgraded the file, and each leaves the
// list once read, so that an interrupted filling goes on at the next start.
constexpr const char* VECERY = R"(
CREATE TABLE vecery (
  klic TEXT PRIMARY KEY,
  nazev TEXT NOT NULL,
  datum TEXT NOT NULL,
  definice TEXT NOT NULL,
  definice_od TEXT NOT NULL DEFAULT ''
);
ALTER TABLE zavody ADD COLUMN vecer TEXT;
ALTER TABLE zavody ADD COLUMN runda INTEGER;
ALTER TABLE zavody ADD COLUMN rozjizdka INTEGER;
ALTER TABLE zavody ADD COLUMN finale TEXT;
CREATE INDEX zavody_vecer ON zavody (vecer, runda, rozjizdka) WHERE vecer IS NOT NULL;
ALTER TABLE vysledky ADD COLUMN ucastnik INTEGER;
CREATE TABLE zrusene_rozjizdky (
  vecer TEXT NOT NULL,
  zaznam TEXT NOT NULL,
  cislo_zavodu INTEGER NOT NULL,
  duvod TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (vecer, zaznam, cislo_zavodu)
) WITHOUT ROWID;
CREATE TABLE vecery_k_doplneni (
  zaznam TEXT PRIMARY KEY
) WITHOUT ROWID;
INSERT INTO vecery_k_doplneni SELECT DISTINCT zaznam FROM zavody WHERE zaznam IS NOT NULL;
)";

}  // namespace

void pridejVecery(Databaze& databaze) {
    databaze.proved(VECERY);
}

}  // namespace vorlenta
