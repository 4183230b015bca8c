-- The race history as version 1 of the program writes it: one race of tests/zaznam/kola.jsonl
-- under a log name with its time. Kept as SQL so that a review sees every row.
PRAGMA user_version = 1;
BEGIN TRANSACTION;
CREATE TABLE zaznamy (
  nazev TEXT PRIMARY KEY,
  uplny INTEGER NOT NULL DEFAULT 0,
  vynechan INTEGER NOT NULL DEFAULT 0
);
INSERT INTO zaznamy VALUES('zavod-2026-12-15-093012.jsonl',1,0);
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
INSERT INTO zavody VALUES(1,'zavod-2026-12-15-093012.jsonl',1,'2026-12-15 09:30:13','Závod na kola',10,20,32,0,1);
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
INSERT INTO vysledky VALUES(1,1,'Jan Novák',2,4,4000,575,NULL,' [ 0:03:500 ]',0,0,0);
INSERT INTO vysledky VALUES(1,2,'Eva Černá',1,4,4400,523,NULL,'- průběžné vedení -',0,0,0);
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
INSERT INTO kola VALUES(1,1,'Jan Novák',1,4000,575,1,'- průběžné vedení -',5000);
INSERT INTO kola VALUES(1,2,'Eva Černá',1,4500,512,2,' [ 0:00:600 ]',5500);
INSERT INTO kola VALUES(1,1,'Jan Novák',2,4000,575,1,'- průběžné vedení -',8500);
INSERT INTO kola VALUES(1,2,'Eva Černá',2,4400,523,1,'- průběžné vedení -',9000);
INSERT INTO kola VALUES(1,2,'Eva Černá',3,4500,512,1,'- průběžné vedení -',14000);
INSERT INTO kola VALUES(1,1,'Jan Novák',3,NULL,NULL,2,'...',20500);
INSERT INTO kola VALUES(1,2,'Eva Černá',4,NULL,NULL,1,'- průběžné vedení -',21000);
INSERT INTO kola VALUES(1,1,'Jan Novák',4,4000,575,2,' [ 0:03:500 ]',24500);
CREATE TABLE udalosti (
  zavod INTEGER NOT NULL REFERENCES zavody (id) ON DELETE CASCADE,
  od_startu_ms INTEGER NOT NULL,
  kanal INTEGER,
  druh TEXT NOT NULL,
  pocet INTEGER
);
INSERT INTO udalosti VALUES(1,5500,2,'vyjeti',1);
INSERT INTO udalosti VALUES(1,8500,1,'diskvalifikace',NULL);
INSERT INTO udalosti VALUES(1,16500,1,'navrat',NULL);
CREATE INDEX zavody_zacatek ON zavody (zacatek);
CREATE INDEX zavody_delka ON zavody (delka_drahy_m);
CREATE INDEX vysledky_jmeno ON vysledky (jmeno);
CREATE INDEX kola_zavod ON kola (zavod, kanal, kolo);
CREATE INDEX kola_jmeno ON kola (jmeno);
CREATE INDEX udalosti_zavod ON udalosti (zavod);
COMMIT;
