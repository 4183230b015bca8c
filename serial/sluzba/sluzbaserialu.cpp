/*
 * Runs the queries and changes of the championships through proved(), which opens the file when
 * needed and turns a refusal or a file failure into a text in chyba. Changes are announced by
 * zmeneno() on two paths: uloz and smaz emit it themselves, while over() finds the commits of
 * other connections by comparing data_version with verzeDat_. The definitions and the default
 * source of results are built over the one open database, so they are set up after it and let go
 * before it.
 */
#include "sluzbaserialu.h"

#include "chybahistorie.h"
#include "chybaserialu.h"
#include "databaze.h"
#include "serialyklubu.h"
#include "souborhistorie.h"
#include "vysledkyzhistorie.h"

namespace vorlenta {

SluzbaSerialu::SluzbaSerialu(QString soubor, int sledovaniMs, QObject* rodic)
    : QObject(rodic), soubor_(std::move(soubor)) {
    if (sledovaniMs > 0) {
        sledovani_.setInterval(sledovaniMs);
        connect(&sledovani_, &QTimer::timeout, this, &SluzbaSerialu::over);
        sledovani_.start();
    }
}

// Defaulted here because the unique_ptr members need the complete types, which the header only
// declares.
SluzbaSerialu::~SluzbaSerialu() = default;

void SluzbaSerialu::nastavZdroj(std::unique_ptr<ZdrojVysledkuKol> zdroj) {
    zdroj_ = std::move(zdroj);
    emit zmeneno();
}

bool SluzbaSerialu::otevri(QString& chyba) {
    if (databaze_) {
        return true;
    }
    OtevrenaHistorie historie = otevriHistorii(soubor_.toStdString());
    // databaze_ stays null on a failure, so the next call tries to open the file again.
    if (!historie.databaze) {
        chyba = QString::fromStdString(duvodChyby(historie.kod));
        return false;
    }
    databaze_ = std::move(historie.databaze);
    serialy_ = std::make_unique<SerialyKlubu>(*databaze_);
    // A source given by nastavZdroj before the first opening is kept.
    if (!zdroj_) {
        zdroj_ = std::make_unique<VysledkyZavoduHistorie>(*databaze_);
    }
    // The starting point for over(): only commits made after this reading count as changes.
    verzeDat_ = databaze_->hodnota("PRAGMA data_version");
    return true;
}

void SluzbaSerialu::zavri() {
    serialy_.reset();
    zdroj_.reset();
    databaze_.reset();
}

// The action on the open file; a refusal or a failure of the file as the reason. A damaged
// file is let go, so that the next call opens what the history made of it.
template <typename Akce>
auto SluzbaSerialu::proved(QString& chyba, Akce akce) -> std::optional<decltype(akce())> {
    // Past this point databaze_, serialy_ and zdroj_ are set, so an action may dereference them;
    // that is why callers do so only inside their lambdas.
    if (!otevri(chyba)) {
        return std::nullopt;
    }
    try {
        return akce();
    } catch (const ChybaSerialu& odmitnuti) {
        chyba = QString::fromStdString(odmitnuti.what());
    } catch (const ChybaHistorie& selhani) {
        chyba = QString::fromStdString(duvodChyby(selhani.kod()));
        if (selhani.poskozeny()) {
            zavri();
        }
    }
    return std::nullopt;
}

std::optional<std::vector<DefiniceSerialu>> SluzbaSerialu::serialy(QString& chyba) {
    return proved(chyba, [&] { return serialy_->seznam(); });
}

std::optional<DefiniceSerialu> SluzbaSerialu::serial(std::int64_t id, QString& chyba) {
    auto nalezeny = proved(chyba, [&] { return serialy_->nacti(id); });
    // Two levels of optional: the outer one is empty when the call failed and chyba is already
    // set, the inner one when no such championship exists, which needs its own reason.
    if (nalezeny && !*nalezeny) {
        chyba = QStringLiteral("Seriál už v databázi klubu není");
        return std::nullopt;
    }
    return nalezeny ? *nalezeny : std::nullopt;
}

std::optional<StavSerialu> SluzbaSerialu::stav(const DefiniceSerialu& definice, QString& chyba) {
    return proved(chyba, [&] { return spoctiSerial(*databaze_, definice, *zdroj_); });
}

std::optional<std::int64_t> SluzbaSerialu::uloz(const DefiniceSerialu& definice, QString& chyba) {
    auto id = proved(chyba, [&] { return serialy_->uloz(definice); });
    if (id) {
        // data_version does not move for this connection's own commits, so over() would never
        // report this change.
        emit zmeneno();
    }
    return id;
}

bool SluzbaSerialu::smaz(std::int64_t id, QString& chyba) {
    const bool hotovo = proved(chyba, [&] {
                            // The lambda returns true only because proved() needs a value to wrap
                            // in its optional.
                            serialy_->smaz(id);
                            return true;
                        }).has_value();
    if (hotovo) {
        emit zmeneno();
    }
    return hotovo;
}

std::optional<KlicZavodu> SluzbaSerialu::klicZavodu(std::int64_t zavod, QString& chyba) {
    auto klic = proved(chyba, [&] { return serialy_->klic(zavod); });
    // An unknown race and a failure both come back empty; chyba is written only for the failure.
    return klic ? *klic : std::nullopt;
}

std::optional<std::int64_t> SluzbaSerialu::idZavodu(const KlicZavodu& klic, QString& chyba) {
    auto id = proved(chyba, [&] { return serialy_->zavod(klic); });
    return id ? *id : std::nullopt;
}

std::optional<std::vector<SluzbaSerialu::ZavodKVyberu>> SluzbaSerialu::zavody(int pocet,
                                                                              QString& chyba) {
    return proved(chyba, [&] {
        DotazSeznamu dotaz;
        dotaz.pocet = pocet;
        std::vector<PolozkaSeznamu> seznam = seznamZavodu(*databaze_, dotaz);
        std::vector<std::int64_t> id;
        for (const PolozkaSeznamu& p : seznam) {
            id.push_back(p.id);
        }
        std::vector<ZavodKVyberu> zavody;
        std::size_t i = 0;
        // Pairs each key with its list item in one pass, relying on klice() keeping the order of
        // the ids passed. Items without a key are stepped over: with ids 9, 7, 4 and keys for 9
        // and 4, i goes from 0 to 2 and race 7 is left out.
        for (auto& [zavod, klic] : serialy_->klice(id)) {
            while (seznam[i].id != zavod) {
                ++i;
            }
            zavody.push_back({std::move(klic), std::move(seznam[i])});
        }
        return zavody;
    });
}

std::optional<std::pair<std::int64_t, std::int64_t>> SluzbaSerialu::znamkaZavodu(QString& chyba) {
    return proved(chyba, [&] { return serialy_->znamkaZavodu(); });
}

// SQLite counts every commit of another connection in data_version: one number read tells
// whether a result, a race or a definition changed since the last look.
void SluzbaSerialu::over() {
    if (!databaze_) {
        return;
    }
    try {
        const std::int64_t verze = databaze_->hodnota("PRAGMA data_version");
        if (verze != verzeDat_) {
            // Stored before the signal, so that a slot calling over() again does not announce the
            // same change twice.
            verzeDat_ = verze;
            emit zmeneno();
        }
    } catch (const ChybaHistorie&) {
        // A file that cannot be read now says so at the next call that reads it.
    }
}

}  // namespace vorlenta
