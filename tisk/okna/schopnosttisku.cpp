/*
 * Turns menu choices and the end of an evening into printed reports, PDF files and the results
 * site. A menu callback first builds an optional Protokol, from the history file or from the
 * evening in memory, and hands it to tiskni or ulozPdf; an empty one means the user has already
 * been told why, so those two just return. The site takes its own path: zapisWebZOkna and
 * zapisWebPoVeceru differ only in how they find the folder, then both end in zapisWeb. The options
 * are loaded afresh for each action, so a change saved on the options page holds from the next
 * one. ChybaHistorie is caught here and becomes a notice.
 */
#include "schopnosttisku.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <map>

#include "chybahistorie.h"
#include "databaze.h"
#include "dialogy.h"
#include "kresleniprotokolu.h"
#include "oknohistorie.h"
#include "oknovecera.h"
#include "oznameni.h"
#include "pdfprotokolu.h"
#include "protokolvecera.h"
#include "protokolyzhistorie.h"
#include "schopnosthistorie.h"
#include "schopnostvecera.h"
#include "souborhistorie.h"
#include "strankatisku.h"
#include "volbytisku.h"
#include "webvecera.h"
#include "zapiswebu.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

namespace {

const QString TITULEK = QStringLiteral("Výsledky");

// what() is taken as UTF-8, so the history's messages must be in that encoding to show their
// accents.
QString duvod(const ChybaHistorie& e) {
    return QStringLiteral("Historii závodů nelze číst: %1.").arg(QString::fromUtf8(e.what()));
}

}  // namespace

SchopnostTisku::SchopnostTisku(const ZdrojeSchopnosti& zdroje, SchopnostHistorie& historie)
    : dialogy_(zdroje.dialogy),
      oznameni_(zdroje.oznameni),
      okno_(zdroje.okno),
      historie_(historie.historie()) {
    // The callbacks keep this and the window by reference and read the chosen race or racer only
    // when an item is clicked. Both objects must therefore live as long as the menu can be used.
    historie.pridejDoOkna([this](OknoHistorie& okno) {
        okno.pridejPolozku(QStringLiteral("&Tisk ..."),
                           [this, &okno] { tiskni(protokolZavodu(okno, false)); });
        okno.pridejPolozku(QStringLiteral("&Uložit jako PDF ..."),
                           [this, &okno] { ulozPdf(protokolZavodu(okno, false)); });
        okno.pridejPolozku(QStringLiteral("&Diplomy ..."),
                           [this, &okno] { ulozPdf(protokolZavodu(okno, true)); });
        okno.pridejPolozku(QStringLiteral("&Karta závodníka ..."),
                           [this, &okno] { ulozPdf(kartaZavodnika(okno)); });
        okno.pridejPolozku(QStringLiteral("Výsledky na &web ..."), [this] { zapisWebZOkna(); });
    });
}

// Until this is called vecer_ stays null, which protokolVecera and slozkaVeceru check before they
// use it. The items capture only this, as the evening is read from the service and not from the
// window.
void SchopnostTisku::pripojVecer(SchopnostVecera& vecer) {
    vecer_ = &vecer.sluzba();
    vecer.pridejDoOkna([this](OknoVecera& okno) {
        okno.pridejPolozku(QStringLiteral("&Tisk ..."), [this] { tiskni(protokolVecera(false)); });
        okno.pridejPolozku(QStringLiteral("&Uložit jako PDF ..."),
                           [this] { ulozPdf(protokolVecera(false)); });
        okno.pridejPolozku(QStringLiteral("&Diplomy ..."),
                           [this] { ulozPdf(protokolVecera(true)); });
    });
    // After the feed's turn: the history's service has its race of the last heat by then.
    QObject::connect(vecer_, &SluzbaVecera::vecerSkoncil, vecer_,
                     [this] { QTimer::singleShot(0, vecer_, [this] { zapisWebPoVeceru(); }); });
}

std::vector<StrankaMoznosti*> SchopnostTisku::strankyMoznosti() {
    return {new StrankaTisku(dialogy_)};
}

void SchopnostTisku::oznam(const QString& text, bool chyba) {
    oznameni_.oznam(text, TITULEK, chyba ? Ikona::varovani : Ikona::informace);
}

// The race's id comes from the window, so the database is opened from that window's file as well;
// an id means nothing in another file. Diplomas and results share this one path, and only the
// diplomas need the saved texts.
std::optional<Protokol> SchopnostTisku::protokolZavodu(const OknoHistorie& okno, bool diplomy) {
    if (!okno.zavod()) {
        oznam(QStringLiteral("Vyberte v seznamu závod."), true);
        return std::nullopt;
    }
    const std::int64_t id = okno.zavod()->zavod.id;
    try {
        const std::unique_ptr<Databaze> databaze = otevriKeCteni(okno.soubor().toStdString());
        std::optional<Protokol> p;
        if (databaze) {
            p = diplomy ? diplomyZavoduZHistorie(*databaze, id, VolbyTisku::nacti().diplom)
                        : protokolZavoduZHistorie(*databaze, id);
        }
        // A history that gave no database and a race no longer found in it both leave p empty and
        // get this one notice; the empty p is then returned below.
        if (!p) {
            // No return is needed here, since p is already the empty result the callers expect.
            oznam(QStringLiteral("Závod už v historii není."), true);
        } else if (diplomy && p->diplomy.empty()) {
            oznam(QStringLiteral("Závod nemá nikoho na 1. až 3. místě."), true);
            return std::nullopt;
        }
        return p;
    } catch (const ChybaHistorie& e) {
        oznam(duvod(e), true);
        return std::nullopt;
    }
}

// Unlike protokolZavodu, this tells a missing database from other failures, because without one
// there is no racer to look for.
std::optional<Protokol> SchopnostTisku::kartaZavodnika(const OknoHistorie& okno) {
    const std::optional<std::int64_t> id = okno.zavodnik();
    if (!id) {
        oznam(QStringLiteral("Vyberte závodníka: v seznamu závodníků nebo řádek výsledků závodu."),
              true);
        return std::nullopt;
    }
    try {
        const std::unique_ptr<Databaze> databaze = otevriKeCteni(okno.soubor().toStdString());
        if (!databaze) {
            oznam(QStringLiteral("Historie závodů zatím nemá žádný závod."), true);
            return std::nullopt;
        }
        return kartaZavodnikaZHistorie(*databaze, *id);
    } catch (const ChybaHistorie& e) {
        oznam(duvod(e), true);
        return std::nullopt;
    }
}

// The evening open in its window, with the roster's names where its file has none.
std::optional<Protokol> SchopnostTisku::protokolVecera(bool diplomy) {
    if (vecer_ == nullptr || !vecer_->otevren()) {
        oznam(QStringLiteral("Otevřete v okně večer."), true);
        return std::nullopt;
    }
    // A reference into the service, not a copy: the whole report is built from it before control
    // goes back to the event loop.
    const Vecer& vecer = vecer_->vecer();
    std::map<std::int64_t, std::string> jmena;
    for (const Ucastnik& u : vecer.ucastnici) {
        // The names are collected by the participant's id; emplace keeps the first name should an
        // id come twice.
        jmena.emplace(u.id, vecer_->jmeno(u.id));
    }
    if (!diplomy) {
        // The namespace is spelled out because the member of the same name hides the free
        // function; the calls to ulozPdf and zapisWeb below need it for the same reason.
        return vorlenta::protokolVecera(vecer, odjeteRund(vecer), jmena);
    }
    Protokol p = diplomyVecera(vecer, jmena, VolbyTisku::nacti().diplom);
    if (p.diplomy.empty()) {
        oznam(QStringLiteral("Večer zatím nemá nikoho na 1. až 3. místě."), true);
        return std::nullopt;
    }
    return p;
}

void SchopnostTisku::tiskni(const std::optional<Protokol>& p) {
    if (!p) {
        return;
    }
    // The printer is set up before the dialog, which changes this same object, so the drawing goes
    // to the printer the user picked. The paper and its orientation are set again by nakresli, to
    // A4 portrait.
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(QString::fromStdString(p->titul));
    QPrintDialog dialog(&tiskarna, &okno_);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    // Cancelling is no failure, so nothing is said.
    if (dialogy_.spustDialog(dialog) != QDialog::Accepted) {
        return;
    }
    const HlavickaProtokolu hlavicka = VolbyTisku::nacti().hlavicka();
    KresleniProtokolu kresleni(*p, hlavicka);
    if (!kresleni.nakresli(tiskarna)) {
        oznam(QStringLiteral("Sestavu se nepodařilo vytisknout."), true);
    }
}

void SchopnostTisku::ulozPdf(const std::optional<Protokol>& p) {
    if (!p) {
        return;
    }
    const QString cesta = dialogy_.ulozitSoubor(QStringLiteral("PDF (*.pdf)|*.pdf|"));
    if (cesta.isEmpty()) {
        return;
    }
    // The free function answers with an error text, and an empty one means success.
    const QString chyba = vorlenta::ulozPdf(*p, VolbyTisku::nacti().hlavicka(), cesta);
    if (chyba.isEmpty()) {
        oznam(QStringLiteral("Uloženo do %1.").arg(cesta), false);
    } else {
        oznam(chyba, true);
    }
}

// The folder from the options wins. Without one the user picks a page file and only its folder is
// used: choosing web/index.html writes into web, whatever the file is called. The choice is not
// saved, so the next run asks again.
void SchopnostTisku::zapisWebZOkna() {
    QString slozka = VolbyTisku::nacti().slozkaWebu;
    if (slozka.isEmpty()) {
        const QString index =
            dialogy_.ulozitSoubor(QStringLiteral("Stránka webu (*.html)|*.html|"));
        if (index.isEmpty()) {
            return;
        }
        slozka = QFileInfo(index).absolutePath();
    }
    zapisWeb(slozka);
}

// Only into the folder set: at the end of an evening nobody is asked anything.
void SchopnostTisku::zapisWebPoVeceru() {
    // Loaded when the evening ends, not when the signal was connected, so the tick and the folder
    // are those valid now.
    const VolbyTisku volby = VolbyTisku::nacti();
    if (!volby.webPoVeceru) {
        return;
    }
    if (volby.slozkaWebu.isEmpty()) {
        oznam(QStringLiteral("Web výsledků po večeru nelze zapsat: v „Tisk a web“ chybí složka "
                             "webu."),
              true);
        return;
    }
    // Has to stay before zapisWeb, which opens the history file itself and so sees only what has
    // reached that file.
    historie_.pockej();
    zapisWeb(volby.slozkaWebu);
}

// The folder set in the options comes first, then the folder of the evening open now; an empty
// result tells zapisWeb to write the site without any evenings.
QString SchopnostTisku::slozkaVeceru(const QString& nastavena) const {
    if (!nastavena.isEmpty()) {
        return nastavena;
    }
    return vecer_ != nullptr && vecer_->otevren() ? QFileInfo(vecer_->cesta()).absolutePath()
                                                  : QString();
}

void SchopnostTisku::zapisWeb(const QString& slozka) {
    const VolbyTisku volby = VolbyTisku::nacti();
    std::vector<std::string> preskoceno;
    const QString vecery = slozkaVeceru(volby.slozkaVeceru);
    // The evenings are read before the history is opened; files that are no evening are gathered
    // in preskoceno, to be counted in the final notice instead of stopping the writing.
    const std::vector<Vecer> seznam =
        vecery.isEmpty() ? std::vector<Vecer>{} : veceryVeSlozce(vecery.toStdString(), preskoceno);
    try {
        const std::unique_ptr<Databaze> databaze = otevriKeCteni(historie_.soubor().toStdString());
        if (!databaze) {
            oznam(QStringLiteral("Historie závodů zatím nemá žádný závod."), true);
            return;
        }
        const ZapsanyWeb web =
            vorlenta::zapisWeb(*databaze, slozka.toStdString(), volby.klub.toStdString(), seznam);
        // A file that could not be written comes back as text, not as an exception, so it needs
        // its own check beside the catch below.
        if (!web.chyba.empty()) {
            oznam(QString::fromStdString(web.chyba), true);
            return;
        }
        QString text = QStringLiteral("Web výsledků zapsán do %1 (stránek: %2, večerů: %3).")
                           .arg(slozka)
                           .arg(web.stranek)
                           .arg(seznam.size());
        if (!preskoceno.empty()) {
            text += QStringLiteral(" Souborů, které nejsou večerem, vynecháno: %1.")
                        .arg(preskoceno.size());
        }
        oznam(text, false);
    } catch (const ChybaHistorie& e) {
        oznam(duvod(e), true);
    }
}

}  // namespace vorlenta
