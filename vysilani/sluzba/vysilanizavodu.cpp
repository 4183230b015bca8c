/*
 * Keeps a message maker and an MQTT client alive as a pair while the feed is on, and passes race
 * snapshots through the first into the queue of the second. Options enter through pouzij, which
 * either redirects the running client or tears the pair down and builds it anew. The client's
 * reports travel the other way: they start on its thread, are posted to this object's thread and
 * end in naHlaseni as output lines, notices and the zmena signal.
 */
#include "vysilanizavodu.h"

#include <iostream>

#include "oznameni.h"
#include "prenoszavodu.h"

namespace vorlenta {
namespace {

const QString TITULEK = QStringLiteral("Vysílání");

VysilacMqtt::Spojeni spojeni(const NastaveniVysilani& n) {
    // Only the address loses surrounding spaces. A password without a user is left out, even when
    // one is remembered.
    return {.adresa = n.adresa.trimmed().toStdString(),
            .port = n.port,
            .uzivatel = n.uzivatel.toStdString(),
            .heslo = n.uzivatel.isEmpty() ? std::string() : n.heslo.toStdString(),
            .tls = n.tls,
            .trat = n.trat.toStdString()};
}

// A line for unattended runs: never the user's password, which is in no message at all.
void zapisDoVystupu(const QString& text) {
    std::cerr << "vysilani: " << text.toStdString() << '\n';
}

}  // namespace

VysilaniZavodu::VysilaniZavodu(const PrenosZavodu& prenos, Oznameni& oznameni,
                               LimityVysilani limity, QObject* rodic)
    : QObject(rodic), prenos_(prenos), oznameni_(oznameni), limity_(std::move(limity)) {
    connect(&prenos_, &PrenosZavodu::snimekZmenen, this, [this](const SnimekPtr& snimek) {
        // The connection lasts as long as this object, so snapshots also arrive while the feed is
        // off and are dropped here. Testing vysilac_ alone is enough: zpravy_ is created before it
        // and released after it.
        if (vysilac_) {
            vysilac_->pridej(zpravy_->zeSnimku(*snimek));
        }
    });
}

// Members are destroyed in reverse order of declaration, so the client and its thread end while
// the QObject that its reports are posted to still stands.
VysilaniZavodu::~VysilaniZavodu() = default;

void VysilaniZavodu::spust() {
    pouzij(NastaveniVysilani::nacti());
}

void VysilaniZavodu::zastav() {
    vysilac_.reset();
    zpravy_.reset();
}

void VysilaniZavodu::poZmene() {
    const NastaveniVysilani ulozene = NastaveniVysilani::nacti();
    // Confirming the dialog without a change must not break a working connection.
    if (ulozene != nastaveni_) {
        pouzij(ulozene);
    }
}

void VysilaniZavodu::pouzij(const NastaveniVysilani& nastaveni) {
    // The same track on another broker, or with another user or password: what waits for the
    // broker goes there.
    if (vysilac_ && nastaveni.zapnuto && nastaveni.chyba().isEmpty() &&
        nastaveni.trat == nastaveni_.trat) {
        // zpravy_ was built for this track and can stay; another track needs the full restart
        // below.
        nastaveni_ = nastaveni;
        chyba_.clear();
        odmitnutiOhlaseno_ = false;
        vysilac_->zmen(spojeni(nastaveni));
        return;
    }
    zastav();
    nastaveni_ = nastaveni;
    odmitnutiOhlaseno_ = false;
    // Set before the test of zapnuto, so chyba() also covers options that are switched off, though
    // without a notice.
    chyba_ = nastaveni.chyba();
    if (!nastaveni.zapnuto) {
        return;
    }
    if (!chyba_.isEmpty()) {
        zapisDoVystupu(chyba_);
        oznameni_.oznam(QStringLiteral("Vysílání na broker nelze spustit. %1\nZávod poběží bez "
                                       "něj.")
                            .arg(chyba_),
                        TITULEK, Ikona::varovani);
        return;
    }
    zpravy_ = std::make_unique<ZpravyZavodu>(nastaveni.trat.toStdString());
    vysilac_ = std::make_unique<VysilacMqtt>(
        spojeni(nastaveni), limity_, [this](const VysilacMqtt::Hlaseni& hlaseni) {
            // Queued, so that the client's thread does not wait for a notice to be handled. The
            // report is captured by value because the reference need not outlive this call.
            QMetaObject::invokeMethod(
                this, [this, hlaseni] { naHlaseni(hlaseni); }, Qt::QueuedConnection);
        });
    // The race as it stands; its laps so far went out with the snapshots they came in, or not
    // at all while nothing was sent.
    SnimekZavodu ted = *prenos_.snimek();
    ted.deni.clear();
    vysilac_->pridej(zpravy_->zeSnimku(ted));
}

VysilacMqtt::Stav VysilaniZavodu::stav() const {
    return vysilac_ ? vysilac_->stav() : VysilacMqtt::Stav{};
}

void VysilaniZavodu::naHlaseni(const VysilacMqtt::Hlaseni& hlaseni) {
    const QString duvod = QString::fromStdString(hlaseni.duvod);
    switch (hlaseni.druh) {
        case VysilacMqtt::Druh::pripojeno:
            zapisDoVystupu(
                QStringLiteral("připojeno k %1:%2").arg(nastaveni_.adresa).arg(nastaveni_.port));
            break;
        case VysilacMqtt::Druh::odpojeno:
            zapisDoVystupu(QStringLiteral("odpojeno: %1 Zprávy čekají ve frontě.").arg(duvod));
            break;
        case VysilacMqtt::Druh::odmitnuto:
            zapisDoVystupu(duvod);
            if (!odmitnutiOhlaseno_) {
                // The client keeps trying, so refusals repeat: three in a row write three lines
                // but give one notice. Only pouzij clears the flag; a successful connection does
                // not.
                odmitnutiOhlaseno_ = true;
                oznameni_.oznam(
                    QStringLiteral("%1 Zkontrolujte uživatele a heslo na stránce „Vysílání“ v "
                                   "„Další možnosti ...“.\nZávod běží dál; program to s brokerem "
                                   "zkouší znovu a zprávy zatím čekají ve frontě.")
                        .arg(duvod),
                    TITULEK, Ikona::varovani);
            }
            break;
        case VysilacMqtt::Druh::plnaFronta:
            zapisDoVystupu(duvod);
            oznameni_.oznam(duvod + QStringLiteral("\nZávod běží dál a jeho záznam je úplný."),
                            TITULEK, Ikona::varovani);
            break;
    }
    // Emitted for every kind of report, a full queue included.
    emit zmena();
}

}  // namespace vorlenta
