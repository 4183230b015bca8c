/*
 * Holds the race scenarios the engine's tests play, each a list of steps that pairs one event with
 * the table rows, host lines and engine reports it must produce. Small builders make the common
 * openings (synchronise, start, first laps), spoj chains them with a scenario's own steps, and
 * scenareZavodu gathers the results into one list. Steps depend on those before them: every lap
 * time and gap is a difference from a crossing given in an earlier step, so changing one time
 * changes the rows expected later. A row that a step does not list must stay as it was. Some
 * builders take a flag and yield two scenarios, one for each setting of a race rule.
 */
#include <gtest/gtest.h>

#include <limits>

#include "scenar.h"
#include "zaznamy.h"

namespace vorlenta::test {

namespace {

// Expected host lines are compared as whole strings, so every character counts, including the
// unusual capitals and the blank that ends TITULEK, to which the scenarios append the rest of the
// title.
const std::string KOLO = "zvuk soubory/nextRounds.wav";
const std::string BEEP = "zvuk soubory/beep.wav";
const std::string CIL = "zvuk soubory/finish.wav";
const std::string PALIVO = "zvuk soubory/fuellow.wav";
const std::string VYJETI = "zvuk soubory/relais.wav";
const std::string GO = "zvuk soubory/go.wav";
const std::string AKCE_PROBIHA = "zprava Informace: Akce se právě provádí, strpení ...";
const std::string AKCE_V_ROZPORU = "zprava Varování: Akce nelze provést, je v rozporu s logikou!";
const std::string TITULEK = "titulek ..:: Základní program modelové autodráhy Vorlenta ::.. ";
const std::string OTAZKA_TICHO = "otazka Chyba: Hardware nekomunikuje! Přejete si pokračovat?";

// First race: the racers' channels synchronise at 1000, the start is given and every racer
// crosses the line at 2000.
std::vector<Krok> rozjezd(int zavodniku) {
    // Channels 1 to `zavodniku` get equal times, 1000 and then 2000, so first laps of several
    // racers differ only by their next crossings. Racers named in the settings but left out here
    // stay unsynchronised, which keeps a race from ending while they are missing.
    std::vector<Prujezd> synchronizace;
    std::vector<Prujezd> startovniPrujezdy;
    for (int kanal = 1; kanal <= zavodniku; ++kanal) {
        synchronizace.push_back({kanal, 1000});
        startovniPrujezdy.push_back({kanal, 2000});
    }
    // The order matters: the first record of a channel only synchronises it, and the crossing at
    // 2000 is the start crossing that ends no lap. Every first lap after this opening is therefore
    // measured from 2000, so a crossing at 6000 makes a lap of 4.000 s. None of the three steps
    // lists a row, so the table must still look as it did at program start.
    return {{"synchronizace", blok(synchronizace)},
            {"start", startDan()},
            {"startovni prujezdy", blok(startovniPrujezdy)}};
}

// After rozjezd(2): Adam's first lap of 4.000 s and Bára's of 4.500 s.
Krok prvniKolaDvou() {
    // The ten cells are position, name, laps, last lap, its speed, best lap, top speed, gap, tank
    // and status. The tank cell is the unit's digit plus one, so the default 7 shows as 8. Both
    // laps start at 2000, hence 6000 - 2000 = 4000 and 6500 - 2000 = 4500. The gap of 500 is both
    // the difference of the crossings and that of the best laps, so the step also fits practice,
    // which ranks by the best lap.
    return {"prvni kola",
            blok({{1, 6000}, {2, 6500}}),
            {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"},
             {1, "2|Bára|1|0:04:500|512|0:04:500|512| [ 0:00:500 ]|8|1"}},
            {KOLO, KOLO}};
}

// A step that also states what the engine reports of it.
Krok sDenim(Krok krok, std::vector<std::string> deni) {
    // The parameter is a plain list, not an optional one, so passing `{}` stores an empty list.
    // That is a statement of its own: the engine must report nothing in the step. A step never
    // passed through here leaves `deni` unset and makes no claim about the reports.
    krok.deni = std::move(deni);
    return krok;
}

// Takes `a` by value and appends copies of `b`, so the steps of `a` run first. Calls can be nested
// to put steps before the common opening, as the scenarios that test an event before the start do.
std::vector<Krok> spoj(std::vector<Krok> a, const std::vector<Krok>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const StavZavodu& stav(const Zavod& z) {
    return z.stav();
}

// Walks one race from the first record to a lap that sets no record. Adam's crossing at 9000 comes
// before the start and is annulled by the false-start event, so his race begins at 9500 and his
// first lap is 14000 - 9500 = 4500. Bára starts at 9300 and crosses at 14550: a lap of 5250 but a
// gap of 550, since the gap compares crossings, not lap times.
Scenar prvniZavod() {
    return {"PrvniZavod",
            {},
            {sDenim({"prvni zaznamy jen synchronizuji",
                     blok({{1, 5000}, {2, 5200}, {9, 5000}}),
                     {},
                     {},
                     [](const Zavod& z) {
                         // Channel 9 has no racer row, yet it is synchronised like the others. The
                         // reports of this step name channels 1 and 2 only.
                         EXPECT_TRUE(stav(z).PriznakyKanalu[0].Synchronizovan);
                         EXPECT_FALSE(stav(z).PriznakyKanalu[0].Odstartovan);
                         EXPECT_TRUE(stav(z).PriznakyKanalu[8].Synchronizovan);
                         EXPECT_EQ(stav(z).PosledniCasKanalu[0], 5000);
                         EXPECT_EQ(stav(z).RekordKanalu[0].NejlepsiKolo, ZADNE_KOLO);
                     }},
                    {"bezKola k1 synchronizace", "bezKola k2 synchronizace"}),
             sDenim({"prujezd pred startem",
                     blok({{1, 9000}}),
                     {},
                     {},
                     [](const Zavod& z) {
                         // A crossing before the start signal marks the channel as started but
                         // leaves the race clock standing. Were the clock started here, a false
                         // start would already run the race time.
                         EXPECT_TRUE(stav(z).PriznakyKanalu[0].Odstartovan);
                         EXPECT_FALSE(stav(z).BeziCasZavodu);
                     }},
                    {"bezKola k1 startovniPrujezd"}),
             sDenim({"ulity start anulovan",
                     ulityStart(1),
                     {},
                     {},
                     [](const Zavod& z) { EXPECT_FALSE(stav(z).PriznakyKanalu[0].Odstartovan); }},
                    {"ulityStart k1"}),
             sDenim({"start", startDan()}, {"start"}),
             {"startovni prujezdy",
              blok({{1, 9500}, {2, 9300}}),
              {},
              {},
              [](const Zavod& z) {
                  // Bára was synchronised at 5200 and did not cross before the start, so this is
                  // her first start crossing. Adam's mark was taken back by the false-start event
                  // and 9500 sets it anew, which also moves his last time on from 9000.
                  EXPECT_TRUE(stav(z).PriznakyKanalu[1].Odstartovan);
                  EXPECT_TRUE(stav(z).BeziCasZavodu);
                  EXPECT_EQ(stav(z).PosledniCasKanalu[0], 9500);
              }},
             sDenim({"prvni kolo",
                     blok({{1, 14000}}),
                     {{0, "1|Adam|1|0:04:500|512|0:04:500|512|- průběžné vedení -|8|1"}},
                     {KOLO},
                     [](const Zavod& z) { EXPECT_EQ(stav(z).CasyKol[0].at(1), 14000); }},
                    {"kolo k1 #1 4500ms 512km/h p1 \"- průběžné vedení -\" +osobni +zavod",
                     "radek k1"}),
             {"druhy v prvnim kole",
              blok({{2, 14550}}),
              {{1, "2|Bára|1|0:05:250|438|0:05:250|438| [ 0:00:550 ]|8|1"}},
              {KOLO}},
             {"druhe kolo obou",
              blok({{1, 18000}, {2, 19050}}),
              {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"},
               {1, "2|Bára|2|0:04:500|512|0:04:500|512| [ 0:01:050 ]|8|1"}},
              {KOLO, KOLO}},
             sDenim({"pomalejsi kolo nemeni rekordy",
                     blok({{1, 23000}}),
                     {{0, "1|Adam|3|0:05:000|460|0:04:000|575|- průběžné vedení -|8|1"}},
                     {KOLO}},
                    {"kolo k1 #3 5000ms 460km/h p1 \"- průběžné vedení -\"", "radek k1"})}};
}

// Follows positions and gaps through two passes. Cyril's second lap at 11200 is 200 behind Adam's
// at 11000 and lifts him over Bára, whose gap stays as it was. His third lap at 14700 takes the
// lead, and the others show "..." until their own next lap. Bára then completes lap 2 at 16000
// while the leader has three: she is one lap down, and the time is taken against Cyril's second
// lap, 16000 - 11200 = 4800.
Scenar predjizdeniAVedeni() {
    return {"PredjizdeniAVedeni",
            {},
            spoj(rozjezd(3), {{"Adam",
                               blok({{1, 6000}}),
                               {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                               {KOLO}},
                              {"Bara",
                               blok({{2, 6500}}),
                               {{1, "2|Bára|1|0:04:500|512|0:04:500|512| [ 0:00:500 ]|8|1"}},
                               {KOLO}},
                              {"Cyril",
                               blok({{3, 7000}}),
                               {{2, "3|Cyril|1|0:05:000|460|0:05:000|460| [ 0:01:000 ]|8|1"}},
                               {KOLO}},
                              {"Adam druhe kolo",
                               blok({{1, 11000}}),
                               {{0, "1|Adam|2|0:05:000|460|0:04:000|575|- průběžné vedení -|8|1"}},
                               {KOLO}},
                              {"Cyril predjede Baru",
                               blok({{3, 11200}}),
                               {{2, "2|Cyril|2|0:04:200|548|0:04:200|548| [ 0:00:200 ]|8|1"},
                                {1, "3|Bára|1|0:04:500|512|0:04:500|512| [ 0:00:500 ]|8|1"}},
                               {KOLO}},
                              {"Cyril prevezme vedeni",
                               blok({{3, 14700}}),
                               {{2, "1|Cyril|3|0:03:500|658|0:03:500|658|- průběžné vedení -|8|1"},
                                {0, "2|Adam|2|0:05:000|460|0:04:000|575|...|8|1"},
                                {1, "3|Bára|1|0:04:500|512|0:04:500|512|...|8|1"}},
                               {KOLO}},
                              {"Adam za novym vedoucim",
                               blok({{1, 15500}}),
                               {{0, "2|Adam|3|0:04:500|512|0:04:000|575| [ 0:00:800 ]|8|1"}},
                               {KOLO}},
                              {"Bara kolo pozadu",
                               blok({{2, 16000}}),
                               {{1, "3|Bára|2|0:09:500|242|0:04:500|512|1 [ 0:04:800 ]|8|1"}},
                               {KOLO}}})};
}

// With more than one lap missing, the time part still compares equal lap numbers. Bára's first lap
// ends at 21100, Adam's first ended at 6000, so she shows 2 laps and 15100 ms, not the distance
// from Adam's latest crossing at 14000.
Scenar dveKolaPozadu() {
    return {"DveKolaPozadu",
            {},
            spoj(rozjezd(2), {{"Adam 1",
                               blok({{1, 6000}}),
                               {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                               {KOLO}},
                              {"Adam 2",
                               blok({{1, 10000}}),
                               {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                               {KOLO}},
                              {"Adam 3",
                               blok({{1, 14000}}),
                               {{0, "1|Adam|3|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                               {KOLO}},
                              {"Bara o dve kola zpet",
                               blok({{2, 21100}}),
                               {{1, "2|Bára|1|0:19:100|120|0:19:100|120|2 [ 0:15:100 ]|8|1"}},
                               {KOLO}}})};
}

// Two names are emptied so that only Adam and Bára must finish for the race to end. The finishing
// lap plays the finish sound in place of the lap sound. Bára's last lap of 4000 equals the race's
// best, set by Adam, so it is reported as her personal best but not as the best of the race: a
// record needs a strictly shorter lap.
Scenar cilAPipnuti() {
    return {"CilAPipnuti",
            {{POCET_KOL, "3"}, {indexJmena(2), ""}, {indexJmena(3), ""}},
            spoj(rozjezd(2),
                 {prvniKolaDvou(),
                  {"Adam 2",
                   blok({{1, 10000}}),
                   {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                   {KOLO}},
                  sDenim({"Adam v cili",
                          blok({{1, 14000}}),
                          {{0, "1|Adam|3|0:04:000|575|0:04:000|575|- průběžné vedení -|8|2"}},
                          {CIL},
                          [](const Zavod& z) {
                              // The first finish stops the race clock, but the race itself goes on
                              // until Bára has finished too.
                              EXPECT_FALSE(stav(z).BeziCasZavodu);
                              EXPECT_FALSE(z.zavodSkoncil());
                          }},
                         {"kolo k1 #3 4000ms 575km/h p1 \"- průběžné vedení -\"", "cil k1 #3",
                          "radek k1"}),
                  {"Bara jede dal",
                   blok({{2, 15000}}),
                   {{1, "2|Bára|2|0:08:500|271|0:04:500|512|1 [ 0:05:000 ]|8|1"}},
                   {KOLO},
                   [](const Zavod& z) { EXPECT_FALSE(stav(z).BeziCasZavodu); }},
                  sDenim({"po cili jen pipnuti",
                          blok({{1, 18000}}),
                          {},
                          {BEEP},
                          [](const Zavod& z) {
                              // After the finish a crossing still moves the channel's last time,
                              // yet adds no lap. The list of lap times holds a leading entry for
                              // lap 0, so three laps make four entries.
                              EXPECT_EQ(stav(z).PosledniCasKanalu[0], 18000);
                              EXPECT_EQ(stav(z).CasyKol[0].size(), 4u);
                          }},
                         {"bezKola k1 vCili"}),
                  sDenim({"Bara v cili",
                          blok({{2, 19000}}),
                          {{1, "2|Bára|3|0:04:000|575|0:04:000|575| [ 0:05:000 ]|8|2"}},
                          {CIL},
                          [](const Zavod& z) { EXPECT_TRUE(z.zavodSkoncil()); }},
                         {"kolo k2 #3 4000ms 575km/h p2 \" [ 0:05:000 ]\" +osobni", "cil k2 #3",
                          "radek k2", "konec"})})};
}

// With the counting set to 1, status digit 3 raises the racer's count on every lap in a row, and
// the status cell shows 6 minus it: 5, 4, 3. Only the first one plays the off-track sound. The
// fourth disqualifies, which sets the status to 0, takes Adam out of the ranking and moves the
// others up one place each. Cyril's gap text is not reworked by that move.
Scenar vyjetiZDrahy() {
    const std::string bara = "|Bára|1|0:04:500|512|0:04:500|512|";
    const std::string cyril = "|Cyril|1|0:05:000|460|0:05:000|460| [ 0:01:000 ]|8|1";
    return {
        "TriACtyriVyjeti",
        {{AUTOMATICKE_POCITANI, "1"}},
        spoj(rozjezd(3), {{"prvni kola",
                           blok({{1, 6000}, {2, 6500}, {3, 7000}}),
                           {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"},
                            {1, "2" + bara + " [ 0:00:500 ]|8|1"},
                            {2, "3" + cyril}},
                           {KOLO, KOLO, KOLO}},
                          {"prvni vyjeti",
                           blok({{1, 10000, 7, 3}}),
                           {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|5"}},
                           {KOLO, VYJETI},
                           [](const Zavod& z) { EXPECT_EQ(stav(z).PocetVyjeti[0], 1); }},
                          {"druhe vyjeti",
                           blok({{1, 14000, 7, 3}}),
                           {{0, "1|Adam|3|0:04:000|575|0:04:000|575|- průběžné vedení -|8|4"}},
                           {KOLO}},
                          {"treti vyjeti",
                           blok({{1, 18000, 7, 3}}),
                           {{0, "1|Adam|4|0:04:000|575|0:04:000|575|- průběžné vedení -|8|3"}},
                           {KOLO}},
                          sDenim({"ctvrte vyjeti diskvalifikuje",
                                  blok({{1, 22000, 7, 3}}),
                                  {{0, "!|Adam|5|0:04:000|575|0:04:000|575|- diskvalifikace -|8|0"},
                                   {1, "1" + bara + "- průběžné vedení -|8|1"},
                                   {2, "2" + cyril}},
                                  {KOLO},
                                  [](const Zavod& z) {
                                      // The lap that brings the fourth count is counted first: the
                                      // reports show lap 5 at position 1, and only then the count,
                                      // the disqualification and the finished row.
                                      EXPECT_TRUE(stav(z).Diskvalifikovan[0]);
                                      EXPECT_EQ(stav(z).PocetVyjeti[0], 4);
                                  }},
                                 {"kolo k1 #5 4000ms 575km/h p1 \"- průběžné vedení -\"",
                                  "vyjeti k1 4", "diskvalifikace k1", "radek k1"})})};
}

// The count covers laps in a row only. Two laps with digit 3 bring the status cell to 4, one lap
// with digit 0 sets the count back to 0, and the next digit 3 is a first one again, with its sound
// and a status of 5.
Scenar vyjetiPrerusene() {
    const std::string kolo = "|0:04:000|575|0:04:000|575|- průběžné vedení -|8|";
    return {
        "VyjetiPrerusene",
        {{AUTOMATICKE_POCITANI, "1"}},
        spoj(rozjezd(1),
             {{"prvni vyjeti",
               blok({{1, 6000, 7, 3}}),
               {{0, "1|Adam|1" + kolo + "5"}},
               {KOLO, VYJETI}},
              {"druhe vyjeti", blok({{1, 10000, 7, 3}}), {{0, "1|Adam|2" + kolo + "4"}}, {KOLO}},
              {"ciste kolo nuluje",
               blok({{1, 14000}}),
               {{0, "1|Adam|3" + kolo + "1"}},
               {KOLO},
               [](const Zavod& z) { EXPECT_EQ(stav(z).PocetVyjeti[0], 0); }},
              {"dalsi vyjeti zase prvni",
               blok({{1, 18000, 7, 3}}),
               {{0, "1|Adam|4" + kolo + "5"}},
               {KOLO, VYJETI}}})};
}

// Uses the factory setting, under which digit 3 adds nothing to the count and plays no off-track
// sound. The second step joins it with tank digit 1: the fuel warning takes the status cell (6),
// while the report still carries the off-track event with a count of 0.
Scenar vyjetiVypnuto() {
    return {"VyjetiVypnuto",
            {},
            spoj(rozjezd(1),
                 {{"vyjeti se nepocita",
                   blok({{1, 6000, 7, 3}}),
                   {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                   {KOLO},
                   [](const Zavod& z) { EXPECT_EQ(stav(z).PocetVyjeti[0], 0); }},
                  sDenim({"vyjeti s malo palivem",
                          blok({{1, 10000, 1, 3}}),
                          {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|2|6"}},
                          {KOLO, PALIVO}},
                         {"kolo k1 #2 4000ms 575km/h p1 \"- průběžné vedení -\"", "vyjeti k1 0",
                          "palivo k1 2", "radek k1"})})};
}

// Tank digit 1 shows as 2 with status 6 and plays the fuel sound on every such lap, but the fuel
// report comes only when the level has changed, so the second lap at the same level lacks it.
// Digit 0 shows as 1 with status 7 and without the fuel sound. Digit 5 shows as 6 and returns the
// status to 1.
Scenar nadrz() {
    const std::string kolo = "|0:04:000|575|0:04:000|575|- průběžné vedení -|";
    return {
        "Nadrz",
        {},
        spoj(
            rozjezd(1),
            {{"malo paliva",
              blok({{1, 6000, 1}}),
              {{0, "1|Adam|1" + kolo + "2|6"}},
              {KOLO, PALIVO}},
             sDenim({"malo paliva znovu",
                     blok({{1, 10000, 1}}),
                     {{0, "1|Adam|2" + kolo + "2|6"}},
                     {KOLO, PALIVO}},
                    {"kolo k1 #2 4000ms 575km/h p1 \"- průběžné vedení -\"", "radek k1"}),
             sDenim(
                 {"prazdna nadrz", blok({{1, 14000, 0}}), {{0, "1|Adam|3" + kolo + "1|7"}}, {KOLO}},
                 {"kolo k1 #3 4000ms 575km/h p1 \"- průběžné vedení -\"", "palivo k1 1",
                  "radek k1"}),
             {"natankovano", blok({{1, 18000, 5}}), {{0, "1|Adam|4" + kolo + "6|1"}}, {KOLO}}})};
}

// Button numbers come in pairs from 3100: the even one is GO and the odd one disqualifies, so row
// r has 3100 + 2r and 3101 + 2r. With eight rows the range ends at 3115, which is why 3099 and
// 3116 do nothing. A click only records a request; it takes effect at the racer's next crossing,
// and until then a repeated click gets the message that the action is under way.
Scenar diskvalifikaceANavrat() {
    const std::string adam = "|Adam|2|0:04:000|575|0:04:000|575|";
    const std::string dana = "|Dana|1|0:05:500|418|0:05:500|418| [ 0:01:500 ]|8|1";
    return {
        "DiskvalifikaceANavrat",
        {},
        spoj(rozjezd(4),
             {{"vsichni v prvnim kole",
               blok({{1, 6000}, {2, 6500}, {3, 7000}, {4, 7500}}),
               {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"},
                {1, "2|Bára|1|0:04:500|512|0:04:500|512| [ 0:00:500 ]|8|1"},
                {2, "3|Cyril|1|0:05:000|460|0:05:000|460| [ 0:01:000 ]|8|1"},
                {3, "4" + dana}},
               {KOLO, KOLO, KOLO, KOLO}},
              {"pozadavek na diskvalifikaci vedouciho",
               akce(3101),
               {},
               {},
               [](const Zavod& z) { EXPECT_TRUE(stav(z).CekajiciAkce[0].Diskvalifikace); }},
              {"druhe kliknuti", akce(3101), {}, {AKCE_PROBIHA}},
              {"GO pro nediskvalifikovaneho", akce(3100), {}, {AKCE_V_ROZPORU}},
              {"cizi tlacitko", akce(3116)},
              {"cizi tlacitko pred prvnim", akce(3099)},
              {"diskvalifikace vedouciho",
               blok({{1, 10000}}),
               {{0, "!" + adam + "- diskvalifikace -|8|0"},
                {1, "1|Bára|1|0:04:500|512|0:04:500|512|- průběžné vedení -|8|1"},
                {2, "2|Cyril|1|0:05:000|460|0:05:000|460| [ 0:01:000 ]|8|1"},
                {3, "3" + dana}},
               {KOLO},
               [](const Zavod& z) {
                   // The crossing at 10000 completes Adam's second lap, then carries out the
                   // waiting disqualification and clears the request. His laps and times stay in
                   // the row, which later lets him come back with them.
                   EXPECT_TRUE(stav(z).Diskvalifikovan[0]);
                   EXPECT_FALSE(stav(z).CekajiciAkce[0].Diskvalifikace);
               }},
              {"diskvalifikovaneho nelze diskvalifikovat", akce(3101), {}, {AKCE_V_ROZPORU}},
              {"ostatni jedou",
               blok({{2, 10500}, {3, 11000}}),
               {{1, "1|Bára|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"},
                {2, "2|Cyril|2|0:04:000|575|0:04:000|575| [ 0:00:500 ]|8|1"}},
               {KOLO, KOLO}},
              sDenim({"prujezd diskvalifikovaneho",
                      blok({{1, 14000}}),
                      {},
                      {KOLO, BEEP,
                       "zprava informace: Závodník [Adam] již byl diskvalifikován! Prosím, opusťte "
                       "závod."},
                      [](const Zavod& z) { EXPECT_EQ(stav(z).PosledniCasKanalu[0], 14000); }},
                     {"bezKola k1 diskvalifikovan"}),
              sDenim({"GO",
                      akce(3100),
                      {{0, "GO" + adam + "- diskvalifikace -|8|1"}},
                      {GO},
                      [](const Zavod& z) { EXPECT_TRUE(stav(z).CekajiciAkce[0].Navrat); }},
                     {"radek k1"}),
              {"GO znovu", akce(3100), {}, {AKCE_PROBIHA}},
              {"ostatni jedou dal",
               blok({{2, 14500}, {3, 15000}}),
               {{1, "1|Bára|3|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"},
                {2, "2|Cyril|3|0:04:000|575|0:04:000|575| [ 0:00:500 ]|8|1"}},
               {KOLO, KOLO}},
              // Bára crosses in the same block: her lap starts with fresh flags, so it
              // plays its sound.
              sDenim({"navrat do zavodu za Cyrila",
                      blok({{1, 18000, 1}, {2, 18500}}),
                      {{0, "3" + adam + "1 [ 0:07:500 ]|8|6"},
                       {3, "4" + dana},
                       {1, "1|Bára|4|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                      {KOLO, PALIVO, KOLO},
                      [](const Zavod& z) {
                          // The returning crossing ends no lap, so Adam still has two, but it
                          // becomes the start of his next one. He ranks by those two laps behind
                          // Cyril. His gap is one lap and 18000 - 10500 = 7500, measured against
                          // the second lap of Bára, who has three at that moment; her fourth comes
                          // later in the same block.
                          EXPECT_FALSE(stav(z).Diskvalifikovan[0]);
                          EXPECT_FALSE(stav(z).CekajiciAkce[0].Navrat);
                          EXPECT_EQ(stav(z).PosledniCasKanalu[0], 18000);
                      }},
                     {"navrat k1", "palivo k1 2", "radek k1",
                      "kolo k2 #4 4000ms 575km/h p1 \"- průběžné vedení -\"", "radek k2"}),
              {"po navratu se kola pocitaji",
               blok({{1, 22000}}),
               {{0, "3|Adam|3|0:04:000|575|0:04:000|575|1 [ 0:07:500 ]|8|1"}},
               {KOLO}}})};
}

// Checks what a race restart keeps and what it clears. The first lap of 3000 must not survive as a
// best lap, so the slower lap of 4500 after the restart is expected as the best in both the row
// and the top speed.
Scenar restartZavodu() {
    return {"Restart",
            {},
            spoj(rozjezd(1), {{"rychle kolo",
                               blok({{1, 5000}}),
                               {{0, "1|Adam|1|0:03:000|767|0:03:000|767|- průběžné vedení -|8|1"}},
                               {KOLO}},
                              sDenim({"restart",
                                      restart(),
                                      {{0, "( )|Adam|0|...|...|...|...|...|8|1"}},
                                      {},
                                      [](const Zavod& z) {
                                          // The unit's records, the last times and the
                                          // synchronisation belong to the running unit and outlive
                                          // the race. The unit goes on repeating its last record,
                                          // here 5000, so forgetting it would make an old crossing
                                          // look new. Laps, records, start marks and the start
                                          // signal belong to the race and are cleared.
                                          EXPECT_EQ(stav(z).PosledniCasKanalu[0], 5000);
                                          EXPECT_EQ(stav(z).ZaznamKanalu[0].CasPruchodu, 5000);
                                          EXPECT_TRUE(stav(z).PriznakyKanalu[0].Synchronizovan);
                                          EXPECT_FALSE(stav(z).PriznakyKanalu[0].Odstartovan);
                                          EXPECT_EQ(stav(z).RekordKanalu[0].NejlepsiKolo,
                                                    ZADNE_KOLO);
                                          EXPECT_FALSE(stav(z).StartDan || stav(z).BeziCasZavodu);
                                      }},
                                     {}),
                              {"start", startDan()},
                              {"po restartu hned startovni prujezd",
                               blok({{1, 12000}}),
                               {},
                               {},
                               [](const Zavod& z) {
                                   // Because the channel stayed synchronised, the first crossing
                                   // after the new start is already the start crossing. If
                                   // synchronising were needed again, 12000 would be spent on it
                                   // and the lap from 12000 to 16500 would be lost.
                                   EXPECT_TRUE(stav(z).PriznakyKanalu[0].Odstartovan);
                                   EXPECT_TRUE(stav(z).BeziCasZavodu);
                               }},
                              {"rekordy noveho zavodu",
                               blok({{1, 16500}}),
                               {{0, "1|Adam|1|0:04:500|512|0:04:500|512|- průběžné vedení -|8|1"}},
                               {KOLO}}})};
}

// Mended: every crossing of a block counts, in the order the cars crossed, each with the tank
// digit of its own record, and every processed row reaches the scoreboard.
Scenar vsechnyPrujezdyBloku() {
    // The block lists the records as 6100, 6000, 6050 and 10100, while the reports must come as
    // 6000, 6050, 6100 and 10100. Handling them in the order of the block would give Adam position
    // 1 for his first lap instead of 3. His second lap then takes the lead within the same block,
    // so the rows of Bára and Cyril end with "...", although they were first and second a moment
    // earlier.
    return {
        "VsechnyPrujezdyBloku",
        {},
        spoj(
            rozjezd(3),
            {sDenim(
                 {"sevreny blok s dvojim prujezdem",
                  blok({{1, 6100, 6}, {2, 6000}, {3, 6050, 1}, {1, 10100, 2}}),
                  {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|3|1"},
                   {1, "2|Bára|1|0:04:000|575|0:04:000|575|...|8|1"},
                   {2, "3|Cyril|1|0:04:050|568|0:04:050|568|...|2|6"}},
                  {KOLO, KOLO, PALIVO, KOLO, KOLO},
                  [](const Zavod& z) {
                      // Both crossings of channel 1 are kept, after the zero entry that stands for
                      // lap 0. The row shows only the state after the last one, with tank digit 2
                      // as 3.
                      EXPECT_EQ(stav(z).CasyKol[0], (std::vector<std::int64_t>{0, 6100, 10100}));
                      EXPECT_EQ(stav(z).PosledniCasKanalu[0], 10100);
                  }},
                 {"kolo k2 #1 4000ms 575km/h p1 \"- průběžné vedení -\" +osobni +zavod", "radek k2",
                  "kolo k3 #1 4050ms 568km/h p2 \" [ 0:00:050 ]\" +osobni", "palivo k3 2",
                  "radek k3", "kolo k1 #1 4100ms 561km/h p3 \" [ 0:00:100 ]\" +osobni", "radek k1",
                  "kolo k1 #2 4000ms 575km/h p1 \"- průběžné vedení -\" +osobni", "radek k1"}),
             {"tabule",
              tabule(),
              {},
              {},
              [](const Zavod& z) { EXPECT_TRUE(stav(z).TabuleNaCeleObrazovce); }},
             {"dalsi dvojice",
              blok({{2, 10200}, {3, 10250}}),
              {{1, "2|Bára|2|0:04:200|548|0:04:000|575| [ 0:00:100 ]|8|1"},
               {2, "3|Cyril|2|0:04:200|548|0:04:050|568| [ 0:00:150 ]|8|1"}},
              {KOLO, KOLO}}})};
}

// Mended: gaps from the unit's crossing times, to the millisecond.
Scenar presnaZtrata() {
    // The value 1001 is chosen so that rounding anywhere would show: the lap is 7001 - 2000 = 5001
    // and the gap 7001 - 6000 = 1001, both expected to the last millisecond.
    return {"PresnaZtrata",
            {},
            spoj(rozjezd(2), {{"Adam",
                               blok({{1, 6000}}),
                               {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                               {KOLO}},
                              {"Bara o 1001 ms pozdeji",
                               blok({{2, 7001}}),
                               {{1, "2|Bára|1|0:05:001|460|0:05:001|460| [ 0:01:001 ]|8|1"}},
                               {KOLO}}})};
}

// Mended: a lap measured across a restart of the unit's clock counts, but shows no time.
Scenar hodinyJednotkyZpet() {
    // A crossing time lower than the channel's last one means the unit's clock began anew. Bára
    // goes from 6500 to 800, so her lap counts without a time, and her gap is unknown too, since
    // Adam's second lap at 10000 was measured on the old clock. Once both have crossed on the new
    // clock, times return: her next lap is 5000 - 800 = 4200 and her gap to Adam's third lap 5000
    // - 1200 = 3800.
    return {"HodinyJednotkyZpet",
            {},
            spoj(rozjezd(2),
                 {prvniKolaDvou(),
                  {"Adam 2",
                   blok({{1, 10000}}),
                   {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                   {KOLO}},
                  sDenim({"hodiny jednotky znovu od nuly",
                          blok({{2, 800}, {1, 1200}}),
                          {{1, "2|Bára|2|...|...|0:04:500|512|...|8|1"},
                           {0, "1|Adam|3|...|...|0:04:000|575|- průběžné vedení -|8|1"}},
                          {KOLO, KOLO},
                          [](const Zavod& z) {
                              // A lap without a time must leave the records alone. The difference
                              // 1200 - 10000 is negative and would otherwise pass for the fastest
                              // lap of all.
                              EXPECT_EQ(stav(z).RekordKanalu[0].NejlepsiKolo, 4000);
                              EXPECT_EQ(stav(z).RekordKanalu[0].MaxRychlost, 575);
                              EXPECT_EQ(stav(z).RekordKanalu[1].NejlepsiKolo, 4500);
                          }},
                         {"kolo k2 #2 ...ms ...km/h p2 \"...\"", "radek k2",
                          "kolo k1 #3 ...ms ...km/h p1 \"- průběžné vedení -\"", "radek k1"}),
                  {"dalsi kolo uz s casem",
                   blok({{2, 5000}}),
                   {{1, "2|Bára|3|0:04:200|548|0:04:200|548| [ 0:03:800 ]|8|1"}},
                   {KOLO}}})};
}

// Mended: a unit switched off and on reports time 0 on every channel until each car crosses
// again. That is no crossing; the lap across the restart counts with no known time, and the
// laps after it are measured from the unit's new clock.
Scenar restartJednotkyVeZavode() {
    // The three row endings are shared by the steps and differ only in the position put before
    // them. After the restart the gaps are known at once, although the laps are not: Adam crosses
    // at 3000 and Bára at 3400 on the same new clock, both for lap 2, which gives 400.
    const std::string adam = "|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1";
    const std::string bara = "|Bára|1|0:04:500|512|0:04:500|512| [ 0:00:500 ]|8|1";
    const std::string cyril = "|Cyril|1|0:05:000|460|0:05:000|460| [ 0:01:000 ]|8|1";
    return {"RestartJednotkyVeZavode",
            {},
            spoj(rozjezd(3), {{"prvni kola",
                               blok({{1, 6000}, {2, 6500}, {3, 7000}}),
                               {{0, "1" + adam}, {1, "2" + bara}, {2, "3" + cyril}},
                               {KOLO, KOLO, KOLO}},
                              sDenim({"jednotka hlasi nuly",
                                      blok({{1, 0}, {2, 0}, {3, 0}, {4, 0}}),
                                      {},
                                      {},
                                      [](const Zavod& z) {
                                          // A time of 0 is stored as 1, because a stored 0 stands
                                          // for a channel that has not reported yet. The started
                                          // mark stays, so the next crossing ends a lap, and
                                          // NeznamyCas makes that lap count without a time.
                                          for (std::size_t c = 0; c < 3; ++c) {
                                              EXPECT_EQ(stav(z).PosledniCasKanalu[c], 1);
                                              EXPECT_TRUE(stav(z).PriznakyKanalu[c].NeznamyCas);
                                              EXPECT_TRUE(stav(z).PriznakyKanalu[c].Odstartovan);
                                          }
                                          // Dana's first record only synchronises her channel, as
                                          // at any start.
                                          EXPECT_TRUE(stav(z).PriznakyKanalu[3].Synchronizovan);
                                          EXPECT_FALSE(stav(z).PriznakyKanalu[3].NeznamyCas);
                                      }},
                                     {"bezKola k1 restartJednotky", "bezKola k2 restartJednotky",
                                      "bezKola k3 restartJednotky", "bezKola k4 synchronizace"}),
                              sDenim({"a znovu nuly", blok({{1, 0}, {2, 0}, {3, 0}})}, {}),
                              {"kola pres restart bez casu",
                               blok({{1, 3000}, {2, 3400}}),
                               {{0, "1|Adam|2|...|...|0:04:000|575|- průběžné vedení -|8|1"},
                                {1, "2|Bára|2|...|...|0:04:500|512| [ 0:00:400 ]|8|1"}},
                               {KOLO, KOLO},
                               [](const Zavod& z) {
                                   // Each channel gives up its mark at its own next crossing. Adam
                                   // has crossed and is measured again from 3000, while Cyril
                                   // still waits for his crossing at 4000 and keeps the mark until
                                   // then.
                                   EXPECT_EQ(stav(z).RekordKanalu[0].NejlepsiKolo, 4000);
                                   EXPECT_EQ(stav(z).RekordKanalu[0].MaxRychlost, 575);
                                   EXPECT_FALSE(stav(z).PriznakyKanalu[0].NeznamyCas);
                                   EXPECT_TRUE(stav(z).PriznakyKanalu[2].NeznamyCas);
                               }},
                              {"Cyril pres restart",
                               blok({{3, 4000}}),
                               {{2, "3|Cyril|2|...|...|0:05:000|460| [ 0:01:000 ]|8|1"}},
                               {KOLO}},
                              {"dalsi kola zase s casem",
                               blok({{1, 6500}, {2, 7200}, {3, 8100}}),
                               {{0, "1|Adam|3|0:03:500|658|0:03:500|658|- průběžné vedení -|8|1"},
                                {1, "2|Bára|3|0:03:800|606|0:03:800|606| [ 0:00:700 ]|8|1"},
                                {2, "3|Cyril|3|0:04:100|561|0:04:100|561| [ 0:01:600 ]|8|1"}},
                               {KOLO, KOLO, KOLO}}})};
}

// The cable pulled out and put back: the unit's clock ran on, so the lap across the silence
// keeps its time. Later the unit is switched off and on, and its first block is short.
Scenar restartJednotkyAVypadek() {
    // An empty block stands for silence on the line. The host lines give the order: the polling is
    // stopped, the question is asked, and after a Yes the polling starts again at 350 ms. Silence
    // by itself changes no time, so the laps across the first gap are 14000 - 6000 = 8000 and
    // 15500 - 6500 = 9000.
    const std::string otazka = "otazka Chyba: Hardware nekomunikuje! Přejete si pokračovat?";
    const std::vector<std::string> ticho = {"zastav", otazka, "spust 350"};
    return {"RestartJednotkyAVypadek",
            {},
            spoj(rozjezd(2), {prvniKolaDvou(),
                              {"vytazeny kabel", surovaData(""), {}, ticho, {}, {true}},
                              {"kabel zpet, kola s casem",
                               blok({{1, 14000}, {2, 15500}}),
                               {{0, "1|Adam|2|0:08:000|287|0:04:000|575|- průběžné vedení -|8|1"},
                                {1, "2|Bára|2|0:09:000|256|0:04:500|512| [ 0:01:500 ]|8|1"}},
                               {KOLO, KOLO}},
                              {"jednotka vypnuta", surovaData(""), {}, ticho, {}, {true}},
                              {"jednotka zapnuta, kratky blok nul",
                               surovaData("\r\n" + zaznam(1, 7, 0, 0) + zaznam(2, 7, 0, 0)),
                               {},
                               ticho,
                               [](const Zavod& z) {
                                   // The short block raises the question first, and its two
                                   // records are used only after the Yes. They must be, because
                                   // these zeros are what tells the engine of the new clock before
                                   // the crossings at 2500 and 3000.
                                   EXPECT_EQ(stav(z).PosledniCasKanalu[0], 1);
                                   EXPECT_EQ(stav(z).PosledniCasKanalu[1], 1);
                               },
                               {true}},
                              {"kola pres restart",
                               blok({{1, 2500}, {2, 3000}}),
                               {{0, "1|Adam|3|...|...|0:04:000|575|- průběžné vedení -|8|1"},
                                {1, "2|Bára|3|...|...|0:04:500|512| [ 0:00:500 ]|8|1"}},
                               {KOLO, KOLO}},
                              {"Adam dal",
                               blok({{1, 6500}}),
                               {{0, "1|Adam|4|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                               {KOLO}}})};
}

// Zeros before the start are no start crossing; two restarts each leave one lap without a
// time; a restart of the race forgets a lap of unknown time still waiting.
Scenar dvaRestartyJednotky() {
    // This ending is shared by the laps at or above the best of 4000, including those without a
    // time, which proves that neither restart touches the record. It is replaced only by the lap
    // from 1500 to 5000, which is 3500 and a new best.
    const std::string rekordy4000 = "|0:04:000|575|- průběžné vedení -|8|1";
    return {
        "DvaRestartyJednotky",
        {{indexJmena(1), ""}, {indexJmena(2), ""}, {indexJmena(3), ""}},
        {{"synchronizace", blok({{1, 1000}})},
         {"nuly pred startem", blok({{1, 0}})},
         {"start", startDan()},
         {"startovni prujezd",
          blok({{1, 2000}}),
          {},
          {},
          [](const Zavod& z) {
              // The zero before the start neither started the channel nor left an unknown lap
              // waiting. Taken for a start crossing, it would turn the crossing at 2000 into the
              // end of a first lap.
              EXPECT_TRUE(stav(z).PriznakyKanalu[0].Odstartovan);
              EXPECT_FALSE(stav(z).PriznakyKanalu[0].NeznamyCas);
          }},
         {"kolo", blok({{1, 6000}}), {{0, "1|Adam|1|0:04:000|575" + rekordy4000}}, {KOLO}},
         {"prvni restart", blok({{1, 0}})},
         {"kolo bez casu", blok({{1, 2000}}), {{0, "1|Adam|2|...|..." + rekordy4000}}, {KOLO}},
         {"kolo s casem", blok({{1, 6000}}), {{0, "1|Adam|3|0:04:000|575" + rekordy4000}}, {KOLO}},
         {"druhy restart", blok({{1, 0}})},
         {"znovu bez casu", blok({{1, 1500}}), {{0, "1|Adam|4|...|..." + rekordy4000}}, {KOLO}},
         {"nejlepsi kolo po restartu",
          blok({{1, 5000}}),
          {{0, "1|Adam|5|0:03:500|658|0:03:500|658|- průběžné vedení -|8|1"}},
          {KOLO}},
         {"treti restart", blok({{1, 0}})},
         {"restart zavodu",
          restart(),
          {{0, "( )|Adam|0|...|...|...|...|...|8|1"}},
          {},
          [](const Zavod& z) { EXPECT_FALSE(stav(z).PriznakyKanalu[0].NeznamyCas); }},
         {"start", startDan()},
         {"startovni prujezd noveho zavodu", blok({{1, 2000}})},
         {"prvni kolo ma cas",
          blok({{1, 6000}}),
          {{0, "1|Adam|1|0:04:000|575" + rekordy4000}},
          {KOLO}}}};
}

// Mended: values at the edges of their ranges saturate instead of overflowing.
Scenar krajniHodnoty() {
    // The first lap runs from -999999999 to 9999999999, far over a 32-bit count of milliseconds,
    // so it is held at 2147483647, which reads 35791:23:647. The best lap cell reads 16666:40:000,
    // that is 1000000000 ms, and not the length of this lap. The next two crossings, 2147483000
    // and then 1, each lie below the one before, so those laps count without a time. The clock
    // ticks at both ends of the 64-bit range are held in the same way, and the negative one
    // carries its sign in each part.
    const std::string titulek = TITULEK + "VOLENá KOLA: 2147483647 / čAS ZáVODU: ";
    return {"KrajniHodnoty",
            {{MERITKO, "2147483647"},
             {DELKA_DRAHY, "1000"},
             {AUTOMATICKE_POCITANI, "-2147483648"},
             {POCET_KOL, "2147483647"}},
            {{"synchronizace", blok({{1, 1000}})},
             {"start", startDan()},
             {"start v zapornem case jednotky", blok({{1, -999999999}})},
             {"kolo pres cely rozsah",
              blok({{1, 9999999999L}}),
              {{0, "1|Adam|1|35791:23:647|3600|16666:40:000|3600|- průběžné vedení -|8|1"}},
              {KOLO}},
             {"vyjeti se zapornym pocitanim",
              blok({{1, 2147483000, 7, 3}}),
              {{0, "1|Adam|2|...|...|16666:40:000|3600|- průběžné vedení -|8|2147483647"}},
              {KOLO},
              [](const Zavod& z) {
                  // The count takes the setting of -2147483648 at the first off-track lap and must
                  // stay there when it is added again. The status cell, 6 minus the count, would
                  // be 2147483654 and is held at 2147483647.
                  EXPECT_EQ(stav(z).PocetVyjeti[0], std::numeric_limits<std::int32_t>::min());
              }},
             {"a znovu",
              blok({{1, 1, 7, 3}}),
              {{0, "1|Adam|3|...|...|16666:40:000|3600|- průběžné vedení -|8|2147483647"}},
              {KOLO}},
             {"hodiny od 1", hodiny(1), {}, {titulek + "0:00:000"}},
             {"hodiny na konci rozsahu",
              hodiny(std::numeric_limits<std::int64_t>::max()),
              {},
              {titulek + "35791:23:647"}},
             {"hodiny na zacatku rozsahu",
              hodiny(std::numeric_limits<std::int64_t>::min()),
              {},
              {titulek + "-35791:-23:-648"}}}};
}

// Mended: channels 9 to 32 synchronise and start, and after that only follow the time.
Scenar kanalyNadOsm() {
    // Rows exist for eight racers only, while the unit sends 32 channels. The blocks use 9 and 32,
    // the two ends of the range without a row, to show that no step touches the table or plays a
    // sound.
    return {"KanalyNadOsm",
            {},
            {{"synchronizace",
              blok({{9, 1000}, {32, 1000}}),
              {},
              {},
              [](const Zavod& z) {
                  EXPECT_TRUE(stav(z).PriznakyKanalu[8].Synchronizovan);
                  EXPECT_TRUE(stav(z).PriznakyKanalu[31].Synchronizovan);
              }},
             {"start", startDan()},
             {"startovni prujezd",
              blok({{9, 2000}}),
              {},
              {},
              [](const Zavod& z) {
                  // The first start crossing after the signal sets the race clock going even when
                  // it comes from a channel without a racer.
                  EXPECT_TRUE(stav(z).PriznakyKanalu[8].Odstartovan);
                  EXPECT_TRUE(stav(z).BeziCasZavodu);
              }},
             {"dalsi zmeny jen posunou cas",
              blok({{9, 6000}, {32, 2000}}),
              {},
              {},
              [](const Zavod& z) {
                  EXPECT_EQ(stav(z).PosledniCasKanalu[8], 6000);
                  EXPECT_TRUE(stav(z).PriznakyKanalu[31].Odstartovan);
              }},
             {"a znovu",
              blok({{9, 10000}, {32, 7000}}),
              {},
              {},
              [](const Zavod& z) {
                  // Later crossings move only the last time of the channel. No racer has crossed
                  // in this scenario, so every list of lap times must still be empty; an entry
                  // would mean that a high channel had been written into a racer's place.
                  EXPECT_EQ(stav(z).PosledniCasKanalu[31], 7000);
                  for (const auto& casy : stav(z).CasyKol) {
                      EXPECT_TRUE(casy.empty());
                  }
              }},
             {"ulity start jen pro zavodniky", ulityStart(9), {}, {}, [](const Zavod& z) {
                  // The false-start event is ignored for channel 9: the started mark it would
                  // clear for a racer stays.
                  EXPECT_TRUE(stav(z).PriznakyKanalu[8].Odstartovan);
              }}}};
}

// Pads with NUL bytes to a full poll block, so that the engine reads the data without first asking
// about a short block. Data longer than DELKA_CTENI would be cut to that length.
std::string plnyBlok(std::string data) {
    data.resize(DELKA_CTENI, '\0');
    return data;
}

// The same short block is sent twice, answered No and then Yes, so that the answer alone makes the
// difference. After No only the stop and the question are expected, without the line that starts
// the polling again.
Scenar kratkyBlokAChybnaData() {
    const std::string kratky = "\r\n" + zaznam(1, 7, 0, 1000);
    const std::string otazka = "otazka Chyba: Hardware nekomunikuje! Přejete si pokračovat?";
    return {"KratkyBlokAChybnaData",
            {},
            {{"kratky blok, odpoved Ne",
              surovaData(kratky),
              {},
              {"zastav", otazka},
              [](const Zavod& z) {
                  // After No the block is dropped whole: its record for channel 1 is neither
                  // stored nor used to synchronise. The stored time of 0 means that the channel
                  // has not reported.
                  EXPECT_EQ(stav(z).ZaznamKanalu[0].CasPruchodu, 0);
                  EXPECT_FALSE(stav(z).PriznakyKanalu[0].Synchronizovan);
              },
              {false}},
             {"kratky blok, odpoved Ano",
              surovaData(kratky),
              {},
              {"zastav", otazka, "spust 350"},
              [](const Zavod& z) {
                  EXPECT_EQ(stav(z).ZaznamKanalu[0].CasPruchodu, 1000);
                  EXPECT_TRUE(stav(z).PriznakyKanalu[0].Synchronizovan);
              },
              {true}},
             {"chybna data",
              surovaData(plnyBlok("\r\n" + zaznam(2, 7, 0, 1000) + "45700000000001000\r\n" +
                                  zaznam(3, 7, 0, 1000))),
              {},
              {"zprava Chyba: Zpracovávaná data nejsou korektní, neodpovídají formátování!"},
              [](const Zavod& z) {
                  // The middle record names channel 45, beyond the 32 of the unit. The record
                  // before it has been taken, while the one after it is lost with the rest of the
                  // block. One message covers the whole block.
                  EXPECT_TRUE(stav(z).PriznakyKanalu[1].Synchronizovan);
                  EXPECT_FALSE(stav(z).PriznakyKanalu[2].Synchronizovan);
              }}}};
}

// The race clock counts from its first tick after the start crossing, not from the crossing
// itself, so the tick at 10000 shows zero and the one at 93456 shows 83456 ms, or 1:23:456.
// Minutes grow past 59: 3733456 - 10000 gives 62:03:456. After the finish a tick changes neither
// the title nor the time, and a late start of channel 9 does not set the clock going.
Scenar hodinyZavodu() {
    const std::string titulek = TITULEK + "VOLENá KOLA: 1 / čAS ZáVODU: ";
    return {
        "HodinyZavodu",
        {{POCET_KOL, "1"}},
        spoj({{"pred startem hodiny stoji", hodiny(500)}},
             spoj(rozjezd(1),
                  {{"prvni tik zacne merit",
                    hodiny(10000),
                    {},
                    {titulek + "0:00:000"},
                    [](const Zavod& z) { EXPECT_EQ(stav(z).ZacatekCasuZavodu, 10000); }},
                   {"tik", hodiny(93456), {}, {titulek + "1:23:456"}},
                   {"minuty se neskladaji do hodin", hodiny(3733456), {}, {titulek + "62:03:456"}},
                   {"cil zastavi hodiny",
                    blok({{1, 6000}}),
                    {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|2"}},
                    {CIL}},
                   {"po cili se nemeri",
                    hodiny(4000000),
                    {},
                    {},
                    [](const Zavod& z) { EXPECT_EQ(stav(z).CasZavodu, 3723456.0); }},
                   {"kanal 9 se synchronizuje", blok({{9, 50000}})},
                   {"a jeho start hodiny nepusti",
                    blok({{9, 51000}}),
                    {},
                    {},
                    [](const Zavod& z) { EXPECT_FALSE(stav(z).BeziCasZavodu); }},
                   {"cas stoji", hodiny(4000000)},
                   {"restart",
                    restart(),
                    {{0, "( )|Adam|0|...|...|...|...|...|8|1"}},
                    {},
                    [](const Zavod& z) {
                        // Both the time and its beginning go back to zero, so the first tick of
                        // the next race sets a new beginning.
                        EXPECT_EQ(stav(z).CasZavodu, 0.0);
                        EXPECT_EQ(stav(z).ZacatekCasuZavodu, 0);
                    }}}))};
}

// The race clock stops at the first finish; a racer who makes a late start crossing after it
// does not set it going again, so the winner's total time in the results file is the race time
// of the finish. Races logged before version 5 ran the clock on from the same beginning
// (stojiPoCili false), and the results file with it.
Scenar hodinyPoCili(bool stojiPoCili) {
    // The clock begins at the tick of 3000. If it stops at Adam's finish, the last time is that of
    // the tick at 5000, 2000 ms. If Bára's late start sets it going again, the tick at 20000 gives
    // 17000 ms. The string `vitez` is the same value as text, used in the title and in the results
    // file.
    const std::string titulek = TITULEK + "VOLENá KOLA: 1 / čAS ZáVODU: ";
    const std::string vitez = stojiPoCili ? "0:02:000" : "0:17:000";
    Scenar scenar{
        stojiPoCili ? "HodinyPoCili" : "HodinyPoCiliPredVerzi5",
        {{POCET_KOL, "1"}, {indexJmena(2), ""}, {indexJmena(3), ""}},
        {{"synchronizace", blok({{1, 1000}, {2, 1000}})},
         {"start", startDan()},
         {"Adam startuje", blok({{1, 2000}})},
         {"hodiny zacnou", hodiny(3000), {}, {titulek + "0:00:000"}},
         {"tik", hodiny(5000), {}, {titulek + "0:02:000"}},
         {"Adam v cili",
          blok({{1, 6000}}),
          {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|2"}},
          {CIL}},
         sDenim({"Bara startuje pozde",
                 blok({{2, 9000}}),
                 {},
                 {},
                 [stojiPoCili](const Zavod& z) { EXPECT_EQ(stav(z).BeziCasZavodu, !stojiPoCili); }},
                {"bezKola k2 startovniPrujezd"}),
         {"tik po cili",
          hodiny(20000),
          {},
          stojiPoCili ? std::vector<std::string>{} : std::vector<std::string>{titulek + vitez},
          [stojiPoCili](const Zavod& z) {
              // The title line is expected only in the variant where the clock runs on; with a
              // standing clock the tick must not reach the host at all.
              EXPECT_EQ(stav(z).CasZavodu, stojiPoCili ? 2000.0 : 17000.0);
          }},
         {"Bara dojede",
          blok({{2, 13000}}),
          {{1, "2|Bára|1|0:04:000|575|0:04:000|575| [ 0:07:000 ]|8|2"}},
          {CIL},
          [vitez](const Zavod& z) {
              // The lambda holds its own copies of `vitez` and the flag, because the steps are
              // played long after this function has returned. Bára's finish must not change the
              // winner's time written to the file.
              EXPECT_NE(z.vysledky().find("\"" + vitez + " (vítězný celkoví čas)\""),
                        std::string::npos)
                  << z.vysledky();
          }}}};
    // The rule is set on the finished scenario, while the expected values above were chosen from
    // the same flag. The two must be kept in step when either changes.
    scenar.zavod.hodinyStojiPoCili = stojiPoCili;
    return scenar;
}

// Bára passes Adam on the last lap: her finish puts her first and moves Adam down to second, as
// every lap that passes a racer does, so no two racers share a position. Races logged before
// version 5 left Adam first beside her until his own finish (posouva false).
Scenar cilPredjetim(bool posouva) {
    // Adam's cells up to the gap are the same in both variants; only his position and gap differ.
    // Bára's second lap is 10000 - 6500 = 3500 and finishes the race of two laps while Adam has
    // one. With the move he becomes second with an unknown gap, without it he keeps position 1 and
    // the leader's text. His own finish at 10500 ends both variants alike, 500 behind her.
    const std::string adam = "|Adam|1|0:04:000|575|0:04:000|575|";
    Scenar scenar{
        posouva ? "CilPredjetim" : "CilPredjetimPredVerzi5",
        {{POCET_KOL, "2"}, {indexJmena(2), ""}, {indexJmena(3), ""}},
        spoj(rozjezd(2),
             {prvniKolaDvou(),
              {"Bara predjede v poslednim kole",
               blok({{2, 10000}}),
               {{1, "1|Bára|2|0:03:500|658|0:03:500|658|- průběžné vedení -|8|2"},
                {0, posouva ? "2" + adam + "...|8|1" : "1" + adam + "- průběžné vedení -|8|1"}},
               {CIL}},
              {"Adam v cili za ni",
               blok({{1, 10500}}),
               {{0, "2|Adam|2|0:04:500|512|0:04:000|575| [ 0:00:500 ]|8|2"}},
               {CIL}}})};
    scenar.zavod.cilPosouvaOstatni = posouva;
    return scenar;
}

// A track call: the clock holds, crossings during it count nothing, the laps across it count
// but set no record, and the gap between a lap before it and one after leaves it out.
Scenar preruseniZavodu() {
    // Two clocks take part. The events are placed with vCase on the program's clock, on which the
    // interruption lasts from 5000 to 6000, while the crossings carry the unit's time. The race
    // clock began at 2000, so it holds at 3:000.
    const std::string titulek = TITULEK + "VOLENá KOLA: 12 / čAS ZáVODU: ";
    const std::string prerus = "zvuk soubory/prerus.wav";
    return {
        "PreruseniZavodu",
        {{indexJmena(2), ""}, {indexJmena(3), ""}},
        spoj({sDenim({"pred startem nic", preruseni()}, {})},
             spoj(rozjezd(2),
                  {prvniKolaDvou(),
                   {"Adam pred prerusenim",
                    blok({{1, 10000}}),
                    {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                    {KOLO}},
                   {"hodiny bezi", hodiny(2000), {}, {titulek + "0:00:000"}},
                   sDenim({"preruseni drzi cas okamziku",
                           vCase(preruseni(), 5000),
                           {},
                           {titulek + "0:03:000", prerus},
                           [](const Zavod& z) {
                               // Every lap under way when the race is interrupted is marked, since
                               // part of it will be driven under the interruption. The mark later
                               // keeps that lap out of the records.
                               EXPECT_TRUE(stav(z).Prerusen);
                               EXPECT_TRUE(stav(z).KoloPresPreruseni[0]);
                               EXPECT_TRUE(stav(z).KoloPresPreruseni[1]);
                           }},
                          {"preruseni"}),
                   sDenim({"druhe preruseni nic", vCase(preruseni(), 5100)}, {}),
                   {"hodiny stoji", hodiny(5500)},
                   sDenim({"prujezdy behem preruseni se nepocitaji",
                           blok({{1, 10400}, {2, 10900}}),
                           {},
                           {},
                           [](const Zavod& z) {
                               // Crossings during the interruption do not even move the last time,
                               // unlike those after the finish. The laps therefore go on from
                               // 10000 and 6500, and Bára's next lap is 11600 - 6500 = 5100 with
                               // the interruption included.
                               EXPECT_EQ(stav(z).PosledniCasKanalu[0], 10000);
                               EXPECT_EQ(stav(z).PosledniCasKanalu[1], 6500);
                           }},
                          {"bezKola k1 prerusenZavod", "bezKola k2 prerusenZavod"}),
                   sDenim({"pokracovani",
                           vCase(pokracovani(), 6000),
                           {},
                           {prerus},
                           [](const Zavod& z) {
                               // The beginning of the race clock is moved on by the 1000 ms of the
                               // interruption, from 2000 to 3000, so the tick at 7131 shows 4:131.
                               // The same 1000 ms is taken off the gap that spans it: 11600 -
                               // 10000 - 1000 = 600. Adam's following lap of 3900 is shown but
                               // sets no record, as his mark is still on; the next lap of the same
                               // length does.
                               EXPECT_FALSE(stav(z).Prerusen);
                               EXPECT_EQ(stav(z).CasPreruseni, 1000);
                               EXPECT_EQ(stav(z).ZacatekCasuZavodu, 3000);
                           }},
                          {"pokracovani"}),
                   sDenim({"druhe pokracovani nic", vCase(pokracovani(), 6100)}, {}),
                   {"cas zavodu bez preruseni", hodiny(7131), {}, {titulek + "0:04:131"}},
                   sDenim({"ztrata bez preruseni",
                           blok({{2, 11600}}),
                           {{1, "2|Bára|2|0:05:100|451|0:04:500|512| [ 0:00:600 ]|8|1"}},
                           {KOLO}},
                          {"kolo k2 #2 5100ms 451km/h p2 \" [ 0:00:600 ]\"", "radek k2"}),
                   sDenim({"rychle kolo pres preruseni neni rekord",
                           blok({{1, 13900}}),
                           {{0, "1|Adam|3|0:03:900|590|0:04:000|575|- průběžné vedení -|8|1"}},
                           {KOLO},
                           [](const Zavod& z) { EXPECT_FALSE(stav(z).KoloPresPreruseni[0]); }},
                          {"kolo k1 #3 3900ms 590km/h p1 \"- průběžné vedení -\"", "radek k1"}),
                   sDenim({"dalsi kolo uz rekord je",
                           blok({{1, 17800}}),
                           {{0, "1|Adam|4|0:03:900|590|0:03:900|590|- průběžné vedení -|8|1"}},
                           {KOLO}},
                          {"kolo k1 #4 3900ms 590km/h p1 \"- průběžné vedení -\" +osobni +zavod",
                           "radek k1"})}))};
}

// Laps added and taken away by the race director: positions, gaps and the finish follow, and
// what the race cannot take is refused with a message. A correction that changes the head of the
// race works every gap out anew from the crossings; races logged before version 5 left them
// unknown ("...") until each racer's next lap (ztratyZnovu false).
Scenar opravyKol(bool ztratyZnovu) {
    // Yields the recomputed gap in one variant and "..." in the other. It is used only where the
    // variants differ; cells that are unknown or known in both are written out directly.
    const auto ztrata = [ztratyZnovu](const char* znovu) {
        return ztratyZnovu ? std::string(znovu) : std::string("...");
    };
    const std::string varovani = "zprava Varování: ";
    const std::string adam = "|Adam|1|0:04:000|575|0:04:000|575|";
    const std::string bara = "|Bára|2|0:04:500|512|0:04:500|512|";
    const std::string cyril = "|Cyril|1|0:05:000|460|0:05:000|460|";
    // Only gaps that can be worked out differ between the variants. When Cyril takes the lead,
    // Adam's first lap at 6000 and Bára's at 6500 came before Cyril's own at 7000, and both
    // variants expect "...". When Bára then leads with two laps, Cyril's second is dated 7000 and
    // hers 6500, which gives 500.
    Scenar scenar{
        ztratyZnovu ? "OpravyKol" : "OpravyKolPredVerzi5",
        {{POCET_KOL, "3"}, {indexJmena(3), ""}},
        spoj({{"pred startem odmitnuta",
               oprava(1, 1),
               {},
               {varovani + "Kola lze opravovat až po startu závodu."}}},
             spoj(rozjezd(3),
                  {{"prvni kola",
                    blok({{1, 6000}, {2, 6500}, {3, 7000}}),
                    {{0, "1" + adam + "- průběžné vedení -|8|1"},
                     {1, "2|Bára|1|0:04:500|512|0:04:500|512| [ 0:00:500 ]|8|1"},
                     {2, "3" + cyril + " [ 0:01:000 ]|8|1"}},
                    {KOLO, KOLO, KOLO}},
                   sDenim({"Cyrilovi kolo pridano, vede",
                           oprava(3, 1),
                           {{2, "1|Cyril|2|0:05:000|460|0:05:000|460|- průběžné vedení -|8|1"},
                            {0, "2" + adam + "...|8|1"},
                            {1, "3|Bára|1|0:04:500|512|0:04:500|512|...|8|1"}},
                           {},
                           [](const Zavod& z) {
                               // An added lap takes the time of the racer's last crossing, so
                               // Cyril's second lap is dated 7000 like his first. Only the
                               // corrected racer is marked as corrected, although the positions of
                               // the others move.
                               EXPECT_TRUE(stav(z).Opraven[2]);
                               EXPECT_FALSE(stav(z).Opraven[0]);
                               EXPECT_EQ(stav(z).CasyKol[2].at(2), 7000);
                           }},
                          {"opravaKola k3 1", "radek k3"}),
                   {"Bare kolo pridano, drive na dvou kolech nez Cyril",
                    oprava(2, 1),
                    {{1, "1" + bara + "- průběžné vedení -|8|1"},
                     {2, "2|Cyril|2|0:05:000|460|0:05:000|460|" + ztrata(" [ 0:00:500 ]") + "|8|1"},
                     {0, "3" + adam + "...|8|1"}}},
                   sDenim({"Cyrilovi kolo odebrano, za Adama",
                           oprava(3, -1),
                           {{2, "3" + cyril + "1 [ 0:00:500 ]|8|1"}, {0, "2" + adam + "...|8|1"}}},
                          {"opravaKola k3 -1", "radek k3"}),
                   {"Adam jede",
                    blok({{1, 10000}}),
                    {{0, "2|Adam|2|0:04:000|575|0:04:000|575| [ 0:03:500 ]|8|1"}},
                    {KOLO}},
                   {"Cyril bez kol nema poradi",
                    oprava(3, -1),
                    {{2, "( )|Cyril|0|0:05:000|460|0:05:000|460|...|8|1"}}},
                   sDenim({"pod nulu odmitnuto",
                           oprava(3, -1),
                           {},
                           {varovani + "Závodník [Cyril] nemá žádné kolo, které by šlo odebrat."}},
                          {}),
                   {"draha bez zavodnika",
                    oprava(4, 1),
                    {},
                    {varovani + "Na dráze 4 nejede žádný závodník."}},
                   sDenim({"pridane kolo do cile",
                           oprava(2, 1),
                           {{1, "1|Bára|3|0:04:500|512|0:04:500|512|- průběžné vedení -|8|2"},
                            {0, "2|Adam|2|0:04:000|575|0:04:000|575|" + ztrata("1 [ 0:03:500 ]") +
                                    "|8|1"}},
                           {CIL},
                           [](const Zavod& z) { EXPECT_FALSE(stav(z).BeziCasZavodu); }},
                          {"opravaKola k2 1", "cil k2 #3", "radek k2"}),
                   {"v cili nelze pridat",
                    oprava(2, 1),
                    {},
                    {varovani + "Závodník [Bára] už dojel do cíle, kolo mu nelze přidat."}},
                   {"odebrane kolo vezme cil",
                    oprava(2, -1),
                    {{1, "1" + bara + "- průběžné vedení -|8|1"},
                     {0, "2|Adam|2|0:04:000|575|0:04:000|575|" + ztrata(" [ 0:03:500 ]") + "|8|1"}},
                    {},
                    [](const Zavod& z) { EXPECT_TRUE(stav(z).BeziCasZavodu); }},
                   {"pozadavek na diskvalifikaci", akce(3105)},
                   sDenim({"Cyril diskvalifikovan",
                           blok({{3, 11000}}),
                           {{2, "!|Cyril|1|0:04:000|575|0:04:000|575|- diskvalifikace -|8|0"}},
                           {KOLO}},
                          {"kolo k3 #1 4000ms 575km/h p3 \"1 [ 0:04:500 ]\" +osobni",
                           "diskvalifikace k3", "radek k3"}),
                   {"diskvalifikovanemu nelze pridat",
                    oprava(3, 1),
                    {},
                    {varovani + "Závodník [Cyril] je diskvalifikován, kolo mu nelze přidat."}},
                   sDenim({"diskvalifikovanemu lze odebrat",
                           oprava(3, -1),
                           {{2, "!|Cyril|0|0:04:000|575|0:04:000|575|- diskvalifikace -|8|0"}}},
                          {"opravaKola k3 -1", "radek k3"})}))};
    // An added lap can finish a racer and stop the race clock, and taking it away withdraws the
    // finish and sets the clock going again. Cyril, back at no laps, keeps his times, and his next
    // crossing is reported as lap 1 again, 11000 - 7000 = 4000. A disqualified racer can lose a
    // lap but not gain one.
    scenar.zavod.ztratyPoOprave = ztratyZnovu;
    return scenar;
}

// The shortest lap: a crossing sooner than it after the last counted one counts no lap, and
// the lap goes on from that one; the operator may still add it.
Scenar nejkratsiKolo() {
    // The limit is 2000 ms and is tried from both sides: 12000 - 10000 is exactly 2000 and counts,
    // 13999 - 12000 is 1999 and does not.
    const std::string kolo4000 = "|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1";
    Scenar scenar{
        "NejkratsiKolo",
        {{indexJmena(1), ""}, {indexJmena(2), ""}, {indexJmena(3), ""}},
        spoj(rozjezd(1),
             {{"kolo", blok({{1, 6000}}), {{0, "1|Adam|1" + kolo4000}}, {KOLO}},
              sDenim({"dvakrat videny prujezd",
                      blok({{1, 6040}}),
                      {},
                      {},
                      [](const Zavod& z) { EXPECT_EQ(stav(z).PosledniCasKanalu[0], 6000); }},
                     {"bezKola k1 kratkeKolo"}),
              {"kolo od posledniho zapocteneho",
               blok({{1, 10000}}),
               {{0, "1|Adam|2" + kolo4000}},
               {KOLO}},
              {"prave nejkratsi kolo plati",
               blok({{1, 12000}}),
               {{0, "1|Adam|3|0:02:000|1151|0:02:000|1151|- průběžné vedení -|8|1"}},
               {KOLO}},
              sDenim({"kratke kolo", blok({{1, 13999}})}, {"bezKola k1 kratkeKolo"}),
              {"a pridane opravou",
               oprava(1, 1),
               {{0, "1|Adam|4|0:02:000|1151|0:02:000|1151|- průběžné vedení -|8|1"}}}})};
    // The refused crossing at 6040 must leave the last time at 6000. Were it moved, the next lap
    // would come out as 3960 instead of 4000. A lap added by correction is not held to the limit
    // and keeps the last lap time shown.
    scenar.zavod.nejkratsiKoloMs = 2000;
    return scenar;
}

// Built from TITULEK, so it must stay below it: strings at this level of one file are initialised
// in the order they are defined. The 0:10 is the race length of 10000 ms that the scenarios using
// it set.
const std::string TITULEK_NA_CAS = TITULEK + "ZÁVOD NA ČAS 0:10";

// Against the clock: a crossing just before the time is a lap, the first one after it the
// finish; who does not cross within a minute after the time is finished where they are.
Scenar zavodNaCas() {
    // Whether the time is up is judged by the program's clock, so the blocks get their times
    // through vCase. The clock begins at 1000 and the length is 10000, so the time ends at 11000:
    // Adam's block at 10999 is an ordinary lap, Bára's at 11000 is a finish. The title counts down
    // until then and shows the race time afterwards.
    Scenar scenar{
        "ZavodNaCas",
        {},
        spoj(rozjezd(4), {{"hodiny zacnou", hodiny(1000), {}, {TITULEK_NA_CAS + " / ZBÝVÁ 0:10"}},
                          {"prvni kola",
                           vCase(blok({{1, 6000}, {2, 6500}, {3, 7000}}), 2000),
                           {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"},
                            {1, "2|Bára|1|0:04:500|512|0:04:500|512| [ 0:00:500 ]|8|1"},
                            {2, "3|Cyril|1|0:05:000|460|0:05:000|460| [ 0:01:000 ]|8|1"}},
                           {KOLO, KOLO, KOLO}},
                          {"odpocet", hodiny(6000), {}, {TITULEK_NA_CAS + " / ZBÝVÁ 0:05"}},
                          {"pozadavek na diskvalifikaci", akce(3107)},
                          {"Dana diskvalifikovana",
                           vCase(blok({{4, 7500}}), 6100),
                           {{3, "!|Dana|1|0:05:500|418|0:05:500|418|- diskvalifikace -|8|0"}},
                           {KOLO}},
                          {"tesne pred casem kolo",
                           vCase(blok({{1, 10000}}), 10999),
                           {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                           {KOLO},
                           [](const Zavod& z) { EXPECT_FALSE(stav(z).CasVyprsel); }},
                          sDenim({"tesne po case cil",
                                  vCase(blok({{2, 10500}}), 11000),
                                  {{1, "2|Bára|2|0:04:000|575|0:04:000|575| [ 0:00:500 ]|8|2"}},
                                  {CIL},
                                  [](const Zavod& z) {
                                      // The first finish does not stop the clock here, unlike in a
                                      // race on laps, since the minute of waiting is measured on
                                      // it. The remaining time stays at 0.
                                      EXPECT_TRUE(stav(z).CasVyprsel);
                                      EXPECT_TRUE(stav(z).BeziCasZavodu);
                                      EXPECT_EQ(z.zbyvaMs(), 0);
                                  }},
                                 {"kolo k2 #2 4000ms 575km/h p2 \" [ 0:00:500 ]\" +osobni",
                                  "cil k2 #2", "radek k2"}),
                          {"po case cas zavodu",
                           hodiny(12131),
                           {},
                           {TITULEK_NA_CAS + " / čAS ZáVODU: 0:11:131"}},
                          {"Adam dojede",
                           vCase(blok({{1, 14000}}), 13000),
                           {{0, "1|Adam|3|0:04:000|575|0:04:000|575|- průběžné vedení -|8|2"}},
                           {CIL}},
                          {"pred minutou se ceka",
                           hodiny(70999),
                           {},
                           {TITULEK_NA_CAS + " / čAS ZáVODU: 1:09:999"}},
                          sDenim({"minutu po case dokonci kdo nedojel",
                                  hodiny(71000),
                                  {{2, "3|Cyril|1|0:05:000|460|0:05:000|460| [ 0:01:000 ]|8|2"}},
                                  {TITULEK_NA_CAS + " / čAS ZáVODU: 1:10:000"},
                                  [](const Zavod& z) {
                                      // The waiting ends at 11000 + 60000 = 71000, not a tick
                                      // sooner: at 70999 nobody is finished yet. Cyril is finished
                                      // with the one lap he has, with his position and gap
                                      // unchanged. Dana was disqualified, so she gets no finish
                                      // and does not hold up the end.
                                      EXPECT_TRUE(z.zavodSkoncil());
                                      EXPECT_FALSE(stav(z).BeziCasZavodu);
                                      EXPECT_NE(
                                          z.vysledky().find(
                                              "\"Adam\",\"1\",\"1:10:000 (vítězný celkoví čas)\""),
                                          std::string::npos);
                                  }},
                                 {"cil k3 #1", "radek k3", "konec"}),
                          sDenim({"preruseni po konci nic", preruseni()}, {})})};
    scenar.zavod = {.typ = TypZavodu::naCas, .delkaMs = 10000};
    return scenar;
}

// Against the clock, a racer who never crossed the start line is finished a minute after the
// time where they stand; a start crossing after the end keeps the race time of the end.
Scenar zavodNaCasBezStartu() {
    // Bára is synchronised but does not cross after the start, so her row at the end has no
    // position, no laps and no times, yet gets the finish status 2. The report names her finish
    // with lap 0.
    Scenar scenar{"ZavodNaCasBezStartu",
                  {{indexJmena(2), ""}, {indexJmena(3), ""}},
                  {{"synchronizace", blok({{1, 1000}, {2, 1000}})},
                   {"start", startDan()},
                   {"jen Adam startuje", vCase(blok({{1, 2000}}), 1000)},
                   {"hodiny zacnou", hodiny(1000), {}, {TITULEK_NA_CAS + " / ZBÝVÁ 0:10"}},
                   {"Adam kolo",
                    vCase(blok({{1, 6000}}), 3000),
                    {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                    {KOLO}},
                   {"Adam dojede",
                    vCase(blok({{1, 10000}}), 12000),
                    {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|2"}},
                    {CIL}},
                   sDenim({"minutu po case Bara kde stoji",
                           hodiny(71000),
                           {{1, "( )|Bára|0|...|...|...|...|...|8|2"}},
                           {TITULEK_NA_CAS + " / čAS ZáVODU: 1:10:000"}},
                          {"cil k2 #0", "radek k2", "konec"}),
                   {"Bara projede startem po konci", vCase(blok({{2, 60000}}), 72000)},
                   {"hodiny po konci nic", hodiny(80000), {}, {}, [](const Zavod& z) {
                        // Her start crossing at 72000 comes after the end. It must not set the
                        // clock going, so the tick at 80000 sends no title and the winner's time
                        // stays that of the end, 1:10:000.
                        EXPECT_FALSE(stav(z).BeziCasZavodu);
                        EXPECT_NE(
                            z.vysledky().find("\"Adam\",\"1\",\"1:10:000 (vítězný celkoví čas)\""),
                            std::string::npos);
                    }}}};
    scenar.zavod = {.typ = TypZavodu::naCas, .delkaMs = 10000};
    return scenar;
}

// Qualifying: ranked by the best lap, the earlier of two equal ones first; the gap is the
// difference to the best lap; after the time each racer finishes the lap under way. A practice
// with a length (a club evening's practice heat) runs and ends just so.
Scenar kvalifikace(TypZavodu typ = TypZavodu::kvalifikace) {
    // The kind of race changes only the title and the name of the scenario. All positions, gaps
    // and finishes below must hold for both, which is what the two calls in the list check.
    const bool trenink = typ == TypZavodu::trenink;
    const std::string titulek = TITULEK + (trenink ? "TRÉNINK 0:10" : "KVALIFIKACE 0:10");
    // Gaps here are differences of best laps, not of crossings. Cyril equals Adam's 4000 in a
    // later block and ranks behind him with a gap of zero. Bára's 3800 leads by 200. Cyril's lap
    // from 6000 to 9790 arrives as the time runs out, still counts with its 3790 and takes the
    // lead as he finishes, which sets Bára 10 and Adam 210 behind. Bára's last lap of 4100 is
    // slower than her best and leaves her gap at 10.
    Scenar scenar{
        trenink ? "TreninkSDelkou" : "Kvalifikace",
        {{indexJmena(3), ""}},
        spoj(rozjezd(3),
             {{"hodiny zacnou", hodiny(1000), {}, {titulek + " / ZBÝVÁ 0:10"}},
              sDenim({"prvni kola",
                      vCase(blok({{1, 6000}, {2, 6100}}), 2000),
                      {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"},
                       {1, "2|Bára|1|0:04:100|561|0:04:100|561| [ 0:00:100 ]|8|1"}},
                      {KOLO, KOLO}},
                     {"kolo k1 #1 4000ms 575km/h p1 \"- průběžné vedení -\" +osobni +zavod",
                      "radek k1", "kolo k2 #1 4100ms 561km/h p2 \" [ 0:00:100 ]\" +osobni",
                      "radek k2"}),
              {"stejne kolo pozdeji je za",
               vCase(blok({{3, 6000}}), 2500),
               {{2, "2|Cyril|1|0:04:000|575|0:04:000|575| [ 0:00:000 ]|8|1"},
                {1, "3|Bára|1|0:04:100|561|0:04:100|561| [ 0:00:100 ]|8|1"}},
               {KOLO}},
              {"nejrychlejsi kolo vede",
               vCase(blok({{2, 9900}}), 3000),
               {{1, "1|Bára|2|0:03:800|606|0:03:800|606|- průběžné vedení -|8|1"},
                {0, "2|Adam|1|0:04:000|575|0:04:000|575| [ 0:00:200 ]|8|1"},
                {2, "3|Cyril|1|0:04:000|575|0:04:000|575| [ 0:00:200 ]|8|1"}},
               {KOLO}},
              {"pomalejsi kolo nic nemeni",
               vCase(blok({{1, 10500}}), 3500),
               {{0, "2|Adam|2|0:04:500|512|0:04:000|575| [ 0:00:200 ]|8|1"}},
               {KOLO}},
              {"po case dokonceny kolo s rekordem",
               vCase(blok({{3, 9790}}), 11000),
               {{2, "1|Cyril|2|0:03:790|607|0:03:790|607|- průběžné vedení -|8|2"},
                {1, "2|Bára|2|0:03:800|606|0:03:800|606| [ 0:00:010 ]|8|1"},
                {0, "3|Adam|2|0:04:500|512|0:04:000|575| [ 0:00:210 ]|8|1"}},
               {CIL}},
              {"Bara dokonci",
               vCase(blok({{2, 14000}}), 11500),
               {{1, "2|Bára|3|0:04:100|561|0:03:800|606| [ 0:00:010 ]|8|2"}},
               {CIL}},
              sDenim({"Adam uz neprojede",
                      hodiny(71000),
                      {{0, "3|Adam|2|0:04:500|512|0:04:000|575| [ 0:00:210 ]|8|2"}},
                      {titulek + " / čAS ZáVODU: 1:10:000"}},
                     {"cil k1 #2", "radek k1", "konec"})})};
    scenar.zavod = {.typ = typ, .delkaMs = 10000};
    return scenar;
}

// Practice: ranked by the best lap and without end, past any number of laps.
Scenar trenink() {
    // The number of laps is set to 2 on purpose, so that reaching it and passing it shows it has
    // no effect. Bára leads with two laps against Adam's three, as her best is 9500 - 6500 = 3000
    // against 4000.
    Scenar scenar{"Trenink",
                  {{POCET_KOL, "2"}, {indexJmena(2), ""}, {indexJmena(3), ""}},
                  spoj(rozjezd(2),
                       {{"hodiny", hodiny(1000), {}, {TITULEK + "TRÉNINK / čAS ZáVODU: 0:00:000"}},
                        prvniKolaDvou(),
                        {"kolo na pocet kol",
                         blok({{1, 10000}}),
                         {{0, "1|Adam|2|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                         {KOLO}},
                        {"a dal",
                         blok({{1, 14000}}),
                         {{0, "1|Adam|3|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
                         {KOLO}},
                        {"Bara nejrychlejsi",
                         blok({{2, 9500}}),
                         {{1, "1|Bára|2|0:03:000|767|0:03:000|767|- průběžné vedení -|8|1"},
                          {0, "2|Adam|3|0:04:000|575|0:04:000|575| [ 0:01:000 ]|8|1"}},
                         {KOLO}},
                        sDenim({"trenink nekonci",
                                hodiny(100000),
                                {},
                                {TITULEK + "TRÉNINK / čAS ZáVODU: 1:39:000"},
                                [](const Zavod& z) { EXPECT_FALSE(z.zavodSkoncil()); }},
                               {})})};
    // Only the kind is set and no length is given, so the clock counts up and the tick at 100000
    // shows 1:39:000 without ending anything.
    scenar.zavod.typ = TypZavodu::trenink;
    return scenar;
}

// No crossing before the start signal ends a lap. Adam crosses during the countdown, and he and
// Bára keep driving while the false-start question stays open: each crossing is their start
// crossing anew. Forgiven, they start with their first crossings after the signal.
Scenar kolaBehemOtazky() {
    // A list of at most one entry means no lap, as the first entry stands for lap 0. The check is
    // copied into the later lambda that adds its own conditions to it.
    const auto nikdoNema = [](const Zavod& z) {
        EXPECT_FALSE(stav(z).BeziCasZavodu);
        for (const auto& casy : stav(z).CasyKol) {
            EXPECT_LE(casy.size(), 1u);
        }
    };
    // Every crossing before the signal replaces the start crossing before it. The false-start
    // events then clear both started marks, so the crossings after the signal are start crossings
    // once more, and Adam's first lap is 20900 - 16400 = 4500. Without those events the lap would
    // be counted from 13000.
    return {"KolaPredStartemBehemOtazky",
            {},
            {{"synchronizace", blok({{1, 1000}, {2, 1000}})},
             sDenim({"Adam projede v odpoctu", blok({{1, 3000}}), {}, {}, nikdoNema},
                    {"bezKola k1 startovniPrujezd"}),
             sDenim({"oba jedou dal behem otazky",
                     blok({{1, 8000}, {2, 8200}}),
                     {},
                     {},
                     [nikdoNema](const Zavod& z) {
                         nikdoNema(z);
                         EXPECT_EQ(stav(z).PosledniCasKanalu[0], 8000);
                         EXPECT_TRUE(stav(z).PriznakyKanalu[1].Odstartovan);
                     }},
                    {"bezKola k1 startovniPrujezd", "bezKola k2 startovniPrujezd"}),
             sDenim({"a znovu", blok({{1, 13000}, {2, 13400}}), {}, {}, nikdoNema},
                    {"bezKola k1 startovniPrujezd", "bezKola k2 startovniPrujezd"}),
             sDenim({"ulity start Adama", ulityStart(1)}, {"ulityStart k1"}),
             sDenim({"ulity start Bary", ulityStart(2)}, {"ulityStart k2"}),
             {"start", startDan()},
             sDenim({"startovni prujezdy po startu",
                     blok({{1, 16400}, {2, 16500}}),
                     {},
                     {},
                     [](const Zavod& z) { EXPECT_TRUE(stav(z).BeziCasZavodu); }},
                    {"bezKola k1 startovniPrujezd", "bezKola k2 startovniPrujezd"}),
             sDenim({"prvni kolo",
                     blok({{1, 20900}}),
                     {{0, "1|Adam|1|0:04:500|512|0:04:500|512|- průběžné vedení -|8|1"}},
                     {KOLO}},
                    {"kolo k1 #1 4500ms 512km/h p1 \"- průběžné vedení -\" +osobni +zavod",
                     "radek k1"})}};
}

// A box of the race keeps the polls of the countdown waiting until the start is given, so no
// false-start question comes: Adam's crossings still reach the race before the start and
// count no lap. His race begins at the last of them, as at a crossing between the lights going
// out and the countdown window closing.
Scenar kolaZaBoxem() {
    // No false-start event is played here, so Adam keeps his started mark over the signal. His
    // first crossing after it, at 17000, therefore ends a lap from 13000, the last crossing before
    // the signal. Bára did not cross before the signal, so 16500 only starts her, and her lap ends
    // at 21000, 4000 behind Adam's.
    return {"KolaPredStartemZaBoxem",
            {},
            {{"synchronizace", blok({{1, 1000}, {2, 1000}})},
             {"tichy blok, otazka", surovaData(""), {}, {"zastav", OTAZKA_TICHO, "spust 350"}},
             sDenim({"Adam v odpoctu", blok({{1, 3000}})}, {"bezKola k1 startovniPrujezd"}),
             sDenim({"Adam znovu", blok({{1, 8000}})}, {"bezKola k1 startovniPrujezd"}),
             sDenim({"Adam potreti", blok({{1, 13000}})}, {"bezKola k1 startovniPrujezd"}),
             {"start", startDan()},
             {"Bara startuje", blok({{2, 16500}})},
             {"Adam po startu od posledniho prujezdu",
              blok({{1, 17000}}),
              {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"}},
              {KOLO}},
             {"Bara prvni kolo",
              blok({{2, 21000}}),
              {{1, "2|Bára|1|0:04:500|512|0:04:500|512| [ 0:04:000 ]|8|1"}},
              {KOLO}}}};
}

// A qualifying read fast, the cars rolling through the countdown: a hand-over may hold a car
// twice, and no crossing of them counts a lap, a best lap or a position before the start.
Scenar kolaRychlehoCteni() {
    // Builds only the records given, with no repeats of other channels and no padding. Such a
    // block is shorter than a full poll and would raise the question about the hardware in a
    // normal reading.
    const auto predani = [](std::initializer_list<std::pair<int, std::int64_t>> prujezdy) {
        std::string data = "\r\n";
        for (const auto& [kanal, cas] : prujezdy) {
            data += zaznam(kanal, 7, 0, cas);
        }
        return surovaData(data);
    };
    // Adam's 6000 and 9000 in one block would make a lap of 3000 if the first were taken for his
    // start and the second for a lap. Both must be reported as start crossings, and the race must
    // still be without a best lap. After the start the gap is 100, the difference of the laps 4000
    // and 4100, although the crossings lie 200 apart.
    Scenar scenar{
        "KolaPredStartemRychleCteni",
        {{indexJmena(2), ""}, {indexJmena(3), ""}},
        {{"synchronizace", predani({{1, 1000}, {2, 1000}})},
         sDenim({"oba v odpoctu", predani({{1, 3000}, {2, 3100}})},
                {"bezKola k1 startovniPrujezd", "bezKola k2 startovniPrujezd"}),
         sDenim({"Adam dvakrat v jednom predani", predani({{1, 6000}, {1, 9000}})},
                {"bezKola k1 startovniPrujezd", "bezKola k1 startovniPrujezd"}),
         sDenim({"Bara",
                 predani({{2, 7100}}),
                 {},
                 {},
                 [](const Zavod& z) { EXPECT_EQ(stav(z).NejlepsiKoloZavodu, ZADNE_KOLO); }},
                {"bezKola k2 startovniPrujezd"}),
         {"ulity start Adama", ulityStart(1)},
         {"ulity start Bary", ulityStart(2)},
         {"start", startDan()},
         {"startovni prujezdy", predani({{1, 12000}, {2, 12100}})},
         {"prvni kola",
          predani({{1, 16000}, {2, 16200}}),
          {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|1"},
           {1, "2|Bára|1|0:04:100|561|0:04:100|561| [ 0:00:100 ]|8|1"}},
          {KOLO, KOLO}}}};
    // The length of a minute keeps the end of the qualifying out of reach, as the steps of a
    // scenario lie 350 ms apart on the program's clock. The fast reading is what lets the short
    // blocks above pass without a question.
    scenar.zavod = {.typ = TypZavodu::kvalifikace, .delkaMs = 60000};
    scenar.rychleCteni = true;
    return scenar;
}

}  // namespace

// The results file's line of a racer row, as the scenario's checks read it.
std::string radekVysledku(const Zavod& z, int radek) {
    // Lines follow the rows of the table and not the positions, so row 1 is Bára's line even when
    // she is first.
    const std::string text = z.vysledky();
    std::size_t od = 0;
    // The loop runs once more than the row number because the file opens with a heading line. Row
    // 0 passes one line end and reads the second line. The returned text ends before its own line
    // end.
    for (int i = 0; i <= radek; ++i) {
        od = text.find("\r\n", od) + 2;
    }
    return text.substr(od, text.find("\r\n", od) - od);
}

// Time penalties: refused where they make no sense, a warning that changes nothing, a penalty
// before the finish that puts the first racer over the line behind the second, taken back, and
// one given after the finish. The racers in the finish rank by their laps, then by the crossing
// that completed them plus their time penalties; the results file's winner's time is the
// winner's own with them.
Scenar casovePenalizace() {
    // Adam completes lap 2 at 10000 and Bára at 13000. With 5 s added he stands at 15000, so she
    // wins by 2000. With the penalty taken back he wins by 3000, and with the later 4 s he stands
    // at 14000 and loses by 1000. The cells for laps and times stay the same in all three, since a
    // penalty touches only position and gap.
    const std::string adam = "|Adam|2|0:04:000|575|0:04:000|575|";
    const std::string bara = "|Bára|2|0:06:500|354|0:04:500|512|";
    const auto duvod = [](const char* text) { return std::string(text); };
    const std::string titulek = TITULEK + "VOLENá KOLA: 2 / čAS ZáVODU: ";
    // Refusals appear only among the reports; no message from the host is expected. A reason of
    // blanks counts as none, and 61 s is one over the limit. Numbers are not used again: after the
    // first penalty is taken back, the next one is number 3, and taking back the first a second
    // time is refused.
    return {
        "CasovePenalizace",
        {{POCET_KOL, "2"}, {indexJmena(2), ""}, {indexJmena(3), ""}},
        spoj({sDenim({"pred startem odmitnuta",
                      penalizace(1, DruhPenalizace::cas, 5, duvod("Krácení trati"))},
                     {"odmitnuti k1 \"Penalizaci ani varování nelze udělit před startem "
                      "závodu.\""})},
             spoj(rozjezd(2),
                  {{"hodiny zacnou", hodiny(2000), {}, {titulek + "0:00:000"}},
                   prvniKolaDvou(),
                   sDenim({"Adamovi pet sekund",
                           penalizace(1, DruhPenalizace::cas, 5, duvod("Krácení trati")),
                           {},
                           {},
                           [](const Zavod& z) {
                               // Before the finish a time penalty is only stored. The sum rises to
                               // 5000 ms, but the table does not change, because time counts only
                               // once racers are ranked in the finish.
                               EXPECT_EQ(soucetPenalizaci(stav(z).Penalizace, 1).ms, 5000);
                               EXPECT_TRUE(stav(z).CasovaPenalizace);
                           }},
                          {"penalizace k1 #1 cas 5 \"Krácení trati\"", "radek k1"}),
                   sDenim({"Bare varovani",
                           penalizace(2, DruhPenalizace::varovani, 0, duvod("Nebezpečná jízda"))},
                          {"penalizace k2 #2 varovani 0 \"Nebezpečná jízda\"", "radek k2"}),
                   sDenim({"prazdna draha", penalizace(3, DruhPenalizace::cas, 5, duvod("x"))},
                          {"odmitnuti k3 \"Na dráze 3 nejede žádný závodník.\""}),
                   sDenim({"bez duvodu", penalizace(2, DruhPenalizace::cas, 5, duvod("  "))},
                          {"odmitnuti k2 \"Uveďte důvod penalizace.\""}),
                   sDenim({"prilis sekund", penalizace(2, DruhPenalizace::cas, 61, duvod("x"))},
                          {"odmitnuti k2 \"Časová penalizace může mít 1 až 60 sekund.\""}),
                   sDenim({"neexistujici cislo", zruseniPenalizace(9)},
                          {"odmitnuti \"Penalizace číslo 9 v tomto závodě není.\""}),
                   {"tik", hodiny(10000), {}, {titulek + "0:08:000"}},
                   {"Adam v cili prvni",
                    blok({{1, 10000}}),
                    {{0, "1" + adam + "- průběžné vedení -|8|2"}},
                    {CIL}},
                   {"Bara v cili tri sekundy za nim, s jeho penalizaci pred nim",
                    blok({{2, 13000}}),
                    {{1, "1" + bara + "- průběžné vedení -|8|2"},
                     {0, "2" + adam + " [ 0:02:000 ]|8|2"}},
                    {CIL},
                    [](const Zavod& z) {
                        // The race clock stands at 8000 from Adam's finish. Bára's own time adds
                        // the 3000 ms by which she crossed after him, so as the winner she gets
                        // 0:11:000.
                        EXPECT_EQ(radekVysledku(z, 1),
                                  "\"Bára\",\"1\",\"0:11:000 (vítězný celkoví čas)\","
                                  "\"0:04:500 [m:s:ms]\",\"512 [km/h]\"");
                        EXPECT_EQ(radekVysledku(z, 0),
                                  "\"Adam\",\"2\",\"0:02:000 (ztráty)\",\"0:04:000 [m:s:ms]\","
                                  "\"575 [km/h]\"");
                    }},
                   sDenim({"penalizace zrusena, Adam znovu prvni",
                           zruseniPenalizace(1),
                           {{0, "1" + adam + "- průběžné vedení -|8|2"},
                            {1, "2" + bara + " [ 0:03:000 ]|8|2"}},
                           {},
                           [](const Zavod& z) {
                               // Adam wins with his own time of 8000, without the penalty that was
                               // taken back. The reports name his row twice, once for the penalty
                               // itself and once with Bára's for the new order.
                               EXPECT_EQ(radekVysledku(z, 0),
                                         "\"Adam\",\"1\",\"0:08:000 (vítězný celkoví čas)\","
                                         "\"0:04:000 [m:s:ms]\",\"575 [km/h]\"");
                           }},
                          {"zruseniPenalizace k1 #1 cas 5 \"Krácení trati\"", "radek k1",
                           "radek k1", "radek k2"}),
                   sDenim({"zrusenou nelze zrusit znovu", zruseniPenalizace(1)},
                          {"odmitnuti k1 \"Penalizace číslo 1 už byla zrušena.\""}),
                   sDenim({"po cili ctyri sekundy, Bara znovu prvni",
                           penalizace(1, DruhPenalizace::cas, 4, duvod("Nerespektování pokynů")),
                           {{1, "1" + bara + "- průběžné vedení -|8|2"},
                            {0, "2" + adam + " [ 0:01:000 ]|8|2"}},
                           {},
                           [](const Zavod& z) {
                               // A penalty given after both have finished turns the order round at
                               // once, without another crossing, and the winner's time changes to
                               // Bára's again.
                               EXPECT_EQ(radekVysledku(z, 1),
                                         "\"Bára\",\"1\",\"0:11:000 (vítězný celkoví čas)\","
                                         "\"0:04:500 [m:s:ms]\",\"512 [km/h]\"");
                           }},
                          {"penalizace k1 #3 cas 4 \"Nerespektování pokynů\"", "radek k1",
                           "radek k1", "radek k2"})}))};
}

// A lap penalty takes its laps at once, as corrections of one lap each, and taking it back
// gives them back; a racer without so many laps is refused. Where the best lap ranks, only a
// warning can be given.
Scenar penalizaceKol() {
    // Both strings end before the gap, as laps, times and speeds come back unchanged when the
    // penalty is taken back; only position and gap are written in each step.
    const std::string adam = "|Adam|1|0:04:000|575|0:04:000|575|";
    const std::string bara = "|Bára|1|0:04:500|512|0:04:500|512|";
    // Adam has one lap, so a penalty of two is refused whole and not taken in part. The penalty of
    // one leaves him with no lap and no position while his times stay, and the lead goes to Bára.
    // Taking it back returns the lap with its crossing at 6000, so her gap is again 6500 - 6000 =
    // 500. Each change is reported twice, as a penalty and as a correction of the laps.
    return {
        "PenalizaceKol",
        {{POCET_KOL, "3"}, {indexJmena(2), ""}, {indexJmena(3), ""}},
        spoj(rozjezd(2),
             {prvniKolaDvou(),
              sDenim({"vic kol nez ma", penalizace(1, DruhPenalizace::kola, 2, "Krácení")},
                     {"odmitnuti k1 \"Závodník [Adam] nemá tolik kol, kolik má penalizace "
                      "vzít.\""}),
              sDenim({"Adamovi jedno kolo",
                      penalizace(1, DruhPenalizace::kola, 1, "Krácení trati"),
                      {{0, "( )|Adam|0|0:04:000|575|0:04:000|575|...|8|1"},
                       {1, "1" + bara + "- průběžné vedení -|8|1"}},
                      {},
                      [](const Zavod& z) { EXPECT_TRUE(stav(z).Opraven[0]); }},
                     {"penalizace k1 #1 kola 1 \"Krácení trati\"", "opravaKola k1 -1", "radek k1"}),
              sDenim({"vraceno",
                      zruseniPenalizace(1),
                      {{0, "1" + adam + "- průběžné vedení -|8|1"},
                       {1, "2" + bara + " [ 0:00:500 ]|8|1"}}},
                     {"zruseniPenalizace k1 #1 kola 1 \"Krácení trati\"", "opravaKola k1 1",
                      "radek k1"})})};
}

// The race director's choice for a jump start: a time penalty without a question, once per
// racer and race, only before the start signal and only for a racer who crossed.
Scenar ulityStartSPenalizaci() {
    // The started mark is not cleared for a penalised racer, so Adam's lap runs from his crossing
    // before the signal, 5500 - 1500 = 4000, and finishes him first. With 5 s added he stands at
    // 10500, so Bára's finish at 7000 puts her ahead by 3500. The empty reason is accepted here
    // and replaced by a fixed one. After the signal Bára's penalty is refused because of the
    // signal, although she has not crossed either.
    Scenar scenar{
        "UlityStartSPenalizaci",
        {{POCET_KOL, "1"}, {indexJmena(2), ""}, {indexJmena(3), ""}},
        {{"synchronizace", blok({{1, 1000}, {2, 1000}})},
         sDenim({"Adam pred signalem", blok({{1, 1500}})}, {"bezKola k1 startovniPrujezd"}),
         sDenim({"penalizace ulityho startu", penalizace(1, DruhPenalizace::ulityStart, 5, "")},
                {"penalizace k1 #1 ulity_start 5 \"Ulitý start\"", "radek k1"}),
         sDenim({"jen jednou za zavod", penalizace(1, DruhPenalizace::ulityStart, 5, "")},
                {"odmitnuti k1 \"Závodník [Adam] už má penalizaci za ulitý start.\""}),
         sDenim({"Bara nepřejela", penalizace(2, DruhPenalizace::ulityStart, 5, "")},
                {"odmitnuti k2 \"Závodník [Bára] před startem nepřejel čáru, ulitý start nelze "
                 "penalizovat.\""}),
         {"start", startDan()},
         sDenim({"po signalu ne", penalizace(2, DruhPenalizace::ulityStart, 5, "")},
                {"odmitnuti k2 \"Ulitý start lze penalizovat jen před startovním signálem.\""}),
         {"Bara startuje", blok({{2, 2000}})},
         {"Adam v cili prvni, jeho kolo od ulyteho startu",
          blok({{1, 5500}}),
          {{0, "1|Adam|1|0:04:000|575|0:04:000|575|- průběžné vedení -|8|2"}},
          {CIL}},
         {"Bara za nim, s jeho penalizaci pred nim",
          blok({{2, 7000}}),
          {{1, "1|Bára|1|0:05:000|460|0:05:000|460|- průběžné vedení -|8|2"},
           {0, "2|Adam|1|0:04:000|575|0:04:000|575| [ 0:03:500 ]|8|2"}},
          {CIL}}}};
    // Sets the race rule for a jump start to a penalty. The penalty itself comes from an event of
    // the scenario, as the engine only checks and records it.
    scenar.zavod.ulityStart = ReakceNaUlityStart::penalizace;
    return scenar;
}

const std::vector<Scenar>& scenareZavodu() {
    // Built at the first call and kept to the end of the program, so the returned reference stays
    // valid and later calls cost nothing. The list is fixed by hand: a new scenario is played only
    // once it is added here. Builders with a flag appear once for each of its values, under
    // different names, so that test output tells the variants apart.
    static const std::vector<Scenar> scenare = {
        prvniZavod(),
        predjizdeniAVedeni(),
        dveKolaPozadu(),
        cilAPipnuti(),
        vyjetiZDrahy(),
        vyjetiPrerusene(),
        vyjetiVypnuto(),
        nadrz(),
        diskvalifikaceANavrat(),
        restartZavodu(),
        vsechnyPrujezdyBloku(),
        presnaZtrata(),
        hodinyJednotkyZpet(),
        restartJednotkyVeZavode(),
        restartJednotkyAVypadek(),
        dvaRestartyJednotky(),
        krajniHodnoty(),
        kanalyNadOsm(),
        kratkyBlokAChybnaData(),
        hodinyZavodu(),
        hodinyPoCili(true),
        hodinyPoCili(false),
        cilPredjetim(true),
        cilPredjetim(false),
        preruseniZavodu(),
        opravyKol(true),
        opravyKol(false),
        nejkratsiKolo(),
        zavodNaCas(),
        zavodNaCasBezStartu(),
        kvalifikace(),
        kvalifikace(TypZavodu::trenink),
        trenink(),
        kolaBehemOtazky(),
        kolaZaBoxem(),
        kolaRychlehoCteni(),
        casovePenalizace(),
        penalizaceKol(),
        ulityStartSPenalizaci(),
    };
    return scenare;
}

}  // namespace vorlenta::test
