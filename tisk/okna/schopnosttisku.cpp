#include "schopnosttisku.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "chybahistorie.h"
#include "databaze.h"
#include "dialogy.h"
#include "kresleniprotokolu.h"
#include "oknohistorie.h"
#include "oznameni.h"
#include "pdfprotokolu.h"
#include "protokolyzhistorie.h"
#include "schopnosthistorie.h"
#include "souborhistorie.h"
#include "strankatisku.h"
#include "volbytisku.h"
#include "zapiswebu.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

namespace {

const QString TITULEK = QStringLiteral("Výsledky");

}  // namespace

SchopnostTisku::SchopnostTisku(const ZdrojeSchopnosti& zdroje, SchopnostHistorie& historie)
    : dialogy_(zdroje.dialogy), oznameni_(zdroje.oznameni), okno_(zdroje.okno) {
    historie.pridejDoOkna([this](OknoHistorie& okno) {
        okno.pridejPolozku(QStringLiteral("&Tisk ..."), [this, &okno] { tiskni(okno); });
        okno.pridejPolozku(QStringLiteral("&Uložit jako PDF ..."),
                           [this, &okno] { ulozPdfZavodu(okno, false); });
        okno.pridejPolozku(QStringLiteral("&Diplomy ..."),
                           [this, &okno] { ulozPdfZavodu(okno, true); });
        okno.pridejPolozku(QStringLiteral("Výsledky na &web ..."),
                           [this, &okno] { zapisWebHistorie(okno); });
    });
}

std::vector<StrankaMoznosti*> SchopnostTisku::strankyMoznosti() {
    return {new StrankaTisku(dialogy_)};
}

void SchopnostTisku::oznam(const QString& text, bool chyba) {
    oznameni_.oznam(text, TITULEK, chyba ? Ikona::varovani : Ikona::informace);
}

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
        if (!p) {
            oznam(QStringLiteral("Závod už v historii není."), true);
        } else if (diplomy && p->diplomy.empty()) {
            oznam(QStringLiteral("Závod nemá nikoho na 1. až 3. místě."), true);
            return std::nullopt;
        }
        return p;
    } catch (const ChybaHistorie& e) {
        oznam(QStringLiteral("Historii závodů nelze číst: %1.").arg(QString::fromUtf8(e.what())),
              true);
        return std::nullopt;
    }
}

void SchopnostTisku::tiskni(const OknoHistorie& okno) {
    const std::optional<Protokol> p = protokolZavodu(okno, false);
    if (!p) {
        return;
    }
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(QString::fromStdString(p->titul));
    QPrintDialog dialog(&tiskarna, &okno_);
    dialog.setWindowTitle(QStringLiteral("Tisk"));
    if (dialogy_.spustDialog(dialog) != QDialog::Accepted) {
        return;
    }
    const HlavickaProtokolu hlavicka = VolbyTisku::nacti().hlavicka();
    KresleniProtokolu kresleni(*p, hlavicka);
    if (!kresleni.nakresli(tiskarna)) {
        oznam(QStringLiteral("Sestavu se nepodařilo vytisknout."), true);
    }
}

void SchopnostTisku::ulozPdfZavodu(const OknoHistorie& okno, bool diplomy) {
    const std::optional<Protokol> p = protokolZavodu(okno, diplomy);
    if (!p) {
        return;
    }
    const QString cesta = dialogy_.ulozitSoubor(QStringLiteral("PDF (*.pdf)|*.pdf|"));
    if (cesta.isEmpty()) {
        return;
    }
    const QString chyba = ulozPdf(*p, VolbyTisku::nacti().hlavicka(), cesta);
    if (chyba.isEmpty()) {
        oznam(QStringLiteral("Uloženo do %1.").arg(cesta), false);
    } else {
        oznam(chyba, true);
    }
}

void SchopnostTisku::zapisWebHistorie(const OknoHistorie& okno) {
    const VolbyTisku volby = VolbyTisku::nacti();
    QString slozka = volby.slozkaWebu;
    if (slozka.isEmpty()) {
        const QString index =
            dialogy_.ulozitSoubor(QStringLiteral("Stránka webu (*.html)|*.html|"));
        if (index.isEmpty()) {
            return;
        }
        slozka = QFileInfo(index).absolutePath();
    }
    try {
        const std::unique_ptr<Databaze> databaze = otevriKeCteni(okno.soubor().toStdString());
        if (!databaze) {
            oznam(QStringLiteral("Historie závodů zatím nemá žádný závod."), true);
            return;
        }
        const ZapsanyWeb web = zapisWeb(*databaze, slozka.toStdString(), volby.klub.toStdString());
        if (!web.chyba.empty()) {
            oznam(QString::fromStdString(web.chyba), true);
        } else {
            oznam(QStringLiteral("Web výsledků zapsán do %1 (stránek: %2).")
                      .arg(slozka)
                      .arg(web.stranek),
                  false);
        }
    } catch (const ChybaHistorie& e) {
        oznam(QStringLiteral("Historii závodů nelze číst: %1.").arg(QString::fromUtf8(e.what())),
              true);
    }
}

}  // namespace vorlenta
