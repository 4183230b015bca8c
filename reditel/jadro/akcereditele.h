#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "penalizace.h"

namespace vorlenta {

struct SnimekZavodu;

// What the director's page (or a racer's stop button) asks the race to do: each the same input
// of the race as the keyboard or the board's buttons give.
enum class DruhAkce {
    preruseni,          // the track call
    pokracovani,        // the race goes on
    pridatKolo,         // a lap correction, +1
    odebratKolo,        // and -1
    diskvalifikace,     // the board's button: disqualified at the next crossing
    navrat,             // the board's button: back into the race
    penalizace,         // a time or lap penalty or a warning, with its reason
    zruseniPenalizace,  // a penalty taken back by its number
    dalsiRozjizdka,     // the next heat of the club evening ("Další rozjížďka")
};

struct AkceReditele {
    DruhAkce druh = DruhAkce::preruseni;
    int kanal = 0;  // 1..8 for the racer's actions, 0 for the others
    // penalizace: as the engine takes it (its kind, seconds or laps, reason; the channel above)
    Penalizace penalizace{};
    int cislo = 0;  // zruseniPenalizace: the penalty's number in its race

    bool operator==(const AkceReditele&) const = default;
};

// A request of the page as it comes: {"akce":"pridat_kolo","kanal":3,"token":"..."},
// {"akce":"penalizace","kanal":3,"druh":"cas","pocet":5,"duvod":"...","token":"..."},
// {"akce":"zruseni_penalizace","cislo":2,...}, {"akce":"dalsi_rozjizdka",...}. The amounts and
// the reason are the engine's to refuse, as from the keyboard.
struct PrikazReditele {
    AkceReditele akce;
    std::string token;  // the page's token (CSRF)
};

// The request's JSON body, or none with the reason in Czech (not JSON, an unknown action, a
// channel outside 1..8 or one given to the track call).
std::optional<PrikazReditele> prikazZJson(std::string_view telo, std::string& chyba);

// The action in the list of what was done: "Přerušení závodu", "Kolo navíc: 3. Eva Černá".
std::string popisAkce(const AkceReditele& akce, const SnimekZavodu& snimek);

// A penalty in a few words: "Penalizace 5 s", "Penalizace 2 kola", "Varování".
std::string textPenalizace(const Penalizace& p);

// The board's action button the action is (3100 + 2 x row, + 1 to disqualify); 0 for the
// others.
int tlacitkoAkce(const AkceReditele& akce);

// Whether the race has done the action by the snapshot of its input, or put it off (a
// disqualification waits for the racer's next crossing). The engine gives the track call and
// its end no refusal of their own; this says why they did nothing: none when they were done.
std::optional<std::string> proczNeprovedeno(const AkceReditele& akce, const SnimekZavodu& snimek);

}  // namespace vorlenta
