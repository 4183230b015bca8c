/*
 * Follows the race feed on its own thread and posts the work on the history file to a
 * PracovnikHistorie living on vlakno_. Posted calls run there in the order they were sent, and the
 * worker's signals come back queued, so rekord_ and the race state kept here are touched on this
 * side only. The worker exists from the constructor until zastav, after which pracovnik_ is null
 * and later requests return at once.
 */
#include "sluzbahistorie.h"

#include <QPointer>
#include <utility>

#include "nastaveni.h"
#include "oznameni.h"
#include "pracovnikhistorie.h"
#include "prenoszavodu.h"
#include "prevody.h"
#include "souborhistorie.h"
#include "vstuphistorie.h"

namespace vorlenta {

namespace {

std::vector<std::string> retezce(const QStringList& cesty) {
    std::vector<std::string> vysledek;
    for (const QString& cesta : cesty) {
        vysledek.push_back(cesta.toStdString());
    }
    return vysledek;
}

}  // namespace

SluzbaHistorie::SluzbaHistorie(Zdroje zdroje, QObject* rodic)
    : QObject(rodic),
      zdroje_(std::move(zdroje)),
      pracovnik_(new PracovnikHistorie(zdroje_.soubor.toStdString(), zdroje_.trpelivost)) {
    // Qt moves only objects without a parent, so the worker has none and is deleted by hand in
    // zastav.
    pracovnik_->moveToThread(&vlakno_);
    connect(pracovnik_, &PracovnikHistorie::zprava, this, &SluzbaHistorie::zprava);
    connect(pracovnik_, &PracovnikHistorie::chybejici, this, &SluzbaHistorie::poChybejicich);
    connect(pracovnik_, &PracovnikHistorie::doplneno, this, &SluzbaHistorie::poDoplneni);
    connect(pracovnik_, &PracovnikHistorie::rekord, this,
            [this](int delka, int cas, const QString& jmeno) {
                // The answer arrives later, when the track length may have changed: one for 400 is
                // dropped if the setting now says 500. A negative time means no record and becomes
                // nullopt.
                if (delka == TextNaCislo(zdroje_.nastaveni[DELKA_DRAHY])) {
                    rekord_.nastav(cas < 0 ? std::nullopt : std::optional(cas),
                                   jmeno.toStdString());
                }
            });
    connect(&zdroje_.prenos, &PrenosZavodu::snimekZmenen, this, &SluzbaHistorie::poSnimku);
    vlakno_.setObjectName(QStringLiteral("historie"));
    vlakno_.start();
}

SluzbaHistorie::~SluzbaHistorie() {
    zastav();
}

void SluzbaHistorie::zastav() {
    if (pracovnik_ == nullptr) {
        return;
    }
    // The feed is cut off first, so that no snapshot can post to a worker that is about to be
    // deleted.
    disconnect(&zdroje_.prenos, nullptr, this, nullptr);
    // Set directly, not queued: a rebuild running in dopln would hold up a queued call until its
    // last log, whereas the atomic flag stops it after the current one.
    pracovnik_->konci = true;
    // Runs behind everything posted earlier, so inputs already handed over reach the worker's
    // queue before it closes. Blocking means this must not be called from vlakno_ itself, which
    // would deadlock.
    QMetaObject::invokeMethod(
        pracovnik_, [p = pracovnik_] { p->uzavri(); }, Qt::BlockingQueuedConnection);
    vlakno_.quit();
    vlakno_.wait();
    // Deleted only once the thread has ended; the null left behind makes a second call, such as
    // the destructor's, do nothing.
    delete std::exchange(pracovnik_, nullptr);
}

// Static, so the path can be worked out while the Zdroje for the constructor are still being put
// together.
QString SluzbaHistorie::souborVeSlozce(const QString& slozkaDat) {
    return slozkaDat + QLatin1Char('/') + QString::fromLatin1(NAZEV_SOUBORU_HISTORIE);
}

QString SluzbaHistorie::doplnekTitulku() const {
    return QString::fromStdString(rekord_.doplnekTitulku());
}

void SluzbaHistorie::pockej() {
    if (pracovnik_ == nullptr) {
        return;
    }
    // The empty call returns only when its turn comes, after all calls posted before it.
    QMetaObject::invokeMethod(
        pracovnik_, [] {}, Qt::BlockingQueuedConnection);
}

void SluzbaHistorie::nabidniChybejici() {
    if (pracovnik_ == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        pracovnik_,
        [p = pracovnik_, slozka = zdroje_.slozkaZaznamu.toStdString()] {
            p->najdiChybejici(slozka);
        },
        Qt::QueuedConnection);
}

// Most inputs (a poll without a crossing, a clock tick) change nothing the history keeps and
// never reach its thread.
void SluzbaHistorie::poSnimku(const SnimekPtr& snimek) {
    if (snimek->cisloZavodu == 0) {
        return;
    }
    // Announced once, ahead of the first input, because the worker's zapis drops inputs until
    // zacniZaznam has made its writer.
    if (!zaznamOhlasen_) {
        zaznamOhlasen_ = true;
        QMetaObject::invokeMethod(
            pracovnik_,
            [p = pracovnik_, cesta = zdroje_.cestaZaznamu().toStdString()] {
                p->zacniZaznam(cesta);
            },
            Qt::QueuedConnection);
    }
    // The waiting phase counts only when entered or left: of three waiting snapshots in a row with
    // the same race number and no deni, just the first is passed on.
    const bool poRestartu = snimek->faze == FazeZavodu::ceka;
    const bool zmena =
        !snimek->deni.empty() || snimek->cisloZavodu != cisloZavodu_ || poRestartu != poRestartu_;
    cisloZavodu_ = snimek->cisloZavodu;
    poRestartu_ = poRestartu;
    if (!zmena) {
        return;
    }
    // The input is built here, before posting, so the worker gets its own vstup and reads neither
    // the snapshot nor the settings.
    QMetaObject::invokeMethod(
        pracovnik_,
        [p = pracovnik_, vstup = vstupHistorie(*snimek, zdroje_.nastaveni)] { p->zapis(vstup); },
        Qt::QueuedConnection);
    sledujRekord(*snimek);
}

void SluzbaHistorie::sledujRekord(const SnimekZavodu& snimek) {
    if (snimek.faze == FazeZavodu::ceka) {
        rekord_.novyZavod();
    }
    for (const Deni& deni : snimek.deni) {
        // A start drops the previous race's record and asks for the one of the current track
        // length; the answer comes through the rekord signal.
        if (deni.druh == DruhDeni::start) {
            rekord_.novyZavod();
            const std::int32_t delka = TextNaCislo(zdroje_.nastaveni[DELKA_DRAHY]);
            QMetaObject::invokeMethod(
                pracovnik_, [p = pracovnik_, delka] { p->najdiRekord(delka); },
                Qt::QueuedConnection);
        } else if (deni.druh == DruhDeni::kolo && deni.radek >= 0 && deni.radek < POCET_ZAVODNIKU) {
            rekord_.kolo(deni, zdroje_.nastaveni.jmeno(deni.radek));
        }
    }
}

// The question waits for no answer: the race goes on meanwhile. One answered after the history
// stopped adds and leaves out nothing: the next start offers the logs again.
void SluzbaHistorie::poChybejicich(const QStringList& cesty) {
    zdroje_.oznameni.zeptejSe(
        QStringLiteral("Závody z %1 %2 závodů nejsou v historii závodů (například po pádu "
                       "programu). Přejete si je do historie doplnit?")
            .arg(cesty.size())
            .arg(cesty.size() == 1 ? QStringLiteral("záznamu") : QStringLiteral("záznamů")),
        QStringLiteral("Otázka"), [sluzba = QPointer(this), cesty](bool doplnit) {
            // The answer may come after the service is gone, hence the QPointer; a service that is
            // stopped but still alive is caught in poOdpovedi.
            if (sluzba) {
                sluzba->poOdpovedi(cesty, doplnit);
            }
        });
}

void SluzbaHistorie::poOdpovedi(const QStringList& cesty, bool doplnit) {
    if (pracovnik_ == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        pracovnik_,
        [p = pracovnik_, cesty = retezce(cesty), doplnit] {
            if (doplnit) {
                p->dopln(cesty);
            } else {
                p->vynechej(cesty);
            }
        },
        Qt::QueuedConnection);
}

// Both parts can apply to one run: if two logs add races and a third fails, the warning is shown
// and open windows still read again.
void SluzbaHistorie::poDoplneni(int pridano, const QStringList& chyby) {
    if (!chyby.isEmpty()) {
        zprava(QStringLiteral("Některé záznamy závodů nelze do historie doplnit:\n") +
               chyby.join(QLatin1Char('\n')));
    }
    if (pridano > 0) {
        emit historieDoplnena();
    }
}

void SluzbaHistorie::zprava(const QString& text) {
    zdroje_.oznameni.oznam(text, QStringLiteral("Varování"), Ikona::varovani);
}

}  // namespace vorlenta
