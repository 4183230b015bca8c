#pragma once

// Ids shared by the windows, the dialogs and the race controller, kept on the lowest floor that
// all of them see. Command ids of the main window's menu and its internal commands.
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
    NACIST_BEZ_DIALOGU = 50000,  // the start-up load of a known file, never in the menu
};

// The numbered timers (see Casovace). The race controller takes the ticks of the poll and the
// race clock; the main window and its parts take the others.
enum Casovac : int {
    CASOVAC_ANIMACE = 1,
    CASOVAC_ODPOCTU = 2,
    CASOVAC_LOGA = 3,
    CASOVAC_OKNA_ODPOCTU = 4,
    CASOVAC_RADKU = 5,
    CASOVAC_CTENI = 6,
    CASOVAC_HODIN = 7,
    CASOVAC_KONCE = 8,
};

inline constexpr int INTERVAL_OKNA_ODPOCTU = 100;
inline constexpr int INTERVAL_HODIN = 1131;  // the integer part of 800 x sqrt(2)
inline constexpr int INTERVAL_LOGA = 1000;
inline constexpr int INTERVAL_RADKU = 10;
inline constexpr int INTERVAL_KONCE = 800;
