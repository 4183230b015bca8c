/*
 * Turns the player's command line into a VolbyPrehravace and holds the Czech usage text. One pass
 * over the arguments fills the struct and stops at the first mistake it meets; the rules on which
 * options go together are checked only after the pass, because logs and options may come in any
 * order. Each failure returns no value and leaves a Czech sentence in chyba.
 */
#include "volbyprehravace.h"

namespace vorlenta {

// Nothing ties this text to ctiVolby: a new option needs a branch there, a line here and, if it
// cannot go with --do-historie, a place in that check too.
const char* const NAPOVEDA_PREHRAVACE =
    "Použití: vorlenta-prehravac ZÁZNAM [--csv SOUBOR] [--udalosti] [--kroky] [--kola]\n"
    "                            [--porovnej PRŮJEZDY]\n"
    "        vorlenta-prehravac ZÁZNAM... --do-historie HISTORIE\n"
    "\n"
    "Přehraje záznam závodu a vypíše konečnou tabulku výsledků: 8 řádků, jeden na závodníka,\n"
    "10 buněk oddělených tabulátorem, v UTF-8.\n"
    "\n"
    "  --csv SOUBOR  zapíše soubor výsledků (CSV ve Windows-1250) pro konečný stav,\n"
    "                i když závod ještě neskončil\n"
    "  --udalosti    nejprve vypíše v pořadí všechny zvuky, zprávy a otázky závodu\n"
    "                (zvuk CESTA, zprava TITULEK: TEXT, otazka TITULEK: TEXT)\n"
    "  --kroky       po každém řádku záznamu, který změnil tabulku, vypíše \"# N\"\n"
    "                (číslo řádku) a tabulku\n"
    "  --kola        místo tabulky vypíše každé započtené kolo v pořadí, v jakém je závod\n"
    "                započetl, jeden řádek na kolo s poli oddělenými tabulátorem: kanál,\n"
    "                jméno závodníka, číslo kola, čas kola v ms, km/h jako na tabuli\n"
    "                (\"...\" u kola, jehož čas není znám); oprava kol ředitelem závodu má\n"
    "                řádek: kanál, jméno, počet kol po opravě, \"oprava\", +1 nebo -1\n"
    "  --porovnej PRŮJEZDY\n"
    "                porovná započtená kola s průjezdy, které simulátor zapsal volbou\n"
    "                --prujezdy: za tabulkou vypíše po kanálech a nakonec celkem kola\n"
    "                odeslaná, započtená, ztracená a navíc; návratový kód 3, když se liší\n"
    "  --do-historie HISTORIE\n"
    "                přidá závody daných záznamů do historie závodů (soubor SQLite,\n"
    "                vytvoří se, když chybí); závod, který už v historii celý je,\n"
    "                nepřidá podruhé; jiné volby s ní spojit nelze\n"
    "  -h, --help    vypíše tuto nápovědu\n";

// chyba is written only on failure; on success it keeps whatever the caller had in it. Plain
// switches such as --kroky may be repeated without effect, while the options that take a file may
// be given once.
std::optional<VolbyPrehravace> ctiVolby(const std::vector<std::string>& argumenty,
                                        std::string& chyba) {
    VolbyPrehravace volby;
    // Set by the first argument that is not an option; from then on volby.zaznam stays fixed and
    // later names go only to zaznamy.
    bool maZaznam = false;
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        const std::string& argument = argumenty[i];
        if (argument == "-h" || argument == "--help") {
            // Help does not end the pass, so "--help --xyz" still fails on the unknown option.
            volby.napoveda = true;
        } else if (argument == "--udalosti") {
            volby.udalosti = true;
        } else if (argument == "--kroky") {
            volby.kroky = true;
        } else if (argument == "--kola") {
            volby.kola = true;
        } else if (argument == "--csv") {
            // Both mistakes are caught here and the message is chosen afterwards: a repeated
            // option is named as such even when it is also the last argument.
            if (volby.csv || i + 1 == argumenty.size()) {
                chyba = volby.csv ? "Volba --csv je uvedena dvakrát."
                                  : "Za volbou --csv chybí jméno souboru výsledků.";
                return std::nullopt;
            }
            // The increment consumes the file name, so the loop does not take it for a log. The
            // next argument is taken whatever it looks like: "--csv --kola" sets the results file
            // to "--kola" and leaves kola false.
            volby.csv = argumenty[++i];
        } else if (argument == "--porovnej") {
            if (volby.porovnej || i + 1 == argumenty.size()) {
                chyba = volby.porovnej ? "Volba --porovnej je uvedena dvakrát."
                                       : "Za volbou --porovnej chybí jméno souboru průjezdů.";
                return std::nullopt;
            }
            volby.porovnej = argumenty[++i];
        } else if (argument == "--do-historie") {
            if (volby.doHistorie || i + 1 == argumenty.size()) {
                chyba = volby.doHistorie ? "Volba --do-historie je uvedena dvakrát."
                                         : "Za volbou --do-historie chybí soubor historie.";
                return std::nullopt;
            }
            volby.doHistorie = argumenty[++i];
        } else if (argument.size() > 1 && argument[0] == '-') {
            // A lone "-" is too short for this branch and counts as the name of a log.
            chyba = "Neznámá volba " + argument + ".";
            return std::nullopt;
        } else {
            if (!maZaznam) {
                volby.zaznam = argument;
            }
            volby.zaznamy.push_back(argument);
            maZaznam = true;
        }
    }
    // With "a b" the message names b, the first log too many. This can be judged only now, since
    // --do-historie may stand after the logs.
    if (volby.zaznamy.size() > 1 && !volby.doHistorie) {
        chyba = "Přehrát lze jen jeden záznam, navíc je uvedeno " + volby.zaznamy[1] + ".";
        return std::nullopt;
    }
    if (volby.doHistorie &&
        (volby.csv || volby.udalosti || volby.kroky || volby.kola || volby.porovnej)) {
        chyba = "Volbu --do-historie nelze spojit s jinými volbami.";
        return std::nullopt;
    }
    // Help alone needs no log, but the checks above hold for it too: "--help a b" is still
    // refused.
    if (!maZaznam && !volby.napoveda) {
        chyba = "Chybí záznam závodu, který se má přehrát.";
        return std::nullopt;
    }
    return volby;
}

}  // namespace vorlenta
