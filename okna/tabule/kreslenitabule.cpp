/*
 * Paints the board inside the region that needs it. kresli() fills the white left over, then draws
 * the upper stripes, the headings, the touched cells and the lower stripes. kresliBunku() lays
 * down a cell's frame and background and passes its content on to the text or picture method.
 * Painting also writes back: the place and gap values drawn go to vykreslene_, and nevesel_ is set
 * when a text has no size that fits.
 */
#include "kreslenitabule.h"

#include "obrazkytabule.h"
#include "pismotabule.h"

namespace vorlenta {
namespace {

QRect naQRect(const Obdelnik& o) {
    return QRect(o.L, o.T, o.sirka(), o.vyska());
}

// The three fonts are made on first use and then shared by all later paintings.
const QFont& pismoNadpisu() {
    static const QFont f = PismoTabule::vBodech(8);
    return f;
}

const QFont& pismoJednotek() {
    static const QFont f = PismoTabule::vBodech(12);
    return f;
}

const QFont& pismoStavuLoga() {
    static const QFont f = PismoTabule::vBodech(10);
    return f;
}

}  // namespace

// The arguments are held by reference, so they must outlive this object; the two colours are
// converted once here because many cells use them.
KresleniTabule::KresleniTabule(QPainter& p, const RozlozeniTabule& rozlozeni,
                               const BarvySchematu& barvy, const Tabulka& tabulka,
                               const LogaTabule& loga, VelikostPisma& velikost,
                               VykresleneHodnoty& vykreslene)
    : p_(p),
      roz_(rozlozeni),
      barvy_(barvy),
      tabulka_(tabulka),
      loga_(loga),
      velikost_(velikost),
      vykreslene_(vykreslene),
      barvaTextu_(BarvySchematu::naQColor(barvy.text())),
      barvaRamu_(BarvySchematu::naQColor(barvy.pruh())) {}

void KresleniTabule::kresli(const QRegion& oblast) {
    // White is what the stripes and cells leave: the header band and the lines under the rows.
    const int horniRadku = roz_.horniOkraj() + VYSKA_NADPISU;
    // Taking away the areas painted below leaves only the true gaps, so no pixel of a stripe or a
    // cell is first flashed white.
    QRegion bila = oblast;
    bila -= QRect(0, 0, roz_.sirka(), roz_.horniOkraj());
    bila -= QRect(0, horniRadku, roz_.sirka(), roz_.spodniOkraj() - horniRadku);
    // The height reaches past the board's bottom, which does no harm in a subtraction.
    bila -= QRect(0, roz_.zacatekSpodnichPruhu(), roz_.sirka(), roz_.vyska());
    for (const QRect& r : bila) {
        p_.fillRect(r, Qt::white);
    }
    kresliPruhy(oblast, 0, roz_.horniOkraj());
    kresliNadpisy(oblast);
    for (int i = 0; i < POCET_SLOUPCU_TABULE; ++i) {
        for (int r = 0; r < roz_.pocetRadku(); ++r) {
            // Only cells that the region touches are drawn, but each of them is drawn whole.
            if (roz_.radekZobrazen(r) && oblast.intersects(naQRect(roz_.bunka(i, r)))) {
                kresliBunku(i, r);
            }
        }
    }
    kresliPruhy(oblast, roz_.zacatekSpodnichPruhu(), roz_.vyska());
}

// Every line is drawn in its own colour; the odd lines' colour is darker by the bit shift.
void KresleniTabule::kresliPruhy(const QRegion& oblast, int od, int po) {
    const QRect meze = oblast.boundingRect();
    const int prvni = std::max(od, meze.top());
    const int posledni = std::min(po, meze.bottom() + 1);
    const QColor suda = BarvySchematu::naQColor(barvy_.barvaPruhu(0));
    const QColor licha = BarvySchematu::naQColor(barvy_.barvaPruhu(1));
    for (int y = prvni; y < posledni; ++y) {
        // The colour follows the line's number on the board, not in the region, so a partial
        // repaint continues the same pattern.
        p_.fillRect(0, y, roz_.sirka(), 1, y % 2 == 0 ? suda : licha);
    }
}

void KresleniTabule::kresliNadpisy(const QRegion& oblast) {
    p_.setFont(pismoNadpisu());
    p_.setPen(barvaTextu_);
    const int cy = QFontMetrics(pismoNadpisu()).height();
    for (int i = 0; i < POCET_SLOUPCU_TABULE; ++i) {
        const QRect r = naQRect(roz_.nadpis(i, cy));
        if (!oblast.intersects(r)) {
            continue;
        }
        // The heading's box is cleared first, or a repaint would draw text over the old text.
        p_.fillRect(r, Qt::white);
        // Clipped to the column, but Qt's line spacing may take a pixel more than the box.
        p_.drawText(r.adjusted(0, 0, 0, cy / 2), Qt::AlignHCenter | Qt::AlignTop,
                    QString::fromUtf8(SLOUPCE_TABULE[static_cast<std::size_t>(i)].nadpis));
    }
}

bool KresleniTabule::maZavodnika(int radek) const {
    return tabulka_[static_cast<std::size_t>(radek)][SLOUPEC_JMENO] != BEZ_ZAVODNIKA;
}

void KresleniTabule::kresliBunku(int sloupec, int radek) {
    const SloupecTabule& s = SLOUPCE_TABULE[static_cast<std::size_t>(sloupec)];
    const Obdelnik c = roz_.bunka(sloupec, radek);
    // A 1-pixel frame in the stripe colour around the cell's background.
    p_.fillRect(naQRect(c), barvaRamu_);
    // One pixel in on each side, which leaves the first fill visible as the frame: a cell of 100 x
    // 40 gets a background of 98 x 38.
    p_.fillRect(c.L + 1, c.T + 1, c.sirka() - 2, c.vyska() - 2,
                BarvySchematu::naQColor(barvy_.pozadi(s.pozadi)));
    if (s.jednotka != nullptr) {
        p_.fillRect(naQRect(roz_.oddelovacJednotek(sloupec, radek)), barvaRamu_);
    }
    // The action column ends with its background; it has no table cell to read.
    if (sloupec == SLOUPEC_TABULE_NADRZ || sloupec == SLOUPEC_TABULE_PRAPOR) {
        kresliObrazek(sloupec, radek);
    } else if (sloupec != SLOUPEC_AKCE) {
        kresliText(sloupec, radek);
    }
}

void KresleniTabule::kresliText(int sloupec, int radek) {
    // Board column n shows table column n - 1, so column 0 must not come here.
    const std::string& bunka =
        tabulka_[static_cast<std::size_t>(radek)][static_cast<std::size_t>(sloupec - 1)];
    // Noted before any return below, so the record matches the table even for a row without a
    // racer.
    if (sloupec == SLOUPEC_TABULE_PORADI) {
        vykreslene_[static_cast<std::size_t>(radek)][0] = bunka;
    } else if (sloupec == SLOUPEC_TABULE_ZTRATA) {
        vykreslene_[static_cast<std::size_t>(radek)][1] = bunka;
    }
    const bool jmeno = sloupec == SLOUPEC_TABULE_JMENO;
    // A logo takes the place of the name, its size search and its status text.
    if (jmeno && loga_.ukazLogo(radek)) {
        const Obdelnik o = loga_.oblast(radek);
        p_.drawImage(QPoint(o.L, o.T), loga_.obrazek(radek));
        return;
    }
    const QString text = QString::fromStdString(textSloupce(sloupec, bunka));
    const Obdelnik o = roz_.oblastTextu(sloupec, radek);
    const bool tucne = sloupec == SLOUPEC_TABULE_PORADI || sloupec == SLOUPEC_TABULE_KOLA;
    // The size is looked up before the test for a racer, so an empty row's text can set nevesel_
    // too.
    const int velikost = velikost_(text, o.sirka(), o.vyska(), tucne);
    if (velikost == VelikostPisma::NEVEJDE_SE) {
        nevesel_ = true;
    }
    // Such a row keeps its frames, backgrounds and dividers but shows no text or units.
    if (!maZavodnika(radek)) {
        return;
    }
    p_.setPen(barvaTextu_);
    if (velikost != VelikostPisma::NEVEJDE_SE) {
        const QFontMetrics& m = velikost_.metriky(velikost, tucne);
        p_.setFont(velikost_.pismo(velikost, tucne));
        // Centred by hand: a text 60 wide in an area of 100 starts 20 in.
        const int x = o.L + (o.sirka() - m.horizontalAdvance(text)) / 2;
        const int horni = o.T + o.vyska() / 2 - m.height() / 2;
        // drawText() with a point takes the baseline, hence the ascent added to the top edge.
        p_.drawText(x, horni + m.ascent(), text);
    }
    const char* jednotka = SLOUPCE_TABULE[static_cast<std::size_t>(sloupec)].jednotka;
    // Reached even when the value did not fit, so the unit is still drawn, with the pen set above.
    // The name column shows the logo's status in that strip when there is one.
    if (jednotka != nullptr) {
        kresliJednotku(QString::fromUtf8(jednotka), pismoJednotek(),
                       roz_.pruhJednotek(sloupec, radek));
    } else if (jmeno && !loga_.stav(radek).isEmpty()) {
        kresliJednotku(loga_.stav(radek), pismoStavuLoga(), roz_.pruhJednotek(sloupec, radek));
    }
}

void KresleniTabule::kresliJednotku(const QString& text, const QFont& pismo, const Obdelnik& pruh) {
    p_.setFont(pismo);
    p_.drawText(naQRect(pruh), Qt::AlignCenter | Qt::TextSingleLine, text);
}

void KresleniTabule::kresliObrazek(int sloupec, int radek) {
    if (!maZavodnika(radek)) {
        return;
    }
    const std::string& bunka =
        tabulka_[static_cast<std::size_t>(radek)][static_cast<std::size_t>(sloupec - 1)];
    // The cell's text selects the picture, by a different rule for the tank and the flag.
    const int id = sloupec == SLOUPEC_TABULE_NADRZ ? ObrazkyTabule::idNadrze(bunka)
                                                   : ObrazkyTabule::idPraporu(bunka);
    const QPixmap& obrazek = ObrazkyTabule::bitmapa(id);
    // With no picture for that id the cell stays plain background.
    if (!obrazek.isNull()) {
        const Obdelnik o = roz_.obrazek(sloupec, radek);
        p_.drawPixmap(o.L, o.T, obrazek);
    }
}

}  // namespace vorlenta
