/*
 * Turns arrow clicks and the Up and Down keys into steps of one through posun, which first
 * announces the step and then moves the position within the range. Setting the range or position
 * from code sends no signal.
 */
#include "sipkynahorudolu.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

namespace vorlenta {

namespace {

QToolButton* sipka(QWidget* rodic, Qt::ArrowType smer, const char* jmeno) {
    auto* tlacitko = new QToolButton(rodic);
    tlacitko->setObjectName(QString::fromLatin1(jmeno));
    tlacitko->setArrowType(smer);
    tlacitko->setAutoRepeat(true);
    // The arrows take no focus, so the keys go to this widget's keyPressEvent.
    tlacitko->setFocusPolicy(Qt::NoFocus);
    return tlacitko;
}

}  // namespace

SipkyNahoruDolu::SipkyNahoruDolu(QWidget* rodic)
    : QWidget(rodic),
      nahoru_(sipka(this, Qt::UpArrow, "nahoru")),
      dolu_(sipka(this, Qt::DownArrow, "dolu")) {
    setFocusPolicy(Qt::ClickFocus);
    connect(nahoru_, &QToolButton::clicked, this, [this] { posun(+1); });
    connect(dolu_, &QToolButton::clicked, this, [this] { posun(-1); });
}

void SipkyNahoruDolu::nastavRozsah(int od, int po) {
    od_ = std::min(od, po);
    po_ = std::max(od, po);
    pozice_ = std::clamp(pozice_, od_, po_);
}

void SipkyNahoruDolu::nastavPozici(int pozice) {
    pozice_ = std::clamp(pozice, od_, po_);
}

void SipkyNahoruDolu::posun(int krok) {
    // The signal carries the old position and is sent even at the end of the range, where the
    // position then stays put.
    emit posunSeChysta(pozice_, krok);
    pozice_ = std::clamp(pozice_ + krok, od_, po_);
}

void SipkyNahoruDolu::keyPressEvent(QKeyEvent* udalost) {
    if (udalost->key() == Qt::Key_Up) {
        posun(+1);
    } else if (udalost->key() == Qt::Key_Down) {
        posun(-1);
    } else {
        QWidget::keyPressEvent(udalost);
    }
}

void SipkyNahoruDolu::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    const int horni = height() / 2;
    nahoru_->setGeometry(0, 0, width(), horni);
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    dolu_->setGeometry(0, horni, width(), height() - horni);
}

}  // namespace vorlenta
