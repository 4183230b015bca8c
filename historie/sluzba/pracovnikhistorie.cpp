/*
 * Does the history's database work on behalf of the service and answers with signals. otevri()
 * opens the file at the first need, and zacniZaznam() then creates the writer on which zapis() and
 * uzavri() depend; without it they do nothing. Record lookups and rebuilds use the database
 * directly. A failure handed to selhani() drops the writer and the database and sets vypnuto_,
 * after which the remaining calls return early.
 */
#include "pracovnikhistorie.h"

#include <filesystem>
#include <fstream>

#include "chybahistorie.h"
#include "ctenizaznamu.h"
#include "dotazyhistorie.h"
#include "obnovahistorie.h"
#include "souborhistorie.h"
#include "transakce.h"

namespace vorlenta {

namespace {

QString nativni(const std::string& cesta) {
    return QString::fromStdString(std::filesystem::path(cesta).make_preferred().string());
}

// The program's clock on the log's first line, which the log has written before the race
// feed gives out the start it belongs to.
std::int64_t casPrvnihoRadku(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    CteckaZaznamu ctecka(soubor);
    const auto prvni = ctecka.dalsi();
    // A log without a first line gives time 0.
    return prvni ? prvni->t : 0;
}

}  // namespace

PracovnikHistorie::PracovnikHistorie(std::string soubor) : soubor_(std::move(soubor)) {}

PracovnikHistorie::~PracovnikHistorie() = default;

// True when databaze_ may be used. After a failure vypnuto_ keeps it false for the rest of the
// run, so the file is not tried again and the user is not told again.
bool PracovnikHistorie::otevri() {
    if (vypnuto_ || databaze_) {
        return !vypnuto_;
    }
    OtevrenaHistorie historie = otevriHistorii(soubor_);
    if (!historie.odlozena.empty()) {
        emit zprava(QStringLiteral("Soubor historie závodů \"%1\" je poškozený. Byl odložen jako "
                                   "\"%2\" a historie začíná v novém souboru; závody do ní lze "
                                   "doplnit z jejich záznamů.")
                        .arg(nativni(soubor_), nativni(historie.odlozena)));
    }
    // Checked apart from the notice above, since both can happen: the damaged file was moved aside
    // and the new one could not be opened either.
    if (!historie.databaze) {
        selhani(ChybaHistorie(historie.kod, {}));
        return false;
    }
    databaze_ = std::move(historie.databaze);
    return true;
}

// Called from catch handlers, when a Transakce of the try block is already destroyed, so the
// database can be closed here. The writer goes first because it was built on *databaze_.
void PracovnikHistorie::selhani(const ChybaHistorie& chyba) {
    vypnuto_ = true;
    zapisovac_.reset();
    databaze_.reset();
    emit zprava(QStringLiteral("Do historie závodů \"%1\" nelze zapisovat: %2. Závod běží dál a "
                               "zaznamenává se; chybějící závody lze do historie doplnit z "
                               "jejich záznamů při příštím spuštění programu.")
                    .arg(nativni(soubor_), QString::fromStdString(duvodChyby(chyba.kod()))));
}

void PracovnikHistorie::zacniZaznam(const std::string& cesta) {
    if (!otevri()) {
        return;
    }
    try {
        ZaznamHistorie zaznam;
        // Without a log path the writer still starts, with a default ZaznamHistorie.
        if (!cesta.empty()) {
            zaznam = zaznamHistorie(cesta, casPrvnihoRadku(cesta));
        }
        zapisovac_.emplace(*databaze_, std::move(zaznam), ZapisovacHistorie::Rezim::zive);
    } catch (const ChybaHistorie& chyba) {
        selhani(chyba);
    }
}

void PracovnikHistorie::zapis(const VstupHistorie& vstup) {
    // The writer is asked before a transaction is opened, so an input that changes nothing costs
    // no write.
    if (!zapisovac_ || !zapisovac_->zmeni(vstup)) {
        return;
    }
    try {
        Transakce transakce(*databaze_);
        zapisovac_->zapis(vstup);
        transakce.potvrd();
    } catch (const ChybaHistorie& chyba) {
        selhani(chyba);
    }
}

void PracovnikHistorie::uzavri() {
    if (!zapisovac_) {
        return;
    }
    try {
        Transakce transakce(*databaze_);
        zapisovac_->uzavri();
        transakce.potvrd();
    } catch (const ChybaHistorie&) {
        // The program is ending; the next start offers the log again.
    }
    // Inputs that come after this are ignored by zapis().
    zapisovac_.reset();
}

void PracovnikHistorie::najdiRekord(std::int32_t delkaDrahy) {
    if (!otevri()) {
        return;
    }
    try {
        const auto nejlepsi = rekordDrahy(*databaze_, delkaDrahy);
        // The length goes back with the answer so that the receiver can tell which track it
        // belongs to. A track without a record gives -1 and an empty name.
        emit rekord(delkaDrahy, nejlepsi ? nejlepsi->cas : -1,
                    nejlepsi ? QString::fromStdString(nejlepsi->jmeno) : QString());
    } catch (const ChybaHistorie& chyba) {
        selhani(chyba);
    }
}

void PracovnikHistorie::najdiChybejici(const std::string& slozka) {
    // Without a log in the folder the file is not even opened.
    std::error_code chybaSlozky;
    bool nejaky = false;
    // With the error code given, a folder that does not exist yields an empty range instead of an
    // exception, and the method ends below.
    for (const auto& polozka : std::filesystem::directory_iterator(slozka, chybaSlozky)) {
        nejaky = nejaky || polozka.path().extension() == ".jsonl";
    }
    if (!nejaky || !otevri()) {
        return;
    }
    try {
        QStringList cesty;
        for (const std::string& cesta : chybejiciZaznamy(*databaze_, slozka)) {
            cesty << QString::fromStdString(cesta);
        }
        if (!cesty.isEmpty()) {
            emit chybejici(cesty);
        }
    } catch (const ChybaHistorie& chyba) {
        selhani(chyba);
    }
}

void PracovnikHistorie::dopln(const std::vector<std::string>& cesty) {
    if (!otevri()) {
        return;
    }
    int pridano = 0;
    QStringList chyby;
    try {
        for (const std::string& cesta : cesty) {
            // Looked at between logs, so the log being added is finished before the rebuild stops.
            if (konci) {
                break;
            }
            const VysledekObnovy vysledek = pridejZaznam(*databaze_, cesta);
            pridano += vysledek.pridano;
            // An error in one log is collected and the next log still gets its turn: logs giving 2
            // races, an error and 1 race end as pridano 3 with one error. A ChybaHistorie instead
            // ends the whole rebuild, and doplneno is not emitted.
            if (!vysledek.chyba.empty()) {
                chyby << QString::fromStdString(vysledek.chyba);
            }
        }
    } catch (const ChybaHistorie& chyba) {
        selhani(chyba);
        return;
    }
    emit doplneno(pridano, chyby);
}

// The refusal is stored through the database, so this too needs the file open.
void PracovnikHistorie::vynechej(const std::vector<std::string>& cesty) {
    if (!otevri()) {
        return;
    }
    try {
        vynechejZaznamy(*databaze_, cesty);
    } catch (const ChybaHistorie& chyba) {
        selhani(chyba);
    }
}

}  // namespace vorlenta
