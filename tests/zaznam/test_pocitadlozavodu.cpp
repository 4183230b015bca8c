#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "pocitadlozavodu.h"

namespace vorlenta {
namespace {

Udalost nastaveni(std::optional<std::int32_t> cislo = std::nullopt) {
    return {.druh = DruhUdalosti::nastaveni, .cisloZavodu = cislo};
}

const Udalost RESTART{.druh = DruhUdalosti::restart};
const Udalost START{.druh = DruhUdalosti::start};

// The race's number and start after each event, a log as the program writes it now (the
// number on the settings that begin a race) and as it wrote it before: settings while a race
// runs begin none, a restart ends the race until the next settings.
TEST(PocitadloZavodu, CisloZeZaznamuNeboPoctemStartu) {
    using Stav = std::pair<std::int32_t, bool>;
    const std::vector<Stav> ocekavane = {{1, true}, {1, true},  {1, true}, {1, false},
                                         {2, true}, {2, false}, {3, true}};
    for (const bool sCislem : {true, false}) {
        SCOPED_TRACE(sCislem);
        const auto zacatek = [sCislem](std::int32_t cislo) {
            return nastaveni(sCislem ? std::optional(cislo) : std::nullopt);
        };
        const std::vector<Udalost> zaznam = {zacatek(1), START,   nastaveni(), RESTART,
                                             zacatek(2), RESTART, zacatek(3)};
        PocitadloZavodu pocitadlo;
        EXPECT_EQ(Stav(pocitadlo.cislo(), pocitadlo.zahajen()), Stav(0, false));
        std::vector<Stav> stavy;
        for (const Udalost& udalost : zaznam) {
            pocitadlo.udalost(udalost);
            stavy.emplace_back(pocitadlo.cislo(), pocitadlo.zahajen());
        }
        EXPECT_EQ(stavy, ocekavane);
    }
}

}  // namespace
}  // namespace vorlenta
