#pragma once

// The command ids of the main window's menu, and the internal command of the start-up load.
// Below the dialogs, whose configuration controller handles most of them.
enum Prikaz : int {
    PRIKAZ_START_ZAVODU = 40001,
    PRIKAZ_DELKA_A_MERITKO = 40002,
    PRIKAZ_PREPNUTI_ZOBRAZENI = 40003,
    PRIKAZ_AUTOMATICKE_POCITANI = 40004,
    PRIKAZ_ZAVODNICI = 40005,
    PRIKAZ_POCET_OKRUHU = 40006,
    PRIKAZ_KOMUNIKACNI_KANAL = 40007,
    PRIKAZ_O_APLIKACI = 40008,
    PRIKAZ_KONEC = 40009,
    PRIKAZ_TOVARNI_NASTAVENI = 40010,
    PRIKAZ_NACIST_ZE_SOUBORU = 40011,
    PRIKAZ_ULOZIT_DO_SOUBORU = 40012,
    PRIKAZ_AUTOMATICKE_NAHRAVANI = 40013,
    PRIKAZ_NAPOVEDA = 40014,
    // The capabilities' items, each handled by its capability (NabidkaOkna::pridejPolozku).
    PRIKAZ_DALSI_MOZNOSTI = 40101,
    PRIKAZ_HISTORIE_ZAVODU = 40102,
    PRIKAZ_TYP_ZAVODU = 40103,
    PRIKAZ_ULOZIT_VYSLEDKY = 40104,
    PRIKAZ_PRERUSIT_ZAVOD = 40105,
    PRIKAZ_ZAVODNICI_KLUBU = 40106,
    PRIKAZ_SESTAVA_ZAVODU = 40107,
    PRIKAZ_KLUBOVY_VECER = 40108,
    PRIKAZ_DALSI_ROZJIZDKA = 40109,
    PRIKAZ_SERIALY = 40110,
    NACIST_BEZ_DIALOGU = 50000,  // the start-up load of a known file, never in the menu
};
