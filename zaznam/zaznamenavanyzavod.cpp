#include "zaznamenavanyzavod.h"

#include <utility>

#include "dekoder.h"
#include "nastaveni.h"
#include "provedeniudalosti.h"
#include "radekzaznamu.h"

namespace vorlenta {

// The engine is given host_, the recording wrapper, and not the caller's host, so that the answers
// to its questions can be logged. host_ must therefore stay declared before zavod_. The settings
// and the writer are held by reference and must outlive this object.
ZaznamenavanyZavod::ZaznamenavanyZavod(HostZavodu& host, const Nastaveni& nastaveni,
                                       ZapisovacZaznamu& zapisovac)
    : host_(host), nastaveni_(nastaveni), zavod_(host_, nastaveni), zapisovac_(zapisovac) {}

void ZaznamenavanyZavod::pocatecniRadky() {
    // The flag is left set, so the first settings event fills the rows once more, just as a replay
    // does.
    if (prvniNastaveni_) {
        zavod_.vyplnPocatecniRadky();
    }
}

void ZaznamenavanyZavod::nastaveni(std::int64_t t, const NastaveniZavodu& zavod, bool rychleCteni,
                                   std::optional<std::int32_t> cisloZavodu) {
    // The log is of this version, whose races count laps only after the start and have its
    // mends: so does the race.
    NastaveniZavodu zavodVerze = zavod;
    zavodVerze.podleVerze(VERZE_ZAZNAMU);
    proved({.druh = DruhUdalosti::nastaveni,
            .t = t,
            .ini = nastaveni_.SestavTextNastaveni(),
            .zavod = zavodVerze,
            .rychleCteni = rychleCteni,
            .cisloZavodu = cisloZavodu});
}

void ZaznamenavanyZavod::restart(std::int64_t t) {
    proved({.druh = DruhUdalosti::restart, .t = t});
}

void ZaznamenavanyZavod::cteni(std::int64_t t, std::string_view data) {
    proved({.druh = DruhUdalosti::cteni,
            .t = t,
            .data = std::string(data.substr(0, static_cast<std::size_t>(DELKA_CTENI)))});
}

void ZaznamenavanyZavod::start(std::int64_t t) {
    proved({.druh = DruhUdalosti::start, .t = t});
}

void ZaznamenavanyZavod::tabule(std::int64_t t) {
    proved({.druh = DruhUdalosti::tabule, .t = t});
}

void ZaznamenavanyZavod::ulityStart(std::int64_t t, std::int32_t kanal) {
    // The same range that ctiRadekZaznamu demands; a channel outside it would write a line that a
    // replay refuses.
    if (kanal >= 1 && kanal <= POCET_ZAVODNIKU) {
        proved({.druh = DruhUdalosti::ulityStart, .t = t, .kanal = kanal});
    }
}

void ZaznamenavanyZavod::akce(std::int64_t t, std::int32_t id, const std::string& kdo) {
    if (id >= PRVNI_AKCE && id <= POSLEDNI_AKCE) {
        proved({.druh = DruhUdalosti::akce, .t = t, .id = id, .kdo = textZaznamu(kdo)});
    }
}

void ZaznamenavanyZavod::hodiny(std::int64_t t) {
    proved({.druh = DruhUdalosti::hodiny, .t = t});
}

void ZaznamenavanyZavod::preruseni(std::int64_t t, const std::string& kdo) {
    proved({.druh = DruhUdalosti::preruseni, .t = t, .kdo = textZaznamu(kdo)});
}

void ZaznamenavanyZavod::pokracovani(std::int64_t t, const std::string& kdo) {
    proved({.druh = DruhUdalosti::pokracovani, .t = t, .kdo = textZaznamu(kdo)});
}

void ZaznamenavanyZavod::opravaKola(std::int64_t t, std::int32_t kanal, std::int32_t pocet,
                                    const std::string& kdo) {
    if (kanal >= 1 && kanal <= POCET_ZAVODNIKU && (pocet == 1 || pocet == -1)) {
        proved({.druh = DruhUdalosti::opravaKola,
                .t = t,
                .kanal = kanal,
                .pocet = pocet,
                .kdo = textZaznamu(kdo)});
    }
}

void ZaznamenavanyZavod::penalizace(std::int64_t t, const Penalizace& penalizace,
                                    const std::string& kdo) {
    Penalizace zapsana = penalizace;
    zapsana.duvod = textZaznamu(penalizace.duvod);
    proved(
        {.druh = DruhUdalosti::penalizace, .t = t, .penalizace = zapsana, .kdo = textZaznamu(kdo)});
}

void ZaznamenavanyZavod::zruseniPenalizace(std::int64_t t, std::int32_t cislo,
                                           const std::string& kdo) {
    proved(
        {.druh = DruhUdalosti::zruseniPenalizace, .t = t, .cislo = cislo, .kdo = textZaznamu(kdo)});
}

void ZaznamenavanyZavod::konec(std::int64_t t) {
    zapisovac_.zapis({.druh = DruhUdalosti::konec, .t = t});
    zapisovac_.naDisk();
}

void ZaznamenavanyZavod::proved(Udalost udalost) {
    fronta_.predej(std::move(udalost), [this](const Udalost& dalsi) { provedJednu(dalsi); });
}

// The input is in the log before the engine takes it, so that even one that brings the engine
// down is there to replay. The answer to the question of a short poll follows on a line of its
// own once the user gave it. A finish and the end of a race are on the disk itself at once: a
// power cut right after them loses neither.
void ZaznamenavanyZavod::provedJednu(const Udalost& udalost) {
    host_.vezmiOdpoved();
    host_.vezmiCil();
    zapisovac_.zapis(udalost);
    provedUdalost(zavod_, udalost, prvniNastaveni_);
    if (udalost.druh == DruhUdalosti::cteni) {
        if (const auto odpoved = host_.vezmiOdpoved()) {
            zapisovac_.zapis({.druh = DruhUdalosti::odpoved, .t = udalost.t, .odpoved = odpoved});
        }
    }
    if (host_.vezmiCil()) {
        zapisovac_.naDisk();
    }
}

}  // namespace vorlenta
