#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "caszaznamu.h"
#include "databaze.h"
#include "identitavhistorii.h"
#include "rozjizdkavhistorii.h"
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
    // zapis and uzavri throw ChybaHistorie and then leave the writer as it was before them.

    std::int32_t pridano() const { return stav_.pridano; }
    std::int32_t preskoceno() const { return stav_.preskoceno; }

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
    IdentitaVHistorii identita_;
    RozjizdkyVHistorii rozjizdky_;

    // What the writer knows of the race being written. A write that fails puts it back as it
    // was, as the rollback of its transaction puts back the file, so that the same input can be
    // written again once the file is free.
    struct Stav {
        std::int32_t cislo = 0;          // the race number of the inputs
        bool zalozen = false;            // the start of race cislo was seen
        std::optional<std::int64_t> id;  // the race being written; none when skipped or closed
        std::int64_t tStart = 0;         // the program's clock of its start
        std::vector<Deni> predStartem;   // what happened before the start, written with it
        std::array<bool, POCET_ZAVODNIKU> opraven{};
        std::int32_t pridano = 0;
        std::int32_t preskoceno = 0;
    };
    template <typename Zapis>
    void celeNeboNic(Zapis zapis);
    void zapisVstup(const VstupHistorie& vstup);
    void uzavriZaznam();

    Stav stav_;
    // A rebuild writes the racers' results once, as the race's last input left them. A failed
    // rebuild leaves the whole log out, so this needs no putting back.
    std::optional<VstupHistorie> posledniVstup_;
};

}  // namespace vorlenta
