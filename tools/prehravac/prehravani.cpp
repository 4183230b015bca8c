/*
 * Runs a replay for the command line and turns its outcome into output and an exit code. prehraj
 * hooks two callbacks into prehrajZaznam: one prints laps and passes on what happens in the race,
 * the other runs after each event to feed the lap comparison and print changed tables. Once the
 * log has ended without an error come the final table, the results file and the comparison, in
 * that order, and a failure at one of them skips the rest.
 */
#include "prehravani.h"

#include <sstream>

#include "ctenisouboru.h"
#include "porovnanikol.h"
#include "prehravanizaznamu.h"
#include "zapissouboru.h"

namespace vorlenta {

void vypisTabulku(const Tabulka& tabulka, std::ostream& vystup) {
    for (const RadekTabulky& radek : tabulka) {
        for (std::size_t sloupec = 0; sloupec < radek.size(); ++sloupec) {
            vystup << (sloupec == 0 ? "" : "\t") << radek[sloupec];
        }
        vystup << '\n';
    }
}

namespace {

// A crossings file of a long race: some 4 laps a second for a day stays far below this.
constexpr std::size_t NEJVETSI_SOUBOR_PRUJEZDU = 512 * 1024 * 1024;

// Reads the crossings file and prints the comparison's totals below the lines per channel. A file
// that cannot be read or parsed gives CHYBA_ZAZNAMU, not ROZDILNA_KOLA.
int porovnejKola(const PorovnaniKol& porovnani, const std::string& cesta, std::ostream& vystup,
                 std::ostream& chyby) {
    const PrectenySoubor soubor = ctiSoubor(cesta, NEJVETSI_SOUBOR_PRUJEZDU);
    if (!soubor.chyba.empty()) {
        chyby << "Soubor průjezdů " << cesta << ' ' << soubor.chyba << ".\n";
        return CHYBA_ZAZNAMU;
    }
    // ctiOdeslane adds to the object it is called on, so a copy takes the crossings and the
    // caller's collected laps stay unchanged.
    PorovnaniKol kopie = porovnani;
    std::istringstream text(soubor.bajty);
    std::string chyba;
    if (!kopie.ctiOdeslane(text, chyba)) {
        chyby << cesta << ": " << chyba << '\n';
        return CHYBA_ZAZNAMU;
    }
    const PorovnaniKol::Vysledek v = kopie.porovnej(vystup);
    vystup << "celkem: odesláno " << v.odeslano << ", započteno " << v.zapocteno << ", ztraceno "
           << v.ztraceno << ", navíc " << v.navic << ", bez času " << v.bezCasu << ", neověřeno "
           << v.neovereno << '\n';
    // Only lost and extra laps make the result differ; unverified laps and laps without a time are
    // printed but do not change the exit code.
    return v.ztraceno == 0 && v.navic == 0 ? PREHRANO : ROZDILNA_KOLA;
}

// One counted lap: channel, name, lap, lap time in ms and km/h as the board shows them. A lap
// correction of the race director has a line of its own: the racer's laps after it, "oprava"
// and +1 or -1 where a lap has its time and speed; a correction has neither.
void vypisKolo(const Deni& deni, const Nastaveni& nastaveni, std::ostream& vystup) {
    if (deni.druh != DruhDeni::kolo && deni.druh != DruhDeni::opravaKola) {
        return;
    }
    // An unknown time or speed is printed as "...", so the line keeps its number of columns.
    const auto nebo = [](const std::optional<std::int32_t>& hodnota) {
        return hodnota ? std::to_string(*hodnota) : std::string("...");
    };
    vystup << deni.radek + 1 << '\t' << nastaveni.jmeno(deni.radek) << '\t' << deni.kolo << '\t';
    if (deni.druh == DruhDeni::opravaKola) {
        vystup << "oprava\t" << (deni.pocet > 0 ? "+1" : "-1") << '\n';
    } else {
        vystup << nebo(deni.casKola) << '\t' << nebo(deni.rychlost) << '\n';
    }
}

}  // namespace

int prehraj(const VolbyPrehravace& volby, std::istream& zaznam, std::ostream& vystup,
            std::ostream& chyby, const std::function<void(const Deni&)>& sledovani,
            const PoUdalosti& poUdalosti) {
    // The replay gets the output stream only with --udalosti; otherwise the null pointer stands
    // for no event output.
    PrehravacZaznamu prehravac(volby.udalosti ? &vystup : nullptr);
    PorovnaniKol porovnani;
    // A copy of the table before the first event, so that even a change made by that event shows
    // up as a step.
    Tabulka pred = prehravac.zavod().stav().TabulkaVysledku;
    SledovaniPrehravani sledovaniZaznamu;
    sledovaniZaznamu.deni = [&](const Deni& deni) {
        if (volby.kola) {
            vypisKolo(deni, prehravac.nastaveni(), vystup);
        }
        if (sledovani) {
            sledovani(deni);
        }
    };
    sledovaniZaznamu.poUdalosti = [&](const Udalost& udalost, std::size_t radek,
                                      const PrehravacZaznamu& stav) {
        // The caller's hook runs first; if it throws, this event is neither compared nor printed.
        if (poUdalosti) {
            poUdalosti(udalost, stav);
        }
        if (volby.porovnej) {
            porovnani.poUdalosti(stav.zavod().stav());
        }
        const Tabulka& po = stav.zavod().stav().TabulkaVysledku;
        // An event that leaves the table as it was prints nothing; the number after "#" is the
        // radek handed over by the replay.
        if (volby.kroky && po != pred) {
            vystup << "# " << radek << '\n';
            vypisTabulku(po, vystup);
        }
        pred = po;
    };
    const KonecPrehravani konec = prehrajZaznam(zaznam, prehravac, sledovaniZaznamu);
    if (konec.chyba) {
        // Flushed so that output printed before the failure comes out ahead of the message on the
        // other stream.
        vystup.flush();
        if (konec.chyba->druh == ChybaPrehravani::Druh::cteni) {
            chyby << "Záznam závodu " << volby.zaznam << " nelze dočíst.\n";
        } else {
            chyby << konec.chyba->zprava << '\n';
        }
        return CHYBA_ZAZNAMU;
    }
    // A cut-off log is reported but is not a failure: the results up to there are still printed
    // and written.
    if (!konec.useknuto.empty()) {
        chyby << konec.useknuto << '\n';
    }
    if (!volby.kola) {
        vypisTabulku(prehravac.zavod().stav().TabulkaVysledku, vystup);
    }
    // Written before the comparison, so the results file is there even when the laps turn out to
    // differ.
    if (volby.csv) {
        const ZapsanySoubor csv = zapisTextovySoubor(*volby.csv, prehravac.zavod().vysledky());
        if (!csv.zapsano()) {
            chyby << "Soubor výsledků " << *volby.csv << " nelze zapsat: " << csv.chyba << ".\n";
            return CHYBA_ZAZNAMU;
        }
    }
    if (volby.porovnej) {
        // The comparison comes last because its result becomes the exit code of the whole run.
        return porovnejKola(porovnani, *volby.porovnej, vystup, chyby);
    }
    return PREHRANO;
}

}  // namespace vorlenta
