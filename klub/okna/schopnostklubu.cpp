/*
 * Adds two entries to the settings menu, one for the roster window and one for the dialog that
 * picks a grid, and puts that grid into each race as it is prepared. Both entries and the race
 * preparation get the roster through soupiska(), which opens the database on first use and keeps
 * it until zastav(). The chosen grid is held only as racer ids, so pripravZavod() looks the racers
 * up afresh for each race.
 */
#include "schopnostklubu.h"

#include "chybahistorie.h"
#include "databaze.h"
#include "dialogy.h"
#include "nabidkaokna.h"
#include "oknozavodniku.h"
#include "oznameni.h"
#include "predoknem.h"
#include "prikazy.h"
#include "sestava.h"
#include "souborhistorie.h"
#include "soupiska.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

SchopnostKlubu::SchopnostKlubu(const ZdrojeSchopnosti& zdroje)
    : dialogy_(zdroje.dialogy),
      oznameni_(zdroje.oznameni),
      okno_(zdroje.okno),
      soubor_(zdroje.slozky.data + QLatin1Char('/') + QString::fromLatin1(NAZEV_SOUBORU_HISTORIE)),
      slozkaObrazku_(zdroje.slozky.data + QStringLiteral("/klub")) {
    // Both entries call back through this, so the object must outlive their use.
    zdroje.nabidka.pridejPolozku(MistoNabidky::nastaveni, QStringLiteral("Závodníci &klubu ..."),
                                 PRIKAZ_ZAVODNICI_KLUBU, [this] { OnZavodniciKlubu(); });
    zdroje.nabidka.pridejPolozku(MistoNabidky::nastaveni, QStringLiteral("Sestava &závodu ..."),
                                 PRIKAZ_SESTAVA_ZAVODU, [this] { OnSestavaZavodu(); });
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
SchopnostKlubu::~SchopnostKlubu() = default;

// The order matters: the window's callback reaches the roster through this object, and the roster
// was built on the database, so each goes before what it depends on.
void SchopnostKlubu::zastav() {
    delete oknoZavodniku_.data();
    soupiska_.reset();
    databaze_.reset();
}

Soupiska* SchopnostKlubu::soupiska(QString& chyba) {
    // Nothing is stored on failure, so the next call tries to open the database again.
    if (!soupiska_) {
        OtevrenaHistorie historie = otevriHistorii(soubor_.toStdString());
        if (!historie.databaze) {
            chyba = QString::fromStdString(duvodChyby(historie.kod));
            return nullptr;
        }
        databaze_ = std::move(historie.databaze);
        soupiska_ = std::make_unique<Soupiska>(*databaze_);
    }
    return soupiska_.get();
}

void SchopnostKlubu::OnZavodniciKlubu() {
    if (!oknoZavodniku_) {
        oknoZavodniku_ =
            new OknoZavodniku([this](QString& chyba) { return soupiska(chyba); }, dialogy_, &okno_);
        // Closing deletes the window and the QPointer turns null, so the next call builds a new
        // one.
        oknoZavodniku_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        oknoZavodniku_->nacti();
    }
    // In front of the board, which stays on top; also a window left open from before it came up.
    predOknem(*oknoZavodniku_, &okno_);
    oknoZavodniku_->show();
    oknoZavodniku_->raise();
    oknoZavodniku_->activateWindow();
}

// The grid for the races from the next start on; the racers of the last race are offered first.
void SchopnostKlubu::OnSestavaZavodu() {
    QString chyba;
    Soupiska* roster = soupiska(chyba);
    if (roster == nullptr) {
        oznameni_.oznam(QStringLiteral("Databázi klubu nelze otevřít: %1.").arg(chyba),
                        QStringLiteral("Varování"), Ikona::varovani);
        return;
    }
    try {
        // Reading the roster can throw, so it happens inside the try; sestava_ changes only when
        // the dialog is accepted.
        DialogSestavy dialog(roster->seznam(), roster->poslednihoZavodu(), sestava_, &okno_);
        if (dialogy_.spustDialog(dialog) == QDialog::Accepted) {
            sestava_ = dialog.sestava();
        }
    } catch (const ChybaHistorie& selhani) {
        oznameni_.oznam(QStringLiteral("Databázi klubu nelze číst: %1.")
                            .arg(QString::fromStdString(duvodChyby(selhani.kod()))),
                        QStringLiteral("Varování"), Ikona::varovani);
    }
}

// The grid's racers as the roster has them now (a racer edited between races starts edited);
// a racer merged meanwhile is the one they became.
void SchopnostKlubu::pripravZavod(PripravaZavodu& priprava) {
    Sestava sestava;
    QString chyba;
    Soupiska* roster = nullptr;
    // Positions are kept: with ids 0, 7 slot 0 stays empty and slot 1 gets the result for id 7.
    for (std::size_t k = 0; k < sestava_.size(); ++k) {
        if (sestava_[k] == 0) {
            continue;
        }
        // The database is opened only at the first nonzero id, so a race without a grid never
        // needs it.
        if (roster == nullptr && (roster = soupiska(chyba)) == nullptr) {
            break;
        }
        try {
            sestava[k] = roster->zavodnik(sestava_[k]);
        } catch (const ChybaHistorie& selhani) {
            chyba = QString::fromStdString(duvodChyby(selhani.kod()));
        }
    }
    // One failed read drops the whole grid, even if other racers were read; the last reason is the
    // one shown.
    if (!chyba.isEmpty()) {
        oznameni_.oznam(
            QStringLiteral("Sestavu závodu nelze načíst z databáze klubu: %1. Závod pojede se "
                           "závodníky z nastavení.")
                .arg(chyba),
            QStringLiteral("Varování"), Ikona::varovani);
        return;
    }
    if (!jeSestava(sestava)) {
        return;
    }
    const std::vector<std::string> chyby =
        pripravSestavu(sestava, slozkaObrazku_.toStdString(), priprava.kopie, priprava.zavod);
    // These messages are only reported, joined one per line; they do not stop the race.
    if (!chyby.empty()) {
        QStringList texty;
        for (const std::string& text : chyby) {
            texty << QString::fromStdString(text);
        }
        oznameni_.oznam(texty.join(QLatin1Char('\n')), QStringLiteral("Varování"), Ikona::varovani);
    }
}

}  // namespace vorlenta
