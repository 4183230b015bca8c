/*
 * Collects the unit times of counted laps while a race replays, then checks them against the
 * crossings the simulator wrote down. poUdalosti builds the counted side from the change in each
 * row's lap count since the previous event, so it has to see the events in order. ctiOdeslane
 * fills the sent side, and porovnej must come after both. Rows are numbered from 0 and channels
 * from 1, so row r is looked up under channel r + 1.
 */
#include "porovnanikol.h"

#include <algorithm>
#include <sstream>

#include "hlaseni.h"
#include "prevody.h"

namespace vorlenta {
namespace {

// A lap matched further than this many crossings ahead would be a different lap.
constexpr std::size_t OKNO_HLEDANI = 64;

}  // namespace

// Compares the row's lap count with the one kept from the previous event: a drop is a correction
// or a restart, a rise adds laps. The kept values are overwritten only at the end, as each step
// needs the old ones.
void PorovnaniKol::poUdalosti(const StavZavodu& stav) {
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const std::int32_t kola = TextNaCislo(stav.TabulkaVysledku[i][SLOUPEC_KOLA]);
        const bool odstartovan = stav.PriznakyKanalu[i].Odstartovan;
        if (kola < kola_[i] && stav.Opraven[i]) {
            // The race director took a lap away: it is no longer counted.
            for (std::int32_t k = kola; k < kola_[i] && !zapoctene_[i].empty(); ++k) {
                // The newest laps go first: from 5 laps to 3, the last two times are removed. The
                // check for an empty list guards pop_back.
                zapoctene_[i].pop_back();
            }
        } else if (kola < kola_[i]) {
            // A restart of the race: counting begins again.
            zapoctene_[i].clear();
            bezCasu_[i] = 0;
            startovniPrujezd_[i].reset();
        }
        // Before the start signal each crossing of a racer is the start crossing anew: the one
        // the laps run from is the last before the signal. After it the start crossing stays,
        // whatever the unit's clock does (a unit switched off and on restarts it).
        const bool predStartem = !stav.StartDan && kola == 0 && zapoctene_[i].empty();
        // Taken when the racer's start flag rises, and again at every event before the signal
        // while no lap is counted, so the latest crossing time wins.
        if (odstartovan && (!odstartovan_[i] || predStartem)) {
            zapoctene_[i].clear();
            bezCasu_[i] = 0;
            startovniPrujezd_[i] = stav.PosledniCasKanalu[i];
        }
        // A rise of several laps in one event stores the same last crossing time for each: from 3
        // to 5 adds two equal entries. A negative old count is treated as 0.
        for (std::int32_t k = std::max(kola_[i], 0); k < kola; ++k) {
            zapoctene_[i].push_back(stav.PosledniCasKanalu[i]);
            if (stav.TabulkaVysledku[i][SLOUPEC_POSLEDNI_KOLO] == hlaseni::NEZNAMA_HODNOTA) {
                ++bezCasu_[i];
            }
        }
        kola_[i] = kola;
        odstartovan_[i] = odstartovan;
    }
}

bool PorovnaniKol::ctiOdeslane(std::istream& text, std::string& chyba) {
    std::string radek;
    for (int cislo = 1; std::getline(text, radek); ++cislo) {
        // Tested before the general skip of "#" lines, which would swallow the mark. The prefix is
        // 9 characters long, hence substr(9).
        if (radek.starts_with("# kratce ")) {
            oznacKratky(radek.substr(9));
            continue;
        }
        if (radek.empty() || radek[0] == '#') {
            continue;
        }
        std::istringstream pole(radek);
        OdeslanyPrujezd prujezd;
        int kanal = 0;
        if (!(pole >> prujezd.cas >> kanal >> prujezd.casJednotky)) {
            chyba = "Řádek " + std::to_string(cislo) + " souboru průjezdů nelze přečíst.";
            return false;
        }
        // Crossings on other channels have no racer row and are dropped without an error.
        if (kanal >= 1 && kanal <= POCET_ZAVODNIKU) {
            odeslane_[kanal].push_back(prujezd);
        }
    }
    return true;
}

// Marks a crossing already read, so the mark has to follow its crossing in the file. The search
// runs from the newest back and stops at the first equal time; a mark that cannot be read or
// matches nothing is ignored.
void PorovnaniKol::oznacKratky(const std::string& radek) {
    std::istringstream pole(radek);
    std::int64_t cas = 0;
    int kanal = 0;
    if (!(pole >> cas >> kanal)) {
        return;
    }
    const auto kde = odeslane_.find(kanal);
    if (kde == odeslane_.end()) {
        return;
    }
    for (auto p = kde->second.rbegin(); p != kde->second.rend(); ++p) {
        if (p->cas == cas) {
            p->kratce = true;
            return;
        }
    }
}

PorovnaniKol::Vysledek PorovnaniKol::porovnej(std::ostream& vypis) const {
    // The end is the latest crossing on any channel, so a car that stopped early has its missing
    // laps judged against the whole race.
    std::int64_t konec = 0;
    for (const auto& [kanal, seznam] : odeslane_) {
        for (const OdeslanyPrujezd& p : seznam) {
            konec = std::max(konec, p.cas);
        }
    }
    Vysledek celkem;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (!odeslane_.contains(r + 1) && zapoctene_[static_cast<std::size_t>(r)].empty()) {
            continue;
        }
        const Vysledek v = porovnejRadek(r, konec);
        vypis << "kanál " << r + 1 << ": odesláno " << v.odeslano << ", započteno " << v.zapocteno
              << ", ztraceno " << v.ztraceno << ", navíc " << v.navic << ", bez času " << v.bezCasu
              << ", neověřeno " << v.neovereno << '\n';
        celkem.odeslano += v.odeslano;
        celkem.zapocteno += v.zapocteno;
        celkem.ztraceno += v.ztraceno;
        celkem.navic += v.navic;
        celkem.neovereno += v.neovereno;
        celkem.bezCasu += v.bezCasu;
    }
    return celkem;
}

// Walks the sent and counted times together, with k as the first sent crossing not yet settled.
// Sent 50, 100, 200, 300 with start 50 and counted 100, 300: k starts at 1, 100 matches, 200 is
// passed over as lost, 300 matches; that gives 3 sent, 2 counted, 1 lost.
PorovnaniKol::Vysledek PorovnaniKol::porovnejRadek(int radek, std::int64_t konec) const {
    const auto i = static_cast<std::size_t>(radek);
    Vysledek v;
    const auto kde = odeslane_.find(radek + 1);
    // Gives the reference below something to bind to when the channel has no crossings, without
    // copying the list.
    const std::vector<OdeslanyPrujezd> prazdny;
    const std::vector<OdeslanyPrujezd>& odeslane = kde == odeslane_.end() ? prazdny : kde->second;
    const std::vector<std::int32_t>& zapoctene = zapoctene_[i];
    v.zapocteno = static_cast<std::int64_t>(zapoctene.size());
    v.bezCasu = bezCasu_[i];
    // The laps begin after the start crossing; without one every counted lap is extra.
    std::size_t k = odeslane.size();
    if (startovniPrujezd_[i]) {
        const auto start = std::find_if(odeslane.begin(), odeslane.end(), [&](const auto& p) {
            return p.casJednotky == *startovniPrujezd_[i];
        });
        k = start == odeslane.end() ? odeslane.size()
                                    : static_cast<std::size_t>(start - odeslane.begin()) + 1;
    }
    const std::size_t prvni = k;
    for (const std::int32_t cas : zapoctene) {
        const std::size_t doo = std::min(odeslane.size(), k + OKNO_HLEDANI);
        std::size_t m = k;
        while (m < doo && odeslane[m].casJednotky != cas) {
            ++m;
        }
        if (m == doo) {
            ++v.navic;
            // k stays where it is, so an extra lap uses up no sent crossing and the next lap
            // searches from the same place.
            continue;
        }
        for (; k < m; ++k) {
            ++(odeslane[k].kratce ? v.neovereno : v.ztraceno);
        }
        k = m + 1;
    }
    for (; k < odeslane.size(); ++k) {
        // With the last crossing at 10000, one at 7000 is still expected and one at 7001 is not.
        // Matched crossings are already behind k.
        const bool naKonci = odeslane[k].cas > konec - KONEC_BEZ_KONTROLY;
        ++(odeslane[k].kratce || naKonci ? v.neovereno : v.ztraceno);
    }
    // Every crossing from prvni on is matched, lost or unverified, so this leaves matched plus
    // lost, and odeslano - ztraceno equals zapocteno - navic.
    v.odeslano =
        static_cast<std::int64_t>(odeslane.size() - std::min(prvni, odeslane.size())) - v.neovereno;
    return v;
}

}  // namespace vorlenta
