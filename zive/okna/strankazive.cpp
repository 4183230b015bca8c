/*
 * The options page on which the live results are switched on and given an address, a port and an
 * access code. The constructor fills the widgets from the stored settings and remembers them as
 * the starting point; from then on every edit runs ukazAdresu, which shows the service's state and
 * what a phone would open. The check, the saving and the display all read the widgets through
 * nastaveni, so they work with the same values. The service itself is only asked for its state
 * here.
 */
#include "strankazive.h"
#include "popisekstranky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "obrazekqr.h"
#include "pristup.h"
#include "zivevysledky.h"

namespace vorlenta {
StrankaZive::StrankaZive(const ZiveVysledky& sluzba, const QStringList& adresy, QWidget* rodic)
    : StrankaMoznosti(rodic),
      sluzba_(sluzba),
      zapnuto_(new QCheckBox(QStringLiteral("Zapnout živé výsledky pro telefony v síti"), this)),
      adresa_(new QComboBox(this)),
      port_(new QSpinBox(this)),
      kod_(new QLineEdit(this)),
      nahodnyKod_(new QPushButton(QStringLiteral("Náhodný kód"), this)),
      url_(popisekStranky(QStringLiteral("url"), this)),
      qr_(popisekStranky(QStringLiteral("qr"), this)),
      stav_(popisekStranky(QStringLiteral("stavZive"), this)),
      chyba_(popisekStranky(QStringLiteral("chybaZive"), this)) {
    setObjectName(QStringLiteral("strankaZive"));
    zapnuto_->setObjectName(QStringLiteral("zapnuto"));
    adresa_->setObjectName(QStringLiteral("adresa"));
    port_->setObjectName(QStringLiteral("port"));
    kod_->setObjectName(QStringLiteral("kod"));
    nahodnyKod_->setObjectName(QStringLiteral("nahodnyKod"));
    port_->setRange(1, 65535);
    // The field cuts off a code that is too long; one that is too short is left to zkontroluj.
    kod_->setMaxLength(static_cast<int>(MAX_DELKA_KODU));
    kod_->setPlaceholderText(QStringLiteral("bez kódu"));
    url_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    chyba_->setStyleSheet(QStringLiteral("color: #b00020;"));

    const NastaveniZive n = NastaveniZive::nacti();
    adresa_->addItems(adresy);
    // A remembered address this machine no longer has stays in view, so the user sees it.
    if (!n.adresa.isEmpty() && !adresy.contains(n.adresa)) {
        adresa_->addItem(n.adresa);
    }
    // Without a remembered address the box stays on its first item, which in the order of
    // seradAdresy is the one a phone can reach best.
    if (!n.adresa.isEmpty()) {
        adresa_->setCurrentText(n.adresa);
    }
    zapnuto_->setChecked(n.zapnuto);
    port_->setValue(n.port);
    kod_->setText(n.kod);

    auto* radekKodu = new QHBoxLayout;
    radekKodu->addWidget(kod_, 1);
    radekKodu->addWidget(nahodnyKod_);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Adresa počítače:"), adresa_);
    formular->addRow(QStringLiteral("Port:"), port_);
    formular->addRow(QStringLiteral("Přístupový kód:"), radekKodu);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(zapnuto_);
    rozvrzeni->addLayout(formular);
    rozvrzeni->addWidget(chyba_);
    rozvrzeni->addWidget(stav_);
    rozvrzeni->addWidget(url_);
    rozvrzeni->addWidget(qr_, 0, Qt::AlignHCenter);
    rozvrzeni->addStretch(1);

    // Connected only once the stored values are in, so that filling the widgets does not run
    // ukazAdresu on half of the settings.
    connect(zapnuto_, &QCheckBox::toggled, this, &StrankaZive::ukazAdresu);
    connect(adresa_, &QComboBox::currentTextChanged, this, &StrankaZive::ukazAdresu);
    connect(port_, &QSpinBox::valueChanged, this, &StrankaZive::ukazAdresu);
    connect(kod_, &QLineEdit::textChanged, this, &StrankaZive::ukazAdresu);
    // Setting the text emits textChanged, which redraws the address and the QR code.
    connect(nahodnyKod_, &QPushButton::clicked, this,
            [this] { kod_->setText(QString::fromStdString(nahodnyKod())); });
    // Read back from the widgets rather than taken from `n`, since they may have altered a value,
    // such as an empty address replaced by the first item. It has to be set before ukazAdresu,
    // which compares the widgets with it.
    puvodni_ = nastaveni();
    ukazAdresu();
}

QString StrankaZive::nazev() const {
    return QStringLiteral("Živé výsledky");
}

// Blanks around the code are cut here, so a pasted code with a space at its end is checked, saved
// and shown without it.
NastaveniZive StrankaZive::nastaveni() const {
    NastaveniZive n;
    n.zapnuto = zapnuto_->isChecked();
    n.adresa = adresa_->currentText();
    n.port = port_->value();
    n.kod = kod_->text().trimmed();
    return n;
}

// An empty code passes and means no code. Any other is checked even with the live results off,
// since it would be saved all the same; a missing address matters only when they are on. A letter
// with a diacritic fails because its UTF-8 bytes are outside A-Z, a-z and 0-9.
bool StrankaZive::zkontroluj() {
    const NastaveniZive n = nastaveni();
    if (!n.kod.isEmpty() && !platnyKod(n.kod.toStdString())) {
        chyba_->setText(QStringLiteral("Přístupový kód musí mít %1 až %2 písmen bez háčků a "
                                       "čárek nebo číslic. „Náhodný kód“ nabídne jeden.")
                            .arg(MIN_DELKA_KODU)
                            .arg(MAX_DELKA_KODU));
        kod_->setFocus();
        return false;
    }
    if (n.zapnuto && n.adresa.isEmpty()) {
        chyba_->setText(QStringLiteral("Tento počítač nemá žádnou adresu v síti."));
        return false;
    }
    chyba_->clear();
    return true;
}

// Saves what the widgets hold without checking it, so zkontroluj has to pass first.
void StrankaZive::uloz() {
    nastaveni().uloz();
}

// What a phone opens with the options shown: the address as text and as a QR code; and how
// the live results run now.
void StrankaZive::ukazAdresu() {
    const NastaveniZive n = nastaveni();
    for (QWidget* w : std::initializer_list<QWidget*>{adresa_, port_, kod_, nahodnyKod_}) {
        w->setEnabled(n.zapnuto);
    }
    // The service's own state goes before the switch: a running server or its error is reported
    // even after the user has changed the options, which do not touch it yet.
    if (sluzba_.bezi()) {
        stav_->setText(QStringLiteral("Živé výsledky běží na %1.").arg(sluzba_.adresa()));
    } else if (!sluzba_.chyba().isEmpty()) {
        stav_->setText(QStringLiteral("Živé výsledky neběží: %1").arg(sluzba_.chyba()));
    } else if (n.zapnuto) {
        stav_->setText(QStringLiteral("Živé výsledky se spustí po stisknutí OK."));
    } else {
        stav_->setText(QStringLiteral("Živé výsledky jsou vypnuté."));
    }
    QString url;
    // With the options as they were, the running server's own address is shown. After an edit it
    // is the address these options would give, and none when they are switched off or have no
    // address.
    if (sluzba_.bezi() && n == puvodni_) {
        url = sluzba_.adresa();
    } else if (n.zapnuto && !n.adresa.isEmpty()) {
        url = n.url();
    }
    // Both labels are hidden without an address, so the early return may leave the previous text
    // and picture in them.
    url_->setVisible(!url.isEmpty());
    qr_->setVisible(!url.isEmpty());
    if (url.isEmpty()) {
        return;
    }
    url_->setText(QStringLiteral("Telefony otevřou: %1\nnebo načtou tento QR kód:").arg(url));
    qr_->setPixmap(QPixmap::fromImage(obrazekQr(url, 4)));
}

}  // namespace vorlenta
