/*
 * Brings racers from a CSV text or from the settings into the roster. Both sources are first made
 * into plain racers; importujZavodniky then adds the unknown names and fills in the known ones.
 * The list of columns tells it which fields the source speaks of. A racer the roster refuses
 * becomes a message and the rest go on, with the messages from reading placed before those from
 * saving.
 */
#include "importsoupisky.h"

#include <algorithm>

#include "bitmapaloga.h"
#include "chybasoupisky.h"
#include "csvsoupisky.h"
#include "ctenisouboru.h"
#include "nastaveni.h"
#include "soupiska.h"
#include "stavzavodu.h"

namespace vorlenta {

namespace {

bool obsahuje(const std::vector<std::string>& sloupce, std::string_view sloupec) {
    return std::find(sloupce.begin(), sloupce.end(), sloupec) != sloupce.end();
}

// The fields of the columns given, where the import has a value, over those of the racer.
bool dopln(ZavodnikKlubu& cil, const ZavodnikKlubu& zdroj,
           const std::vector<std::string>& sloupce) {
    // The copy is compared with the result at the end, so importing the same values again reports
    // no change and leads to no save.
    const ZavodnikKlubu puvodni = cil;
    const auto pole = [&](const char* sloupec, std::string ZavodnikKlubu::*clen) {
        // An empty value means nothing was given, so an import can't clear a field the roster has.
        if (obsahuje(sloupce, sloupec) && !(zdroj.*clen).empty()) {
            cil.*clen = zdroj.*clen;
        }
    };
    pole("zkratka", &ZavodnikKlubu::zkratka);
    pole("vyslovnost", &ZavodnikKlubu::vyslovnost);
    pole("tym", &ZavodnikKlubu::tym);
    pole("barva", &ZavodnikKlubu::barva);
    pole("poznamka", &ZavodnikKlubu::poznamka);
    if (obsahuje(sloupce, "rod") && zdroj.rod != RodZavodnika::neuveden) {
        cil.rod = zdroj.rod;
    }
    // A yes or no has no empty state, so here the presence of the column alone decides.
    if (obsahuje(sloupce, "aktivni")) {
        cil.aktivni = zdroj.aktivni;
    }
    // The logo depends on no column. Rows of a CSV file carry none, so this matters for racers
    // from the settings.
    if (cil.logo.empty() && !zdroj.logo.empty()) {
        cil.logo = zdroj.logo;
    }
    return !(cil == puvodni);
}

}  // namespace

VysledekImportu importujZavodniky(Soupiska& soupiska, const std::vector<ZavodnikKlubu>& zavodnici,
                                  const std::vector<std::string>& sloupce) {
    VysledekImportu vysledek;
    for (const ZavodnikKlubu& novy : zavodnici) {
        try {
            // The racer found comes with logo, photo and cars. They have to be there, because uloz
            // writes all of them back.
            if (std::optional<ZavodnikKlubu> znamy = soupiska.podleJmena(novy.jmeno)) {
                if (dopln(*znamy, novy, sloupce)) {
                    soupiska.uloz(*znamy);
                    ++vysledek.doplneno;
                }
            } else {
                soupiska.pridej(novy);
                ++vysledek.pridano;
            }
        } catch (const ChybaSoupisky& chyba) {
            // Only a refusal by the roster is caught. Any other exception ends the import, and
            // racers saved before it stay, as each has its own transaction.
            vysledek.chyby.push_back(novy.jmeno + ": " + chyba.what());
        }
    }
    return vysledek;
}

VysledekImportu importujCsv(Soupiska& soupiska, std::string_view bajty) {
    const RadkyCsv radky = zavodniciZCsv(bajty);
    VysledekImportu vysledek = importujZavodniky(soupiska, radky.zavodnici, radky.sloupce);
    vysledek.chyby.insert(vysledek.chyby.begin(), radky.chyby.begin(), radky.chyby.end());
    return vysledek;
}

std::string logoZeSouboru(const std::string& cesta, std::string& chyba) {
    const PrectenySoubor soubor = ctiSoubor(cesta, 1 << 20);
    if (!soubor.chyba.empty()) {
        chyba = "logo " + cesta + " " + soubor.chyba;
        return {};
    }
    // The size is read first so that a file that is no BMP and a BMP that is too large get
    // different messages.
    const auto rozmery = rozmeryBmp(soubor.bajty);
    if (!rozmery) {
        chyba = "logo " + cesta + " není obrázek BMP";
        return {};
    }
    if (!jePlatneLogo(soubor.bajty)) {
        chyba = "logo " + cesta + " má " + std::to_string(rozmery->sirka) + "x" +
                std::to_string(rozmery->vyska) + " bodů, více než 150x100";
        return {};
    }
    return soubor.bajty;
}

VysledekImportu importujNastaveni(Soupiska& soupiska, const Nastaveni& nastaveni,
                                  const NacitacLoga& nactiLogo) {
    std::vector<ZavodnikKlubu> zavodnici;
    std::vector<std::string> chyby;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (nastaveni.jmeno(r).find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        ZavodnikKlubu z{.jmeno = nastaveni.jmeno(r)};
        if (!nastaveni.logo(r).empty()) {
            std::string chyba;
            // A logo that fails to load leaves this field empty and adds a message; the racer is
            // still imported.
            z.logo = nactiLogo(nastaveni.logo(r), chyba);
            if (!chyba.empty()) {
                chyby.push_back(z.jmeno + ": " + chyba);
            }
        }
        zavodnici.push_back(std::move(z));
    }
    // With no columns listed, a known racer keeps all text fields and can gain only a missing
    // logo.
    VysledekImportu vysledek = importujZavodniky(soupiska, zavodnici, {});
    vysledek.chyby.insert(vysledek.chyby.begin(), chyby.begin(), chyby.end());
    return vysledek;
}

}  // namespace vorlenta
