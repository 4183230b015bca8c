/*
 * Builds the demo settings in memory, factory values first so that the names and the port set
 * after them stay, and returns the outcome of writing their text to the file.
 */
#include "demonastaveni.h"

#include "nastaveni.h"

namespace vorlenta::simulator {

ZapsanySoubor zapisDemoNastaveni(const std::string& soubor, const std::string& port) {
    Nastaveni nastaveni;
    nastaveni.nastavTovarni();
    for (std::size_t radek = 0; radek < DEMO_ZAVODNICI.size(); ++radek) {
        nastaveni[indexJmena(static_cast<int>(radek))] = DEMO_ZAVODNICI[radek];
    }
    nastaveni[KOMUNIKACNI_PORT] = port;
    return zapisTextovySoubor(soubor, nastaveni.SestavTextNastaveni());
}

}  // namespace vorlenta::simulator
