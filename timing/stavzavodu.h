#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "penalizace.h"

namespace vorlenta {

class Nastaveni;

inline constexpr int POCET_KANALU = 32;
inline constexpr int POCET_ZAVODNIKU = 8;
inline constexpr int POCET_SLOUPCU = 10;
inline constexpr std::int32_t ZADNE_KOLO = 1'000'000'000;  // best lap of a racer with no lap

enum Sloupec : int {
    SLOUPEC_PORADI = 0,
    SLOUPEC_JMENO = 1,
    SLOUPEC_KOLA = 2,
    SLOUPEC_POSLEDNI_KOLO = 3,
    SLOUPEC_RYCHLOST = 4,
    SLOUPEC_NEJLEPSI_KOLO = 5,
    SLOUPEC_MAX_RYCHLOST = 6,
    SLOUPEC_ZTRATA = 7,
    SLOUPEC_NADRZ = 8,
    SLOUPEC_PRAPOR = 9,
};

inline constexpr const char* PRAPOR_CERNY = "0";
inline constexpr const char* PRAPOR_ZELENY = "1";
inline constexpr const char* PRAPOR_CIL = "2";
inline constexpr const char* PRAPOR_CERVENY_1 = "3";
inline constexpr const char* PRAPOR_CERVENY_2 = "4";
inline constexpr const char* PRAPOR_CERVENY_3 = "5";
inline constexpr const char* PRAPOR_MALO_PALIVA = "6";
inline constexpr const char* PRAPOR_PRAZDNA_NADRZ = "7";

inline constexpr const char* BEZ_ZAVODNIKA = "-1";  // name cell of a row without a racer

// Command ids of the racers' action buttons: 3100 + 2 x row, plus 1 for the lower button.
inline constexpr std::int32_t PRVNI_AKCE = 3100;
inline constexpr std::int32_t POSLEDNI_AKCE = 3115;

// The latest decoded record of a channel.
struct Zaznam {
    std::int32_t CasPruchodu = 0;  // track unit's clock at the last crossing, ms
    std::int32_t Nadrz = 0;        // tank digit 0..7
    std::int32_t Priznak = 0;      // status digit, 3 = left the track during the lap
    bool operator==(const Zaznam&) const = default;
};

struct Rekord {
    std::int32_t NejlepsiKolo = 0;
    std::int32_t MaxRychlost = 0;
};

struct Priznaky {
    bool Odstartovan = false;
    bool Synchronizovan = false;
    // The unit was switched off and on while the car raced: its clock started again, so the
    // next crossing ends a lap whose time nobody knows.
    bool NeznamyCas = false;
};

struct Akce {
    bool Navrat = false;
    bool Diskvalifikace = false;
};

using RadekTabulky = std::array<std::string, POCET_SLOUPCU>;
using Tabulka = std::array<RadekTabulky, POCET_ZAVODNIKU>;

// The whole state of a race. One instance lives for the run of the program.
struct StavZavodu {
    // Defined out of line: clang 14 crashes building this struct's implicit default constructor
    // wherever one is made.
    StavZavodu();

    Tabulka TabulkaVysledku{};

    std::array<Zaznam, POCET_KANALU> ZaznamKanalu{};
    std::array<std::int32_t, POCET_KANALU> PosledniCasKanalu{};
    std::array<Rekord, POCET_KANALU> RekordKanalu{};
    std::array<Priznaky, POCET_KANALU> PriznakyKanalu{};

    // Per racer and lap count: the track unit's crossing time that completed that lap count,
    // less the time the race had been stopped by track calls before it, so that gaps measured
    // between two stamps leave the stopped time out.
    std::array<std::vector<std::int64_t>, POCET_ZAVODNIKU> CasyKol{};
    // The same for the racer's last counted crossing (a lap or the start crossing).
    std::array<std::int64_t, POCET_ZAVODNIKU> PosledniRazitko{};
    std::array<bool, POCET_ZAVODNIKU> Diskvalifikovan{};
    std::array<Akce, POCET_ZAVODNIKU> CekajiciAkce{};
    std::array<std::int32_t, POCET_ZAVODNIKU> PocetVyjeti{};

    // The best lap of this race so far, over all racers.
    std::int32_t NejlepsiKoloZavodu = ZADNE_KOLO;
    // Counted laps of this race in the order counted, and per racer the number of the lap that
    // set its best lap: of two equal best laps the earlier one ranks first.
    std::int64_t PocitadloKol = 0;
    std::array<std::int64_t, POCET_ZAVODNIKU> PoradiNejlepsihoKola{};

    // A track call: the race director stopped the race at program time PrerusenoOd. The time
    // of the track calls already over adds up in CasPreruseni (program clock, ms).
    bool Prerusen = false;
    std::int64_t PrerusenoOd = 0;
    std::int64_t CasPreruseni = 0;
    // The racer's lap under way spans a track call: it counts, but it is no best lap and no top
    // speed.
    std::array<bool, POCET_ZAVODNIKU> KoloPresPreruseni{};
    // The race director corrected the racer's laps in this race.
    std::array<bool, POCET_ZAVODNIKU> Opraven{};
    // The race director's penalties and warnings of this race, by their numbers (the first is 1).
    std::vector<UdelenaPenalizace> Penalizace;
    // A time penalty was given in this race, even if taken back since: the racers in the finish
    // then rank by their time with penalties (PoradiCile). A race without one ranks as always.
    bool CasovaPenalizace = false;
    // A session against the clock: its time is up, so each racer's next crossing is their finish.
    bool CasVyprsel = false;
    // The end of the race has been reported to the host.
    bool KonecOhlasen = false;

    std::int32_t IntervalCteni = 350;
    bool BeziCasZavodu = false;
    bool StartDan = false;
    bool TabuleNaCeleObrazovce = false;
    std::int64_t ZacatekCasuZavodu = 0;
    double CasZavodu = 0.0;
    std::string PrijataData;

    // The initial row of racer row r: "( )", name or "-1", "0", "..." x5, "8", "1".
    static RadekTabulky pocatecniRadek(const Nastaveni& nastaveni, int radek);
    void vyplnPocatecniRadky(const Nastaveni& nastaveni);
    // Name cells anew from the settings ("-1" for an empty name).
    void vyplnJmena(const Nastaveni& nastaveni);
    // The restart reset of the race state; the track records and PosledniCasKanalu stay.
    void restart(const Nastaveni& nastaveni);
};

}  // namespace vorlenta
