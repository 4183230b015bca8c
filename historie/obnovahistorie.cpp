/*
 * Rebuilds the history from race logs by playing them again. pridejZaznam runs a log through
 * prehraj, whose two callbacks feed an ObnovaZaznamu; that collects the happenings, numbers the
 * races and passes the state to a ZapisovacHistorie in its obnova mode. One transaction covers a
 * log, so it is added whole or not at all. chybejiciZaznamy finds the logs in a folder still to be
 * added, and vynechejZaznamy marks logs so that they are no longer offered.
 */
#include "obnovahistorie.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "caszaznamu.h"
#include "ctenisouboru.h"
#include "databaze.h"
#include "prehravani.h"
#include "transakce.h"
#include "zapisovachistorie.h"

namespace vorlenta {

namespace {

namespace fs = std::filesystem;

// Far beyond any race, as the player reads a log.
constexpr std::size_t NEJVETSI_ZAZNAM = std::size_t{2} * 1024 * 1024 * 1024;

// The log's events as the running program's feed gives them: the race's number counts the
// starts of the run (the first settings of the log and the first after each restart), and
// after a restart the inputs belong to no race until the next start.
class ObnovaZaznamu {
  public:
    ObnovaZaznamu(Databaze& databaze, const std::string& cesta)
        : databaze_(databaze), cesta_(cesta) {}

    // Gathered until the next poUdalosti, which hands them over as one batch and starts an empty
    // one.
    void deni(const Deni& deni) { deni_.push_back(deni); }

    void poUdalosti(const Udalost& udalost, const PrehravacZaznamu& prehravac) {
        // The writer is made at the first event, because its log record needs that event's clock.
        if (!zapisovac_) {
            zapisovac_.emplace(databaze_, zaznamHistorie(cesta_, udalost.t),
                               ZapisovacHistorie::Rezim::obnova);
        }
        // The settings, settings, restart, settings sequence gives race numbers 1, 1, 1, 2:
        // repeated settings do not start a race, and the restart itself still carries the old
        // number with poRestartu set.
        if (udalost.druh == DruhUdalosti::restart) {
            poRestartu_ = true;
        } else if (udalost.druh == DruhUdalosti::nastaveni && (cislo_ == 0 || poRestartu_)) {
            ++cislo_;
            poRestartu_ = false;
        }
        vstup_.cisloZavodu = cislo_;
        vstup_.poRestartu = poRestartu_;
        vstup_.deni = std::exchange(deni_, {});
        // Just the race number, the restart flag and deni are fresh here; the other fields still
        // hold what the last accepted event left. Copying the table and settings waits until zmeni
        // says that the event matters.
        if (!zapisovac_->zmeni(vstup_)) {
            return;
        }
        const StavZavodu& stav = prehravac.zavod().stav();
        vstup_.typ = prehravac.zavod().nastaveniZavodu().typ;
        doplnNastaveni(vstup_, prehravac.nastaveni());
        vstup_.tabulka = stav.TabulkaVysledku;
        vstup_.diskvalifikovan = stav.Diskvalifikovan;
        vstup_.casZavodu = static_cast<std::int64_t>(stav.CasZavodu);
        zapisovac_->zapis(vstup_);
    }

    // A log without events has made no writer yet; it gets one with clock 0, so that the caller
    // can still close it and read the counts.
    ZapisovacHistorie& zapisovac() {
        if (!zapisovac_) {
            zapisovac_.emplace(databaze_, zaznamHistorie(cesta_, 0),
                               ZapisovacHistorie::Rezim::obnova);
        }
        return *zapisovac_;
    }

  private:
    Databaze& databaze_;
    std::string cesta_;
    std::optional<ZapisovacHistorie> zapisovac_;
    std::vector<Deni> deni_;
    VstupHistorie vstup_;
    std::int32_t cislo_ = 0;
    bool poRestartu_ = false;
};

// Callers add their own line end, so trailing ones are dropped; line breaks inside the text stay.
std::string bezKoncuRadku(std::string text) {
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

}  // namespace

// The whole log is read into memory before the transaction begins, so a file that cannot be read
// never touches the database.
VysledekObnovy pridejZaznam(Databaze& databaze, const std::string& cesta) {
    const PrectenySoubor soubor = ctiSoubor(cesta, NEJVETSI_ZAZNAM);
    if (!soubor.chyba.empty()) {
        return {.chyba = "Záznam závodu " + cesta + ' ' + soubor.chyba + '.'};
    }
    std::istringstream text(soubor.bajty);
    return pridejZaznam(databaze, cesta, text);
}

VysledekObnovy pridejZaznam(Databaze& databaze, const std::string& cesta, std::istream& text) {
    Transakce transakce(databaze);
    ObnovaZaznamu obnova(databaze, cesta);
    // A stream without a buffer discards the player's normal output; messages are collected in
    // chyby.
    std::ostream nikam(nullptr);
    std::ostringstream chyby;
    const int kod = prehraj(
        VolbyPrehravace{.zaznam = cesta}, text, nikam, chyby,
        [&obnova](const Deni& deni) { obnova.deni(deni); },
        [&obnova](const Udalost& udalost, const PrehravacZaznamu& prehravac) {
            obnova.poUdalosti(udalost, prehravac);
        });
    // Leaving before potvrd keeps nothing of the log, including races handed to the writer before
    // the error.
    if (kod != PREHRANO) {
        return {.chyba = bezKoncuRadku(chyby.str())};
    }
    ZapisovacHistorie& zapisovac = obnova.zapisovac();
    // Closing comes before potvrd so that whatever it still writes belongs to the same
    // transaction.
    zapisovac.uzavri();
    transakce.potvrd();
    // When the replay succeeded, text in chyby is a note about the log, not a failure, and is
    // returned as useknuto.
    return {.pridano = zapisovac.pridano(),
            .preskoceno = zapisovac.preskoceno(),
            .useknuto = bezKoncuRadku(chyby.str())};
}

std::vector<std::string> chybejiciZaznamy(Databaze& databaze, const std::string& slozka) {
    std::set<std::string> znamy;
    // A log recorded as neither complete nor left out is not counted as known, so it is offered
    // again.
    Prikaz dotaz = databaze.prikaz("SELECT nazev FROM zaznamy WHERE uplny = 1 OR vynechan = 1");
    while (dotaz.radek()) {
        znamy.insert(dotaz.text(0));
    }
    std::vector<std::string> chybejici;
    std::error_code chyba;
    // With the error code given, a folder that cannot be opened yields no entries, and so an empty
    // list.
    for (const auto& polozka : fs::directory_iterator(slozka, chyba)) {
        const std::string nazev = polozka.path().filename().string();
        if (nazev.starts_with("zavod-") && nazev.ends_with(".jsonl") && !znamy.contains(nazev) &&
            polozka.is_regular_file(chyba)) {
            chybejici.push_back(polozka.path().string());
        }
    }
    // Directory order is unspecified. The names begin with the date and time at fixed width, so
    // sorting puts logs begun at different seconds oldest first.
    std::sort(chybejici.begin(), chybejici.end());
    return chybejici;
}

// A log that already has a row keeps it and only gets the flag; an unknown one gets a new row. The
// single transaction marks the whole list or none of it.
void vynechejZaznamy(Databaze& databaze, const std::vector<std::string>& cesty) {
    Transakce transakce(databaze);
    Prikaz vynechej = databaze.prikaz(
        "INSERT INTO zaznamy (nazev, vynechan) VALUES (?, 1) "
        "ON CONFLICT (nazev) DO UPDATE SET vynechan = 1");
    for (const std::string& cesta : cesty) {
        vynechej.s(fs::path(cesta).filename().string()).proved();
    }
    transakce.potvrd();
}

}  // namespace vorlenta
