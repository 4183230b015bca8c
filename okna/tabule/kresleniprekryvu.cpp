/*
 * Paints the marks of PrekryvTabule over a board that is already drawn. The kresli method goes
 * through the framed rows that hold a racer and paints the band last, so the band lies over
 * whatever it meets. The rectangles come from PrekryvTabule, and a mark whose rectangle misses the
 * region being repainted is skipped. Nothing is kept between calls, but the painter's pen and font
 * are left changed.
 */
#include "kresleniprekryvu.h"

#include <algorithm>

#include "pismotabule.h"

namespace vorlenta {
namespace {

// R and B are the first pixels outside, so their differences are the plain width and height;
// QRect's own right() is then R - 1.
QRect naQRect(const Obdelnik& o) {
    return QRect(o.L, o.T, o.sirka(), o.vyska());
}

// The colours of a track call as marshals' flags have them.
const QColor ZLUTA(255, 212, 0);
const QColor ZELENA(46, 173, 60);
const QColor ORANZOVA(232, 118, 0);
const QColor CERVENA(176, 0, 32);

// The largest of the unit texts' sizes down to 6 points at which the text fits the width.
QFont pismoNaSirku(const QString& text, int sirka, int nejvic) {
    // Measures the text again at each smaller size. At 6 points the loop ends whether or not the
    // text fits, and a starting size of 6 or less is used as it is.
    QFont pismo = PismoTabule::vBodech(nejvic);
    for (int body = nejvic; body > 6 && QFontMetrics(pismo).horizontalAdvance(text) > sirka;
         --body) {
        pismo = PismoTabule::vBodech(body - 1);
    }
    return pismo;
}

}  // namespace

KresleniPrekryvu::KresleniPrekryvu(QPainter& p, const RozlozeniTabule& rozlozeni,
                                   const PrekryvTabule& prekryv, const Tabulka& tabulka)
    : p_(p), roz_(rozlozeni), prekryv_(prekryv), tabulka_(tabulka) {}

void KresleniPrekryvu::kresli(const QRegion& oblast) {
    for (int r = 0; r < roz_.pocetRadku(); ++r) {
        if (roz_.radekZobrazen(r) &&
            tabulka_[static_cast<std::size_t>(r)][SLOUPEC_JMENO] != BEZ_ZAVODNIKA) {
            kresliZnacky(oblast, r);
        }
    }
    kresliPas(oblast);
}

void KresleniPrekryvu::kresliPas(const QRegion& oblast) {
    const PrekryvTabule::Pas pas = prekryv_.pas();
    const QRect pruh = naQRect(PrekryvTabule::oblastPasu(roz_));
    if (pas == PrekryvTabule::Pas::zadny || !oblast.intersects(pruh)) {
        return;
    }
    p_.fillRect(pruh, pas == PrekryvTabule::Pas::prerusen ? ZLUTA : ZELENA);
    p_.setPen(pas == PrekryvTabule::Pas::prerusen ? Qt::black : Qt::white);
    // The text's cell takes seven tenths of the band: a band 50 pixels high gives a cell of 35.
    p_.setFont(PismoTabule::podleVyskyBunky(pruh.height() * 7 / 10, true));
    p_.drawText(pruh, Qt::AlignCenter | Qt::TextSingleLine,
                QString::fromUtf8(PrekryvTabule::textPasu(pas)));
}

void KresleniPrekryvu::kresliZnacky(const QRegion& oblast, int radek) {
    if (prekryv_.nezapocteno(radek)) {
        const QRect znacka = naQRect(PrekryvTabule::oblastNezapocteno(roz_, radek));
        if (oblast.intersects(znacka)) {
            const QString text = QStringLiteral("NEZAPOČTENO");
            p_.fillRect(znacka, ORANZOVA);
            p_.setPen(Qt::white);
            // The 4 pixels leave a margin of 2 on each side of the centred text.
            p_.setFont(pismoNaSirku(text, znacka.width() - 4, 12));
            p_.drawText(znacka, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
    }
    if (!prekryv_.penalizace(radek).empty()) {
        kresliPenalizaci(oblast, radek);
    }
    if (prekryv_.opraven(radek)) {
        const QRect znacka = naQRect(PrekryvTabule::oblastOpravy(roz_, radek));
        if (oblast.intersects(znacka)) {
            const QString text = QStringLiteral("opraveno ");
            QFont pismo = pismoNaSirku(text, znacka.width(), 9);
            pismo.setItalic(true);
            p_.setFont(pismo);
            p_.setPen(CERVENA);
            p_.drawText(znacka, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
        }
    }
}

// A small red label at the top right of the gap cell, above the gap, which it never covers.
void KresleniPrekryvu::kresliPenalizaci(const QRegion& oblast, int radek) {
    const QRect pruh = naQRect(PrekryvTabule::oblastPenalizace(roz_, radek));
    if (!oblast.intersects(pruh)) {
        return;
    }
    const QString text = QString::fromStdString(prekryv_.penalizace(radek));
    const QFont pismo = pismoNaSirku(text, pruh.width() - 8, 9);
    // The label is as wide as its text plus 4 pixels on each side, but no wider than the strip.
    const int sirka = std::min(pruh.width(), QFontMetrics(pismo).horizontalAdvance(text) + 8);
    // QRect's right() is the last pixel inside, hence the + 1: with right() at 299 and a label of
    // 60 pixels, it covers 240 to 299.
    const QRect stitek(pruh.right() - sirka + 1, pruh.top(), sirka, pruh.height());
    p_.fillRect(stitek, CERVENA);
    p_.setFont(pismo);
    p_.setPen(Qt::white);
    p_.drawText(stitek, Qt::AlignCenter | Qt::TextSingleLine, text);
}

}  // namespace vorlenta
