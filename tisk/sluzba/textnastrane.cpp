/*
 * Breaks a text into lines once, in the constructor, and adds up their height, which can be read
 * before nakresli paints the same lines.
 */
#include "textnastrane.h"

#include <QTextOption>

namespace vorlenta {

TextNaStrane::TextNaStrane(const QString& text, const QFont& pismo, double sirka,
                           Qt::Alignment zarovnani, QPaintDevice* zarizeni)
    : rozvrzeni_(std::make_unique<QTextLayout>(text, pismo, zarizeni)) {
    QTextOption volby(zarovnani);
    volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    rozvrzeni_->setTextOption(volby);
    rozvrzeni_->setCacheEnabled(true);
    rozvrzeni_->beginLayout();
    for (QTextLine radek = rozvrzeni_->createLine(); radek.isValid();
         radek = rozvrzeni_->createLine()) {
        // The width must be set before the height is read: it decides how much text the line
        // takes.
        radek.setLineWidth(sirka);
        radek.setPosition(QPointF(0, vyska_));
        vyska_ += radek.height();
        ++radku_;
    }
    rozvrzeni_->endLayout();
}

void TextNaStrane::nakresli(QPainter& malir, QPointF kde) const {
    rozvrzeni_->draw(&malir, kde);
}

}  // namespace vorlenta
