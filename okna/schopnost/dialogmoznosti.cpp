/*
 * Builds a two-pane options dialog in which a list of page names drives a stack of pages beside
 * it. The list, the stack and stranky_ are filled together by pridejStranku, so one index means
 * the same page in all three. OK arrives in the overridden accept, which checks and then stores
 * the pages, while Cancel goes to reject and stores none.
 */
#include "dialogmoznosti.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "strankamoznosti.h"

namespace vorlenta {

DialogMoznosti::DialogMoznosti(QWidget* rodic)
    : QDialog(rodic), seznam_(new QListWidget(this)), obsah_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("dialogMoznosti"));
    setWindowTitle(QStringLiteral("Další možnosti"));
    seznam_->setObjectName(QStringLiteral("seznamStranek"));
    seznam_->setMaximumWidth(180);
    connect(seznam_, &QListWidget::currentRowChanged, obsah_, &QStackedWidget::setCurrentIndex);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &DialogMoznosti::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &DialogMoznosti::reject);
    auto* stred = new QHBoxLayout;
    stred->addWidget(seznam_);
    stred->addWidget(obsah_, 1);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(stred, 1);
    rozvrzeni->addWidget(tlacitka);
    resize(640, 420);
}

void DialogMoznosti::pridejStranku(StrankaMoznosti* stranka) {
    stranky_.push_back(stranka);
    // The stack becomes the page's parent, so the page is deleted with the dialog and stranky_
    // only borrows the pointer.
    obsah_->addWidget(stranka);
    seznam_->addItem(stranka->nazev());
    // A list without a selection reports row -1, so the first page added selects itself and later
    // ones leave the choice alone.
    if (seznam_->currentRow() < 0) {
        seznam_->setCurrentRow(0);
    }
}

void DialogMoznosti::ukazStranku(int index) {
    seznam_->setCurrentRow(index);
}

// Every page is remembered or none: a page that refuses its values is shown and the dialog
// stays open, before anything was stored.
void DialogMoznosti::accept() {
    for (std::size_t i = 0; i < stranky_.size(); ++i) {
        if (!stranky_[i]->zkontroluj()) {
            ukazStranku(static_cast<int>(i));
            return;
        }
    }
    for (StrankaMoznosti* stranka : stranky_) {
        stranka->uloz();
    }
    QDialog::accept();
}

}  // namespace vorlenta
