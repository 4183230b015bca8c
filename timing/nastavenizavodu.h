#pragma once

#include <array>
#include <cstdint>

#include "identitazavodnika.h"
#include "penalizace.h"
#include "rozjizdkavecera.h"
#include "stavzavodu.h"
#include "typzavodu.h"

namespace vorlenta {

// What a race is beyond the settings files: the kind of session with its length, the shortest
// lap that counts, and who drives each channel as the club's roster knows them. The race log
// carries them with the settings of every start; a log without them is a race over laps with
// every crossing counted and racers known by their names alone, as it always was.
struct NastaveniZavodu {
    TypZavodu typ = TypZavodu::naKola;
    // naCas and kvalifikace: how long the session runs on the race clock, ms.
    std::int64_t delkaMs = 0;
    // A crossing sooner than this after the racer's last counted one counts no lap; 0 = off.
    std::int32_t nejkratsiKoloMs = 0;
    // No crossing before the start signal ends a lap: each one is the racer's start crossing
    // anew. Races logged before version 4 counted a car's crossings during the countdown as
    // laps once it had crossed, and replay so.
    bool kolaAzPoStartu = true;
    // Mends of races logged from version 5 on; older logs' races ran without them, and replay
    // so. The race clock that the first finish stopped stays stopped when a racer makes a late
    // start crossing (it ran on, and the winner's total time with it).
    bool hodinyStojiPoCili = true;
    // A finishing lap moves the racers it passed down one place, as every other lap does (they
    // kept their place, and two racers shared a position).
    bool cilPosouvaOstatni = true;
    // After a lap correction that changes the head of the race, every racer's gap is worked out
    // anew from the crossings (each stood unknown, "...", until that racer's next lap).
    bool ztratyPoOprave = true;
    // The race director's choice for a jump start, and the seconds of its penalty.
    ReakceNaUlityStart ulityStart = ReakceNaUlityStart::otazka;
    std::int32_t penalizaceUlitehoStartuS = 5;
    // The roster's racer of each channel (index 0 = channel 1); the engine never reads them.
    std::array<IdentitaZavodnika, POCET_ZAVODNIKU> zavodnici{};
    // The heat of a club evening the race is; none for a race of its own.
    SdilenaRozjizdka rozjizdka{};

    bool operator==(const NastaveniZavodu&) const = default;

    // The mends of the race log's version: a race of an older log replays without them.
    void podleVerze(int verze) {
        kolaAzPoStartu = verze >= 4;
        hodinyStojiPoCili = verze >= 5;
        cilPosouvaOstatni = verze >= 5;
        ztratyPoOprave = verze >= 5;
    }

    // The session ends once its time is up and each racer has finished the lap under way. A
    // practice with a length (a club evening's practice heat) ends so too; one without runs
    // until it is restarted.
    bool casovy() const {
        return typ == TypZavodu::naCas || typ == TypZavodu::kvalifikace ||
               (typ == TypZavodu::trenink && delkaMs > 0);
    }
    // Ranked by the best lap, the gap column the difference to the best lap of all.
    bool podleNejlepsihoKola() const {
        return typ == TypZavodu::kvalifikace || typ == TypZavodu::trenink;
    }
    // What the start does with a jump start. Where the best lap ranks, a time penalty would
    // mean nothing: the crossing gets no reaction then.
    ReakceNaUlityStart reakceNaUlityStart() const {
        return ulityStart == ReakceNaUlityStart::penalizace && podleNejlepsihoKola()
                   ? ReakceNaUlityStart::bezReakce
                   : ulityStart;
    }
};

}  // namespace vorlenta
