/*
 * Writes the whole results site into a folder from the history database, the evenings and ready
 * championship pages. zapisWeb creates the folder and sends each file through one Zapis, which
 * counts those written and goes quiet after the first failure. The order runs from the style sheet
 * through races, racers, evenings and championships to the index, which comes last because the
 * loops before it gather its links.
 */
#include "zapiswebu.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "databaze.h"
#include "prikaz.h"
#include "protokolyzhistorie.h"
#include "stylwebu.h"
#include "webvecera.h"
#include "zapissouboru.h"

namespace vorlenta {

namespace {

// Every race of the list (of one racer when given), a page of the history at a time.
std::vector<PolozkaSeznamu> vsechnyZavody(Databaze& databaze,
                                          std::optional<std::int64_t> zavodnik) {
    std::vector<PolozkaSeznamu> zavody;
    DotazSeznamu dotaz{zavodnik, std::nullopt, 200};
    for (;;) {
        const std::vector<PolozkaSeznamu> stranka = seznamZavodu(databaze, dotaz);
        zavody.insert(zavody.end(), stranka.begin(), stranka.end());
        // A page short of 200 is the last one. With exactly 400 races a third query returns none
        // and ends the loop, so back() below never meets an empty page.
        if (stranka.size() < static_cast<std::size_t>(dotaz.pocet)) {
            return zavody;
        }
        // The next page continues after the last race's start and id; the id tells apart races
        // that start at the same time.
        dotaz.po = std::make_pair(stranka.back().zacatek, stranka.back().id);
    }
}

ZavodRozjizdky zavodyHistorie(Databaze& databaze) {
    // The lambda keeps a reference, so the database must outlive the function returned.
    return [&databaze](const std::string& zaznam, std::int32_t cislo) {
        Prikaz dotaz =
            databaze.prikaz("SELECT id FROM zavody WHERE zaznam = ? AND cislo_zavodu = ?");
        dotaz.s(zaznam, cislo);
        return dotaz.radek() ? std::optional(dotaz.cislo(0)) : std::nullopt;
    };
}

class Zapis {
  public:
    explicit Zapis(std::string slozka) : slozka_(std::move(slozka)) {}

    void operator()(const std::string& soubor, const std::string& obsah) {
        // After the first error nothing more is written, and that first message is the one
        // reported.
        if (!vysledek.chyba.empty()) {
            return;
        }
        const ZapsanySoubor z = zapisSoubor(slozka_ + "/" + soubor, obsah);
        if (z.zapsano()) {
            // The style sheet and the index are counted too.
            ++vysledek.stranek;
        } else {
            vysledek.chyba = "Soubor " + slozka_ + "/" + soubor + " nelze zapsat: " + z.chyba;
        }
    }

    ZapsanyWeb vysledek;

  private:
    std::string slozka_;
};

}  // namespace

ZapsanyWeb zapisWeb(Databaze& databaze, const std::string& slozka, const std::string& klub,
                    const std::vector<Vecer>& vecery,
                    const std::vector<std::pair<OdkazWebu, std::string>>& serialy) {
    std::error_code chyba;
    std::filesystem::create_directories(slozka, chyba);
    // A folder that already exists is not an error.
    if (chyba) {
        return {0, "Složku " + slozka + " nelze vytvořit: " + chyba.message()};
    }
    Zapis zapis(slozka);
    zapis(SOUBOR_STYLU_WEBU, STYL_WEBU);
    const std::vector<PolozkaSeznamu> zavody = vsechnyZavody(databaze, std::nullopt);
    for (const PolozkaSeznamu& z : zavody) {
        if (const std::optional<DetailZavodu> detail = detailZavodu(databaze, z.id)) {
            zapis(souborZavodu(z.id),
                  htmlZavodu(*detail, rekordDrahy(databaze, detail->zavod.delkaDrahy), klub));
        }
    }
    const std::vector<ZavodnikHistorie> zavodnici = zavodniciHistorie(databaze);
    for (const ZavodnikHistorie& z : zavodnici) {
        zapis(souborZavodnika(z.id),
              htmlZavodnika(strankaZavodnika(databaze, z.id), rekordyZavodnika(databaze, z.id),
                            vsechnyZavody(databaze, z.id), klub));
    }
    std::vector<OdkazWebu> odkazyVeceru;
    std::vector<OdkazWebu> odkazySerialu;
    const std::map<std::int64_t, std::string> jmena = jmenaSoupisky(databaze);
    std::set<std::string> zaklady;
    for (const Vecer& v : vecery) {
        // Two copies of one evening's file would share their pages' names.
        std::string zaklad = zakladVecera(v);
        // insert fails for a base already taken, so a second copy gets "-2" and a third "-3". The
        // suffix is added to the plain base each time and does not pile up.
        for (int i = 2; !zaklady.insert(zaklad).second; ++i) {
            zaklad = zakladVecera(v) + "-" + std::to_string(i);
        }
        const WebVecera web = webVecera(v, zaklad, jmena, zavodyHistorie(databaze), klub);
        for (const StrankaWebu& s : web.stranky) {
            zapis(s.soubor, s.obsah);
        }
        odkazyVeceru.push_back(web.odkaz);
    }
    for (const auto& [odkaz, obsah] : serialy) {
        zapis(odkaz.soubor, obsah);
        odkazySerialu.push_back(odkaz);
    }
    zapis("index.html", htmlIndexu(odkazyVeceru, odkazySerialu, zavody, zavodnici, klub));
    return zapis.vysledek;
}

}  // namespace vorlenta
