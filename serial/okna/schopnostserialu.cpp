/*
 * Ties the championships to the application: a menu item opens their window, the end of an evening
 * can bring the standings up on the board, and the live results get a source of JSON. The window,
 * the band and the live source all draw on one service, whose change signal also refreshes a band
 * that is up.
 */
#include "schopnostserialu.h"

#include <algorithm>

#include "nabidkaokna.h"
#include "oknoserialu.h"
#include "oznameni.h"
#include "poradinatabuli.h"
#include "prikazy.h"
#include "sluzbaserialu.h"
#include "sluzbavecera.h"
#include "souborhistorie.h"
#include "strankaserialu.h"
#include "tabule.h"
#include "volbyserialu.h"
#include "zdrojeschopnosti.h"
#include "ziveserialy.h"
#include "zivevysledky.h"

namespace vorlenta {

SchopnostSerialu::SchopnostSerialu(const ZdrojeSchopnosti& zdroje)
    : dialogy_(zdroje.dialogy),
      oznameni_(zdroje.oznameni),
      hlavniOkno_(zdroje.okno),
      naTabuli_(new PoradiNaTabuli(zdroje.tabule)),
      sluzba_(std::make_unique<SluzbaSerialu>(zdroje.slozky.data + QLatin1Char('/') +
                                              QString::fromLatin1(NAZEV_SOUBORU_HISTORIE))) {
    zdroje.nabidka.pridejPolozku(MistoNabidky::soubor, QStringLiteral("&Seriály ..."),
                                 PRIKAZ_SERIALY, [this] { OnSerialy(); });
    // A result corrected or the last heat's race kept after the band came up: it follows.
    QObject::connect(sluzba_.get(), &SluzbaSerialu::zmeneno, naTabuli_, [this] {
        if (!naTabuli_->isHidden()) {
            obnovNaTabuli();
        }
    });
}

SchopnostSerialu::~SchopnostSerialu() = default;

OknoSerialu* SchopnostSerialu::okno() const {
    return okno_.data();
}

std::vector<StrankaMoznosti*> SchopnostSerialu::strankyMoznosti() {
    return {new StrankaSerialu(*sluzba_)};
}

// Once hidden, the band ignores changes in the service until ukazNaTabuli() brings it up again.
void SchopnostSerialu::pripravZavod(PripravaZavodu& /*priprava*/) {
    naTabuli_->hide();
}

void SchopnostSerialu::pripojVecer(SluzbaVecera& vecer) {
    QObject::connect(&vecer, &SluzbaVecera::vecerSkoncil, naTabuli_, [this] {
        // The option is read when the evening ends, so a choice made during it still counts.
        if (!VolbySerialu::nacti().naTabuli.isEmpty()) {
            ukazNaTabuli();
        }
    });
}

// The name is kept for later refreshes. obnovNaTabuli() either shows the band or hides it, so its
// visibility afterwards is the result.
bool SchopnostSerialu::ukazNaTabuli() {
    nazevNaTabuli_ = VolbySerialu::nacti().naTabuli;
    if (nazevNaTabuli_.isEmpty()) {
        return false;
    }
    obnovNaTabuli();
    return !naTabuli_->isHidden();
}

// An unreadable list, a name not found and standings that can't be computed all end the same way:
// the band goes down, so no old standings stay up, and a notice gives the reason. The name must
// match exactly, so renaming the championship while the band is up takes it down at the next
// change.
void SchopnostSerialu::obnovNaTabuli() {
    QString chyba;
    const auto serialy = sluzba_->serialy(chyba);
    std::optional<StavSerialu> stav;
    if (serialy) {
        const auto d = std::find_if(serialy->begin(), serialy->end(), [this](const auto& s) {
            return QString::fromStdString(s.nazev) == nazevNaTabuli_;
        });
        if (d == serialy->end()) {
            chyba = QStringLiteral("seriál „%1“ v databázi klubu není").arg(nazevNaTabuli_);
        } else {
            stav = sluzba_->stav(*d, chyba);
        }
    }
    if (!stav) {
        naTabuli_->hide();
        oznameni_.oznam(QStringLiteral("Pořadí seriálu nelze ukázat na tabuli: %1.").arg(chyba),
                        QStringLiteral("Seriály"), Ikona::varovani);
        return;
    }
    naTabuli_->ukaz(nazevNaTabuli_, *stav);
}

// The window goes first because it works with the service being closed; with no window open the
// delete does nothing.
void SchopnostSerialu::zastav() {
    delete okno_.data();
    sluzba_->zavri();
}

void SchopnostSerialu::pripojZive(ZiveVysledky& zive) {
    zive_ = std::make_unique<ZiveSerialy>(*sluzba_);
    // The callback holds a bare pointer, so zive_ has to live as long as the callback may be
    // called.
    zive.nastavSerie([serie = zive_.get()] { return serie->json(); });
}

// Additions run only when a window is created; one already open doesn't get them until it is
// closed and opened again.
void SchopnostSerialu::pridejDoOkna(std::function<void(OknoSerialu&)> doplnek) {
    doplnky_.push_back(std::move(doplnek));
}

// Closing deletes the window and clears okno_, so the next call builds a new one; one still open
// is reread and brought to the front.
void SchopnostSerialu::OnSerialy() {
    if (!okno_) {
        okno_ = new OknoSerialu(*sluzba_, dialogy_, &hlavniOkno_);
        okno_->setAttribute(Qt::WA_DeleteOnClose);
        for (const auto& doplnek : doplnky_) {
            doplnek(*okno_);
        }
    } else {
        okno_->nacti();
    }
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
}

}  // namespace vorlenta
