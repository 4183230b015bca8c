#include "simulator.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <utility>

#include "ctenisouboru.h"
#include "demonastaveni.h"
#include "pseudoterminal.h"
#include "scenarpruchodu.h"
#include "seriovezarizeni.h"
#include "simulovanaauta.h"
#include "souborovyvystup.h"
#include "vysilac.h"

namespace vorlenta::simulator {
namespace {

volatile std::sig_atomic_t konec = 0;

// A script of a whole day of racing stays far below this.
constexpr std::size_t NEJVETSI_SCENAR = 256 * 1024 * 1024;

void priSignalu(int) {
    konec = 1;
}

// Ends the run cleanly on Ctrl+C, TERM and a closed terminal, so that the link is removed.
void zachytSignaly() {
    struct sigaction akce {};
    akce.sa_handler = priSignalu;
    sigemptyset(&akce.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &akce, nullptr);
    }
}

int chyba(const std::string& text) {
    std::cerr << "vorlenta-simulator: " << text << '\n';
    return KOD_CHYBA;
}

std::string absolutni(const std::string& cesta) {
    std::error_code chybaCesty;
    const auto vysledek = std::filesystem::absolute(cesta, chybaCesty);
    return chybaCesty ? cesta : vysledek.lexically_normal().string();
}

// One line per crossing sent: when the car crossed (ms of the unit's first clock), channel,
// the time its record reports, tank and status digit. Written at once, so that a run that is
// stopped leaves every crossing sent so far. Before the first crossing, a comment says where
// the unit's first clock had its 0 on the system's monotonic clock (ms), so that a program on
// the same machine can tell how long after the crossing it showed it.
void zapisujPrujezdy(ProudZaznamu& proud, std::ofstream& soubor) {
    soubor << "# cas kanal cas_jednotky nadrz priznak\n" << std::flush;
    proud.sledujOdeslane([&soubor, zacatek = false](const OdeslanyPruchod& p) mutable {
        if (!std::exchange(zacatek, true)) {
            const std::chrono::duration<double, std::milli> ted =
                std::chrono::steady_clock::now().time_since_epoch();
            soubor << "# zacatek_ms " << std::fixed << std::setprecision(3)
                   << ted.count() - static_cast<double>(p.odeslano) << '\n';
        }
        soubor << radekPrujezdu(p) << std::flush;
    });
}

}  // namespace

int Simulator::spust() {
    std::signal(SIGPIPE, SIG_IGN);  // a closed pipe becomes EPIPE, the end of a run
    if (!volby_.demoNastaveni.empty()) {
        return zapisNastaveni();
    }
    auto zdroj = vytvorZdroj();
    if (!zdroj) {
        return KOD_CHYBA;
    }
    ProudZaznamu proud(std::move(zdroj));
    std::ofstream prujezdy;
    if (!volby_.prujezdy.empty()) {
        prujezdy.open(volby_.prujezdy, std::ios::trunc);
        if (!prujezdy) {
            return chyba("Soubor průjezdů „" + volby_.prujezdy +
                         "“ nelze vytvořit: " + std::strerror(errno));
        }
        zapisujPrujezdy(proud, prujezdy);
    }
    const int kod = vysilejDoCile(proud);
    if (kod == KOD_V_PORADKU && prujezdy.is_open() && !prujezdy) {
        // A file that stopped taking lines (a full disk) would make a long test lie.
        return chyba("Do souboru průjezdů „" + volby_.prujezdy + "“ nelze zapisovat.");
    }
    return kod;
}

int Simulator::vysilejDoCile(ProudZaznamu& proud) const {
    switch (volby_.cil) {
        case Cil::Soubor:
            return doSouboru(proud);
        case Cil::Zarizeni:
            return doZarizeni(proud);
        case Cil::Pseudoterminal:
            break;
    }
    return naPseudoterminal(proud);
}

int Simulator::zapisNastaveni() const {
    const std::string port =
        volby_.cil == Cil::Pseudoterminal ? absolutni(volby_.cesta) : volby_.cesta;
    if (const ZapsanySoubor demo = zapisDemoNastaveni(volby_.demoNastaveni, port);
        !demo.zapsano()) {
        return chyba("Soubor nastavení „" + volby_.demoNastaveni + "“ nelze zapsat: " + demo.chyba);
    }
    return KOD_V_PORADKU;
}

std::unique_ptr<ZdrojPruchodu> Simulator::vytvorZdroj() const {
    if (volby_.scenar.empty()) {
        return std::make_unique<SimulovanaAuta>(volby_.auta, volby_.pocatekHodin);
    }
    const PrectenySoubor precteny = ctiSoubor(volby_.scenar, NEJVETSI_SCENAR);
    if (!precteny.chyba.empty()) {
        chyba("Scénář „" + volby_.scenar + "“ " + precteny.chyba + ".");
        return nullptr;
    }
    std::istringstream soubor(precteny.bajty);
    auto nacteno = ScenarPruchodu::nacti(soubor);
    if (const auto* text = std::get_if<std::string>(&nacteno)) {
        chyba("Chyba ve scénáři „" + volby_.scenar + "“, " + *text);
        return nullptr;
    }
    return std::make_unique<ScenarPruchodu>(std::get<std::vector<Pruchod>>(std::move(nacteno)));
}

int Simulator::doSouboru(ProudZaznamu& proud) const {
    SouborovyVystup vystup;
    if (volby_.cesta != "-" && !vystup.otevri(volby_.cesta)) {
        return chyba("Soubor „" + volby_.cesta + "“ nelze vytvořit: " + std::strerror(errno));
    }
    return vysilej(proud, vystup, false);
}

int Simulator::naPseudoterminal(ProudZaznamu& proud) const {
    PseudoTerminal terminal;
    if (auto text = terminal.otevri()) {
        return chyba(*text);
    }
    zachytSignaly();
    std::string popis = terminal.cesta();
    if (!volby_.cesta.empty()) {
        if (auto text = terminal.propoj(volby_.cesta)) {
            return chyba(*text);
        }
        popis += " (odkaz " + absolutni(volby_.cesta) + ")";
    }
    std::cout << "Simulátor jednotky dráhy vysílá na " << popis
              << ", 57 600 Bd 8N1. Ukončíte ho klávesami Ctrl+C." << std::endl;
    return vysilej(proud, terminal, true);
}

int Simulator::doZarizeni(ProudZaznamu& proud) const {
    SerioveZarizeni zarizeni;
    if (auto text = zarizeni.otevri(volby_.cesta)) {
        return chyba(*text);
    }
    zachytSignaly();
    std::cout << "Simulátor jednotky dráhy vysílá do zařízení " << volby_.cesta
              << ", 57 600 Bd 8N1. Ukončíte ho klávesami Ctrl+C." << std::endl;
    return vysilej(proud, zarizeni, true);
}

int Simulator::vysilej(ProudZaznamu& proud, Vystup& vystup, bool casovat) const {
    RezimVysilani rezim{casovat, std::nullopt, volby_.pocatekHodin, seradPoruchy(volby_.poruchy),
                        volby_.auta.semeno};
    if (casovat) {
        rezim.hlaseni = [](const std::string& text) { std::cout << text << std::endl; };
    }
    const auto sekund = volby_.delkaSekund.value_or(casovat ? 0.0 : VYCHOZI_DELKA_SOUBORU);
    if (sekund > 0.0) {
        rezim.delka = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::duration<double>(sekund));
    }
    Vysilac vysilac(proud, vystup, rezim);
    if (vysilac.vysilej(konec) == VysledekZapisu::Chyba) {
        return chyba(vysilac.chyba().empty()
                         ? std::string("Zápis se nezdařil: ") + std::strerror(errno)
                         : vysilac.chyba());
    }
    return KOD_V_PORADKU;
}

}  // namespace vorlenta::simulator
