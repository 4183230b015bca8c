#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vorlenta {

// A racer of the next heat on their channel.
struct JezdecPrehledu {
    int kanal = 0;  // 1..8
    std::string jmeno{};

    bool operator==(const JezdecPrehledu&) const = default;
};

// A racer in a round's ranking, with the value the round is ranked by as text ("12 kol").
struct RadekPrehledu {
    int poradi = 0;  // from 1
    std::string jmeno{};
    std::string hodnota{};

    bool operator==(const RadekPrehledu&) const = default;
};

// The club evening as the screens beside the track show it: its next heat and the ranking of
// its round. The evening computes it after every change and the race feed carries it with each
// snapshot, so that every view of the feed (the live page, the broker) shows the same; a replay
// has none, since only the running evening knows what comes next.
struct PrehledVecera {
    std::string nazev{};
    std::string datum{};  // "YYYY-MM-DD"
    bool hotovo = false;  // every round ranked
    // The next heat; cislo 0: none (the evening done, or its racers not known yet).
    int pristiCislo = 0;        // in the evening, from 1
    int celkem = 0;             // the heats the evening's plans hold now
    int pristiRunda = 0;        // its round, from 1
    int pristiRozjizdka = 0;    // its place in the round's running order, from 1
    std::string pristiNazev{};  // "Runda 2, Rozjížďka 3"
    std::string pristiText{};  // the board's line "Příští rozjížďka 3 ze 12: 1 Jan Novák, ..."
    std::vector<JezdecPrehledu> pristiJezdci{};
    // The ranking of the round under way (so far), else of the last round; runda 0: none.
    int runda = 0;  // from 1
    std::string nazevRundy{};
    bool konecne = false;  // the round is ranked: every heat of it run
    std::vector<RadekPrehledu> poradi{};

    bool operator==(const PrehledVecera&) const = default;
};

using PrehledVeceraPtr = std::shared_ptr<const PrehledVecera>;

}  // namespace vorlenta
