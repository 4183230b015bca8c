#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "caszaznamu.h"
#include "databaze.h"
#include "vstuphistorie.h"

namespace vorlenta {

// Writes the races of one race log into the history, input by input: a race's row when the
// start is given (with the false starts forgiven before it), then every counted lap and every
// event as it comes, and the racers' results as the board shows them. The caller decides the
// transactions: the running program one per input, a rebuild one per log. A failure throws
// ChybaHistorie.
class ZapisovacHistorie {
  public:
    enum class Rezim {
        zive,    // the running program: a race of the same log and number is written anew
        obnova,  // from a log: a race already whole in the history is left as it is
    };

    // Notes the log in the history as not yet whole, so that a crash leaves it to be added.
    ZapisovacHistorie(Databaze& databaze, ZaznamHistorie zaznam, Rezim rezim);

    // Whether the input changes anything in the history (most polls and clock ticks do not).
    bool zmeni(const VstupHistorie& vstup) const;
    void zapis(const VstupHistorie& vstup);
    // The log ends: the race written last is closed, and the log counts as whole.
    void uzavri();

    std::int32_t pridano() const { return pridano_; }
    std::int32_t preskoceno() const { return preskoceno_; }

  private:
    void zalozZavod(const VstupHistorie& vstup, std::int64_t tStart);
    void zapisDeni(const Deni& deni, const VstupHistorie& vstup);
    void zapisUdalost(const Deni& deni, std::string_view druh, std::optional<std::int32_t> pocet);
    void aktualizujVysledky(const VstupHistorie& vstup);
    void uzavriZavod();

    Databaze& databaze_;
    ZaznamHistorie zaznam_;
    Rezim rezim_;
    Prikaz najdiZavod_;
    Prikaz smazZavod_;
    Prikaz vlozZavod_;
    Prikaz vlozVysledek_;
    Prikaz vlozKolo_;
    Prikaz vlozUdalost_;
    Prikaz aktualizujVysledek_;
    Prikaz aktualizujZavod_;
    Prikaz uzavriZavod_;

    std::int32_t cislo_ = 0;          // the race number of the inputs
    bool zalozen_ = false;            // the start of race cislo_ was seen
    std::optional<std::int64_t> id_;  // the race being written; none when skipped or closed
    std::int64_t tStart_ = 0;         // the program's clock of its start
    std::vector<Deni> predStartem_;   // what happened before the start, written with it
    std::array<bool, POCET_ZAVODNIKU> opraven_{};
    // A rebuild writes the racers' results once, as the race's last input left them.
    std::optional<VstupHistorie> posledniVstup_;
    std::int32_t pridano_ = 0;
    std::int32_t preskoceno_ = 0;
};

}  // namespace vorlenta
