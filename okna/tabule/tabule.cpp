/*
 * The board's widget: it takes race snapshots, lays out its buttons and repaints as little as it
 * can. A snapshot only notes the changed rows; tikRadku later turns them into one region for
 * update, and paintEvent draws the cells and then the overlay inside it. The layout is computed
 * anew from the widget's size and the settings whenever it is needed, so no stored copy can go
 * stale. The logo tick alternates names and logos and also counts down the overlay's moments.
 * Calling novyZavod resets what belongs to one race, after which zobraz looks again for rows that
 * need buttons.
 */
#include "tabule.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>

#include "kresleniprekryvu.h"
#include "nastaveni.h"
#include "obrazkytabule.h"

namespace vorlenta {
namespace {

QRect naQRect(const Obdelnik& o) {
    return QRect(o.L, o.T, o.sirka(), o.vyska());
}

// The track call's button shows the flag of what a click does: yellow stops the race, green
// lets it go on.
QIcon ikonaPraporu(const QColor& barva) {
    QPixmap obrazek(28, 28);
    // A new pixmap's content is undefined, so it must be filled before anything is drawn on it.
    obrazek.fill(Qt::transparent);
    QPainter p(&obrazek);
    p.fillRect(4, 3, 3, 23, QColor(90, 60, 30));
    p.fillRect(7, 4, 18, 12, barva);
    p.setPen(Qt::black);
    // A one-pixel pen outlines one pixel more than the given width and height, so 17 x 11 runs
    // exactly along the edge of the 18 x 12 fill.
    p.drawRect(7, 4, 17, 11);
    return QIcon(obrazek);
}

}  // namespace

Tabule::Tabule(const Nastaveni& nastaveni, OdeslaniAkce akce, QWidget* rodic)
    : QWidget(rodic),
      snimek_(std::make_shared<const SnimekZavodu>()),
      nastaveni_(nastaveni),
      akce_(std::move(akce)) {
    odkladChyby_.setSingleShot(true);
    odkladChyby_.setInterval(ODKLAD_CHYBY_MS);
    connect(&odkladChyby_, &QTimer::timeout, this, &Tabule::ohlasChybuVypisu);
    // The paint covers every pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    vytvorTlacitkoPreruseni();
    hide();
}

// Like the racers' buttons it takes no keyboard focus: the space bar calls the track call from
// the window and must never press a button instead.
void Tabule::vytvorTlacitkoPreruseni() {
    tlacitkoPreruseni_ = new QPushButton(this);
    tlacitkoPreruseni_->setObjectName(QStringLiteral("preruseni"));
    tlacitkoPreruseni_->setFocusPolicy(Qt::NoFocus);
    tlacitkoPreruseni_->setIcon(ikonaPraporu(QColor(255, 212, 0)));
    tlacitkoPreruseni_->setIconSize(QSize(28, 28));
    tlacitkoPreruseni_->setToolTip(QStringLiteral("Přerušit závod (mezerník)"));
    connect(tlacitkoPreruseni_, &QPushButton::clicked, this, &Tabule::prepnoutPreruseni);
    tlacitkoPreruseni_->hide();  // until the race view lays the board out
}

int Tabule::pocetZavodniku() const {
    int n = 0;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        // A racer counts as present when the settings hold a name, whatever the results table
        // says.
        n += nastaveni_.jmeno(r).empty() ? 0 : 1;
    }
    return n;
}

RozlozeniTabule Tabule::rozlozeni() const {
    return RozlozeniTabule(width(), height(), pocetZavodniku(), nastaveni_[USPORADANI_ZAVODNIKU]);
}

void Tabule::zobraz(bool zobrazit) {
    if (!zobrazit) {
        hide();
        return;
    }
    // The flag stays false while no row on the board has a racer, so a later call tries again.
    if (!prvkyVytvoreny_) {
        vytvorTlacitka();
    }
    tlacitkoPreruseni_->setGeometry(naQRect(PrekryvTabule::tlacitkoPreruseni(rozlozeni())));
    tlacitkoPreruseni_->show();
    show();
    if (parentWidget() != nullptr) {
        raise();  // above the start-up picture
    }
    update();
}

void Tabule::vytvorTlacitka() {
    const RozlozeniTabule roz = rozlozeni();
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        // A row the arrangement leaves off the board gets no buttons below it.
        if (tabulka()[static_cast<std::size_t>(r)][SLOUPEC_JMENO] == BEZ_ZAVODNIKA ||
            !roz.radekZobrazen(r)) {
            continue;
        }
        prvkyVytvoreny_ = true;
        for (int k = 0; k < 2; ++k) {
            auto& tlacitko = tlacitka_[static_cast<std::size_t>(2 * r + k)];
            // A button left from an earlier race is kept; creating it again would leave two in the
            // same place and send the action twice.
            if (tlacitko) {
                continue;
            }
            // Two numbers per row, upper button first: row 2, k = 1 gives PRVNI_AKCE + 5 and slot
            // 5, which umistiTlacitka turns back into row 5 / 2 = 2 and button 5 % 2 = 1.
            const int id = PRVNI_AKCE + 2 * r + k;
            tlacitko = new QPushButton(this);
            tlacitko->setObjectName(QStringLiteral("akce%1").arg(id));
            tlacitko->setIcon(QIcon(ObrazkyTabule::bitmapa(132 + k)));
            tlacitko->setIconSize(QSize(30, 30));
            tlacitko->setFocusPolicy(Qt::NoFocus);
            tlacitko->setGeometry(naQRect(roz.tlacitko(r, k)));
            connect(tlacitko, &QPushButton::clicked, this, [this, id] { akce_(id); });
            tlacitko->show();
        }
    }
}

// A new size lays the board out anew; the buttons go with their cells.
void Tabule::umistiTlacitka() {
    const RozlozeniTabule roz = rozlozeni();
    tlacitkoPreruseni_->setGeometry(naQRect(PrekryvTabule::tlacitkoPreruseni(roz)));
    for (int i = 0; i < 2 * POCET_ZAVODNIKU; ++i) {
        if (tlacitka_[static_cast<std::size_t>(i)]) {
            tlacitka_[static_cast<std::size_t>(i)]->setGeometry(
                naQRect(roz.tlacitko(i / 2, i % 2)));
            // Which rows are on the board can change with the layout, so a button is hidden or
            // shown together with its row.
            tlacitka_[static_cast<std::size_t>(i)]->setVisible(roz.radekZobrazen(i / 2));
        }
    }
}

void Tabule::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    umistiTlacitka();
}

// Gives nullptr for a number outside the action range, and also for a row that has not been given
// buttons.
QPushButton* Tabule::tlacitko(int idPrikazu) const {
    const int i = idPrikazu - PRVNI_AKCE;
    if (i < 0 || i >= 2 * POCET_ZAVODNIKU) {
        return nullptr;
    }
    return tlacitka_[static_cast<std::size_t>(i)];
}

void Tabule::novyZavod() {
    loga_.novyZavod();
    prekryv_.novyZavod();
    // Rows still waiting belong to the last race and would only cause a needless repaint.
    cekajiciRadky_.clear();
    prvkyVytvoreny_ = false;
    chybaOhlasena_ = false;
}

void Tabule::snimek(const SnimekPtr& snimek) {
    // The snapshot is shared and constant. Abbreviations therefore go into the board's own copy of
    // the table, which is filled only when at least one racer has one.
    snimek_ = snimek;
    zkratky_ = std::any_of(snimek_->zavodnici.begin(), snimek_->zavodnici.end(),
                           [](const ZavodnikSnimku& z) { return !z.identita.zkratka.empty(); });
    if (zkratky_) {
        tabulka_ = snimek_->tabulka;
        for (std::size_t r = 0; r < tabulka_.size(); ++r) {
            const std::string& zkratka = snimek_->zavodnici[r].identita.zkratka;
            // The marker of an empty row must survive, because the buttons, the hit test and the
            // overlay recognise a row without a racer by it.
            if (!zkratka.empty() && tabulka_[r][SLOUPEC_JMENO] != BEZ_ZAVODNIKA) {
                tabulka_[r][SLOUPEC_JMENO] = zkratka;
            }
        }
    }
    for (const Deni& deni : snimek_->deni) {
        if (deni.druh == DruhDeni::radek) {
            radekZmenen(deni.radek);
        }
    }
    // The overlay takes its own events from the same snapshot; the rows it reports join those
    // noted above and wait for the same tick.
    obnovPrekryv(prekryv_.snimek(*snimek_));
    ukazPreruseni(snimek_->prerusen);
}

void Tabule::ukazPreruseni(bool prerusen) {
    // Without this check every snapshot would draw the flag and build the icon again.
    if (prerusen == ukazujePokracovani_) {
        return;
    }
    ukazujePokracovani_ = prerusen;
    tlacitkoPreruseni_->setIcon(ikonaPraporu(prerusen ? QColor(46, 173, 60) : QColor(255, 212, 0)));
    tlacitkoPreruseni_->setToolTip(prerusen ? QStringLiteral("Pokračovat v závodě (mezerník)")
                                            : QStringLiteral("Přerušit závod (mezerník)"));
}

void Tabule::obnovPrekryv(const PrekryvTabule::Zmeny& zmeny) {
    if (zmeny.pas) {
        // The band is repainted at once, while changed rows wait for tikRadku.
        update(naQRect(PrekryvTabule::oblastPasu(rozlozeni())));
    }
    for (const int r : zmeny.radky) {
        radekZmenen(r);
    }
}

int Tabule::radekNa(const QPoint& bod) const {
    const RozlozeniTabule roz = rozlozeni();
    for (int r = 0; r < roz.pocetRadku(); ++r) {
        Obdelnik radek = roz.bunka(0, r);
        // Column 0 gives the row's left edge, top and bottom; moving the right edge makes the
        // whole row count as a hit. Space outside the rows and rows without a racer give -1, and
        // then no menu is offered.
        radek.R = roz.sirka();
        if (roz.radekZobrazen(r) && naQRect(radek).contains(bod) &&
            tabulka()[static_cast<std::size_t>(r)][SLOUPEC_JMENO] != BEZ_ZAVODNIKA) {
            return r;
        }
    }
    return -1;
}

void Tabule::contextMenuEvent(QContextMenuEvent* udalost) {
    const int radek = radekNa(udalost->pos());
    if (radek >= 0) {
        emit nabidkaRadku(radek, udalost->globalPos());
    }
}

void Tabule::radekZmenen(int radek) {
    // Numbers outside the table are dropped here, so oblastRadku can index by row without a check.
    // A row reported several times before the tick is held once.
    if (radek >= 0 && radek < POCET_ZAVODNIKU) {
        cekajiciRadky_.insert(radek);
    }
}

// The area to repaint when one row changes: that whole row, plus the position and gap cells of
// other rows whose text differs from what was last painted. When row 3 overtakes row 5 and their
// positions swap, row 5 gets its position cell repainted even if no event named it.
QRegion Tabule::oblastRadku(int radek) const {
    const RozlozeniTabule roz = rozlozeni();
    QRegion oblast;
    if (roz.radekZobrazen(radek)) {
        Obdelnik radekCely = roz.bunka(0, radek);
        radekCely.R = roz.sirka();
        oblast += naQRect(radekCely);
    }
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (r == radek || !roz.radekZobrazen(r)) {
            continue;
        }
        const auto& radekTabulky = tabulka()[static_cast<std::size_t>(r)];
        const auto& vykresleno = vykreslene_[static_cast<std::size_t>(r)];
        if (radekTabulky[SLOUPEC_PORADI] != vykresleno[0]) {
            oblast += naQRect(roz.bunka(SLOUPEC_TABULE_PORADI, r));
        }
        if (radekTabulky[SLOUPEC_ZTRATA] != vykresleno[1]) {
            oblast += naQRect(roz.bunka(SLOUPEC_TABULE_ZTRATA, r));
        }
    }
    return oblast;
}

QRegion Tabule::oblastJmen() const {
    const RozlozeniTabule roz = rozlozeni();
    QRegion oblast;
    for (int r = 0; r < roz.pocetRadku(); ++r) {
        if (roz.radekZobrazen(r)) {
            oblast += naQRect(roz.bunka(SLOUPEC_TABULE_JMENO, r));
        }
    }
    return oblast;
}

void Tabule::tikLoga() {
    const RozlozeniTabule roz = rozlozeni();
    std::array<Obdelnik, 8> bunky{};
    for (int r = 0; r < 8; ++r) {
        // A row that is not on the board has no cell, and no logo fits into it.
        if (roz.radekZobrazen(r)) {
            bunky[static_cast<std::size_t>(r)] = roz.bunka(SLOUPEC_TABULE_JMENO, r);
        }
    }
    // The logos move on before the repaint is asked for, so the name cells are painted in the new
    // phase.
    loga_.tik(nastaveni_, bunky);
    update(oblastJmen());
    obnovPrekryv(prekryv_.tik());
}

void Tabule::tikRadku() {
    if (cekajiciRadky_.empty()) {
        return;
    }
    QRegion oblast;
    for (const int r : cekajiciRadky_) {
        // Rows gathered since the last tick are joined into one region, so many changes cost one
        // repaint.
        oblast += oblastRadku(r);
    }
    cekajiciRadky_.clear();
    update(oblast);
}

void Tabule::paintEvent(QPaintEvent* udalost) {
    QPainter p(this);
    const RozlozeniTabule roz = rozlozeni();
    // The colours and the layout are held by reference in the drawing objects, so they must stay
    // alive until both have finished.
    const BarvySchematu barvy(nastaveni_[BAREVNE_SCHEMA]);
    KresleniTabule kresleni(p, roz, barvy, tabulka(), loga_, velikost_, vykreslene_);
    kresleni.kresli(udalost->region());
    // The overlay comes second and in the same region; otherwise the freshly painted cells would
    // wipe out its marks.
    KresleniPrekryvu(p, roz, prekryv_, tabulka()).kresli(udalost->region());
    if (kresleni.textSeNevesel() && !chybaOhlasena_) {
        // A window manager resizes the window in steps; only a size the board keeps counts.
        velikostChyby_ = size();
        // Starting a running timer begins its wait again, so repeated failing paints during a
        // resize lead to one check after the last of them.
        odkladChyby_.start();
    }
}

// A text fitted at no size at the board's present size: the message, once per race, outside
// the paint (a message box inside a paint would run a nested event loop and paint again).
void Tabule::ohlasChybuVypisu() {
    // When the size has changed since the failing paint, nothing is recorded as reported, so a
    // later paint that fails can start the wait again.
    if (chybaOhlasena_ || size() != velikostChyby_) {
        return;
    }
    chybaOhlasena_ = true;
    emit chybaVypisu(QString::fromUtf8(CHYBA_VYPISU));
}

}  // namespace vorlenta
