/*
 * Rebuilds the list of heats run in an evening by replaying its race logs, and compares two such
 * lists. Each log is replayed on its own and adds its ended heats and the voidings they name to
 * collections shared by all logs. Voided heats are removed only after the last log, because a
 * later log may void a heat of an earlier one.
 */
#include "prepocetvecera.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "prehravanizaznamu.h"
#include "sberrozjizdky.h"

namespace vorlenta {

namespace {

using KlicZavodu = std::pair<std::string, std::int32_t>;

// The heats of the evening in one log; the voided ones it names into `zrusene`.
std::string prehrajLog(const std::string& cesta, const Vecer& soubor,
                       std::vector<OdjetaRozjizdka>& odjete, std::set<KlicZavodu>& zrusene) {
    // Returns the error text, empty on success. Heats gathered before a replay error stay in
    // `odjete`.
    std::ifstream vstup(cesta, std::ios::binary);
    if (!vstup) {
        return "Záznam závodu " + cesta + " nelze otevřít.";
    }
    // Heats are known by file name and race number, so the folder a log lies in plays no part in
    // matching the voided ones.
    const std::string nazev = std::filesystem::path(cesta).filename().string();
    PrehravacZaznamu prehravac;
    SberRozjizdky sber;
    SledovaniPrehravani sledovani;
    sledovani.snimek = [&](const SnimekZavodu& snimek, const Udalost&, const PrehravacZaznamu&) {
        std::optional<KonecRozjizdky> konec = sber.snimek(snimek);
        // Skips snapshots that end no heat and heats of another evening. A round below 1 must go
        // as well, since taking 1 off it below would wrap to a huge unsigned index.
        if (!konec || konec->rozjizdka.klic != soubor.klic || konec->rozjizdka.runda < 1) {
            return;
        }
        for (const ZrusenaRozjizdka& z : konec->rozjizdka.zrusene) {
            zrusene.insert({z.zaznam, z.cisloZavodu});
        }
        odjete.push_back({.runda = static_cast<std::size_t>(konec->rozjizdka.runda - 1),
                          .zaznam = nazev,
                          .cisloZavodu = konec->cisloZavodu,
                          .vysledek = std::move(konec->vysledek)});
    };
    const KonecPrehravani konec = prehrajZaznam(vstup, prehravac, sledovani);
    return konec.chyba ? konec.chyba->zprava : std::string();
}

bool stejnyJezdec(const VysledekJezdce& a, const VysledekJezdce& b) {
    return a.ucastnik == b.ucastnik && a.kanal == b.kanal && a.poradi == b.poradi &&
           a.diskvalifikovan == b.diskvalifikovan && a.kola == b.kola &&
           a.soucetCasu == b.soucetCasu && a.nejlepsiKolo == b.nejlepsiKolo &&
           a.druheKolo == b.druheKolo;
}

}  // namespace

PrepocetVecera prepocitejVecer(const Vecer& soubor, const std::vector<std::string>& zaznamy) {
    PrepocetVecera prepocet{.vecer = soubor};
    std::vector<std::string> poradi = zaznamy;
    // Sorted by file name, not by the whole path, so logs from several folders still fall into one
    // sequence.
    std::sort(poradi.begin(), poradi.end(), [](const std::string& a, const std::string& b) {
        return std::filesystem::path(a).filename() < std::filesystem::path(b).filename();
    });
    std::vector<OdjetaRozjizdka> odjete;
    std::set<KlicZavodu> zrusene;
    // The voidings in the file come first; the logs add theirs to the same set, where duplicates
    // do no harm.
    for (const ZrusenaVeVeceru& z : soubor.zrusene) {
        zrusene.insert({z.zaznam, z.cisloZavodu});
    }
    for (const std::string& cesta : poradi) {
        const std::string chyba = prehrajLog(cesta, soubor, odjete, zrusene);
        // Only the first error is kept, and the remaining logs are still replayed.
        if (!chyba.empty() && prepocet.chyba.empty()) {
            prepocet.chyba = chyba;
        }
    }
    // Also drops heats of a round that the program does not have: with 3 rounds the indexes 0 to 2
    // stay.
    std::erase_if(odjete, [&](const OdjetaRozjizdka& o) {
        return o.runda >= soubor.rundy.size() || zrusene.contains({o.zaznam, o.cisloZavodu});
    });
    prepocet.vecer.odjete = std::move(odjete);
    return prepocet;
}

// The order of heats and of racers within them matters. The log name and race number are not
// compared, so equal results from different logs count as the same.
bool stejneOdjete(const Vecer& a, const Vecer& b) {
    if (a.odjete.size() != b.odjete.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.odjete.size(); ++i) {
        const OdjetaRozjizdka& x = a.odjete[i];
        const OdjetaRozjizdka& y = b.odjete[i];
        if (x.runda != y.runda || x.vysledek.finale != y.vysledek.finale ||
            x.vysledek.jezdci.size() != y.vysledek.jezdci.size()) {
            return false;
        }
        for (std::size_t j = 0; j < x.vysledek.jezdci.size(); ++j) {
            if (!stejnyJezdec(x.vysledek.jezdci[j], y.vysledek.jezdci[j])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace vorlenta
