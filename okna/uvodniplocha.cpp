/*
 * Builds two child labels without a layout: their geometry comes from resizeEvent alone, which
 * still runs once odstranOvladace has deleted them.
 */
#include "uvodniplocha.h"

#include "zdroje.h"

#include "rozlozeniokna.h"

UvodniPlocha::UvodniPlocha(QWidget* rodic)
    : QWidget(rodic), obrazek_(new QLabel(this)), radek_(new QLabel(this)) {
    obrazek_->setObjectName(QStringLiteral("UvodniObrazek"));
    obrazek_->setPixmap(bitmapa102());
    radek_->setObjectName(QStringLiteral("StavovyRadek"));
    radek_->setAlignment(Qt::AlignCenter);
    // It shows the settings file's path: a name, never markup.
    radek_->setTextFormat(Qt::PlainText);
}

void UvodniPlocha::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    if (obrazek_) {
        obrazek_->setGeometry(obdelnikUvodnihoObrazku(size()));
    }
    if (radek_) {
        radek_->setGeometry(obdelnikStavovehoRadku(size()));
    }
}

void UvodniPlocha::odstranOvladace() {
    // Deleting a label clears its QPointer, so later resizes skip it and a second call deletes
    // null, which does nothing.
    delete obrazek_;
    delete radek_;
}
