/*
 * Builds the options page where the director turns the tablet page on, sets its code and session
 * length, and lets racers stop the race. The widgets start from the stored options; a change to
 * one of them runs ukaz, which compares the widgets with what tablet_ is running and shows the QR
 * codes only for what is in force. zkontroluj tests the code and uloz only stores the options, so
 * the running page does not change from here. tablet_ and zive_ are held by reference and must
 * outlive the widget.
 */
#include "strankatabletu.h"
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
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "obrazekqr.h"
#include "pristup.h"
#include "reditelnatabletu.h"
#include "zivevysledky.h"

namespace vorlenta {
namespace {

// An address on the running live results' server: its own query (the viewers' code) is kept
// for the racers' view, which needs it; the director's page has a code of its own.
QString adresaNaServeru(const ZiveVysledky& zive, const QString& cesta,
                        const QList<QPair<QString, QString>>& polozky, bool kodDivaku) {
    // Scheme, host and port stay as the server gives them; path and query are both replaced below.
    // Without kodDivaku the query starts empty, so the viewers' code is dropped and not passed on
    // to the tablet.
    QUrl url(zive.adresa());
    QUrlQuery dotaz;
    if (kodDivaku) {
        dotaz = QUrlQuery(url);
    }
    for (const auto& [klic, hodnota] : polozky) {
        dotaz.addQueryItem(klic, hodnota);
    }
    url.setPath(cesta);
    url.setQuery(dotaz);
    return url.toString();
}

}  // namespace

// Fills the widgets before any signal is connected, so that setting them does not run ukaz on a
// half-built page; the one call at the end brings the page into its first state.
StrankaTabletu::StrankaTabletu(const ReditelNaTabletu& tablet, const ZiveVysledky& zive,
                               QWidget* rodic)
    : StrankaMoznosti(rodic),
      tablet_(tablet),
      zive_(zive),
      zapnuto_(new QCheckBox(QStringLiteral("Zapnout stránku ředitele na tabletu"), this)),
      kod_(new QLineEdit(this)),
      nahodnyKod_(new QPushButton(QStringLiteral("Náhodný kód"), this)),
      hodin_(new QSpinBox(this)),
      stopJezdcu_(new QCheckBox(
          QStringLiteral("Jezdci smějí přerušit závod tlačítkem STOP na svém telefonu"), this)),
      stav_(popisekStranky(QStringLiteral("stavTabletu"), this)),
      chyba_(popisekStranky(QStringLiteral("chybaTabletu"), this)),
      qr_(popisekStranky(QStringLiteral("qrTabletu"), this)),
      jezdec_(new QComboBox(this)),
      qrJezdce_(popisekStranky(QStringLiteral("qrJezdce"), this)) {
    setObjectName(QStringLiteral("strankaTabletu"));
    zapnuto_->setObjectName(QStringLiteral("zapnutoTablet"));
    kod_->setObjectName(QStringLiteral("kodTabletu"));
    nahodnyKod_->setObjectName(QStringLiteral("nahodnyKodTabletu"));
    hodin_->setObjectName(QStringLiteral("hodinTabletu"));
    stopJezdcu_->setObjectName(QStringLiteral("stopJezdcu"));
    jezdec_->setObjectName(QStringLiteral("jezdecStopu"));
    // Typing stops at the upper limit only; a code that is too short or has other characters is
    // left for zkontroluj to refuse.
    kod_->setMaxLength(static_cast<int>(MAX_DELKA_KODU));
    hodin_->setRange(1, NastaveniTabletu::NEJVIC_HODIN);
    hodin_->setSuffix(QStringLiteral(" h"));
    chyba_->setStyleSheet(QStringLiteral("color: #b00020;"));

    const NastaveniTabletu n = NastaveniTabletu::nacti();
    zapnuto_->setChecked(n.zapnuto);
    // With no code stored yet a random one is put in the field. It is only an offer: nothing keeps
    // it until uloz runs.
    kod_->setText(n.kod.isEmpty() ? QString::fromStdString(nahodnyKod()) : n.kod);
    hodin_->setValue(n.hodin);
    stopJezdcu_->setChecked(n.stopJezdcu);
    const SnimekZavodu& snimek = tablet_.snimek();
    // One item for each racer in the snapshot's order, because ukazJezdce takes the channel from
    // the item's index. The list is filled once, here.
    for (const ZavodnikSnimku& z : snimek.zavodnici) {
        // The name goes in by the last arg call, so a "%1" inside a name is not taken for a place
        // to fill. Channel 2 without a name reads "2.".
        jezdec_->addItem(z.jmeno.empty() ? QStringLiteral("%1.").arg(z.kanal)
                                         : QStringLiteral("%1. %2").arg(z.kanal).arg(
                                               QString::fromStdString(z.jmeno)));
    }

    auto* radekKodu = new QHBoxLayout;
    radekKodu->addWidget(kod_, 1);
    radekKodu->addWidget(nahodnyKod_);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Kód ředitele:"), radekKodu);
    formular->addRow(QStringLiteral("Přihlášení platí:"), hodin_);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(zapnuto_);
    rozvrzeni->addLayout(formular);
    rozvrzeni->addWidget(stopJezdcu_);
    rozvrzeni->addWidget(chyba_);
    rozvrzeni->addWidget(stav_);
    rozvrzeni->addWidget(qr_, 0, Qt::AlignHCenter);
    auto* radekJezdce = new QFormLayout;
    radekJezdce->addRow(QStringLiteral("Odkaz STOP pro jezdce:"), jezdec_);
    rozvrzeni->addLayout(radekJezdce);
    rozvrzeni->addWidget(qrJezdce_, 0, Qt::AlignHCenter);
    rozvrzeni->addStretch(1);

    // The four options redraw the whole page, as each of them can put it out of step with what is
    // running. Choosing another racer changes only that racer's link, so ukazJezdce is enough.
    connect(zapnuto_, &QCheckBox::toggled, this, &StrankaTabletu::ukaz);
    connect(kod_, &QLineEdit::textChanged, this, &StrankaTabletu::ukaz);
    connect(hodin_, &QSpinBox::valueChanged, this, &StrankaTabletu::ukaz);
    connect(stopJezdcu_, &QCheckBox::toggled, this, &StrankaTabletu::ukaz);
    connect(jezdec_, &QComboBox::currentIndexChanged, this, &StrankaTabletu::ukazJezdce);
    // Setting the text emits textChanged, which runs ukaz; no call of its own is needed here.
    connect(nahodnyKod_, &QPushButton::clicked, this,
            [this] { kod_->setText(QString::fromStdString(nahodnyKod())); });
    ukaz();
}

QString StrankaTabletu::nazev() const {
    return QStringLiteral("Ředitel na tabletu");
}

NastaveniTabletu StrankaTabletu::nastaveni() const {
    // The code is trimmed here, so the check, the comparison in ukaz and the stored value all see
    // the same text without outer spaces.
    return {.zapnuto = zapnuto_->isChecked(),
            .kod = kod_->text().trimmed(),
            .hodin = hodin_->value(),
            .stopJezdcu = stopJezdcu_->isChecked()};
}

// Tests the code whether the page is ticked on or not, and leaves the reason in chyba_. A valid
// code clears the label, so an earlier message does not stay.
bool StrankaTabletu::zkontroluj() {
    const NastaveniTabletu n = nastaveni();
    QString chyba;
    if (!platnyKod(n.kod.toStdString())) {
        chyba = QStringLiteral(
                    "Kód ředitele musí mít %1 až %2 písmen bez háčků a čárek nebo "
                    "číslic. „Náhodný kód“ nabídne jeden.")
                    .arg(MIN_DELKA_KODU)
                    .arg(MAX_DELKA_KODU);
    } else if (n.kod == zive_.nastaveni().kod) {
        chyba = QStringLiteral("Kód ředitele musí být jiný než přístupový kód diváků.");
    }
    chyba_->setText(chyba);
    if (!chyba.isEmpty()) {
        kod_->setFocus();
    }
    return chyba.isEmpty();
}

void StrankaTabletu::uloz() {
    // Stores what the widgets show, without a test of its own; the running page takes new options
    // through ReditelNaTabletu::pouzij.
    nastaveni().uloz();
}

// The QR codes only for the page as it runs: what the page shows and is not in force yet is
// said instead.
void StrankaTabletu::ukaz() {
    const NastaveniTabletu n = nastaveni();
    // The tick box itself stays enabled, or the page could not be turned on again. jezdec_ is left
    // out because ukazJezdce decides about it.
    for (QWidget* w : std::initializer_list<QWidget*>{kod_, nahodnyKod_, hodin_, stopJezdcu_}) {
        w->setEnabled(n.zapnuto);
    }
    // Running is judged by the options tablet_ has taken, not by the tick box, and needs the live
    // results' server as well.
    const bool bezi = tablet_.nastaveni().zapnuto && zive_.bezi();
    // The comparison covers all four options: with 6 hours in force, setting 8 hides the QR code
    // until the new value is applied, and setting 6 again brings it back.
    const bool vPlatnosti = bezi && n == tablet_.nastaveni();
    // The order matters: without the server no other state can hold, and options in force must be
    // told apart from a ticked page still waiting for OK.
    if (!zive_.bezi()) {
        stav_->setText(
            QStringLiteral("Stránka ředitele běží na serveru živých výsledků: "
                           "zapněte je na stránce „Živé výsledky“."));
    } else if (vPlatnosti) {
        stav_->setText(QStringLiteral("Tablet ředitele načte tento QR kód (nebo otevře %1 a "
                                      "zadá kód):")
                           .arg(adresaNaServeru(zive_, QStringLiteral("/reditel"), {}, false)));
    } else if (n.zapnuto) {
        stav_->setText(QStringLiteral("Stránka ředitele se zapne po stisknutí OK."));
    } else {
        stav_->setText(
            QStringLiteral("Stránka ředitele je vypnutá; přihlášené tablety ji po "
                           "stisknutí OK ztratí."));
    }
    qr_->setVisible(vPlatnosti);
    if (vPlatnosti) {
        // Unlike the address in the text above, the one in the QR code carries the director's
        // code, so the tablet signs in without typing. As the options are in force, n.kod is the
        // code the running page accepts.
        qr_->setPixmap(
            QPixmap::fromImage(obrazekQr(adresaNaServeru(zive_, QStringLiteral("/reditel"),
                                                         {{QStringLiteral("kod"), n.kod}}, false),
                                         3)));
    }
    // The racers' link depends on the same options and on the server, so it is refreshed with each
    // redraw.
    ukazJezdce();
}

void StrankaTabletu::ukazJezdce() {
    // Both the option in force and the tick box must allow it: unticking hides the link at once,
    // while ticking shows it only after the option has been applied.
    const bool vidi = tablet_.nastaveni().zapnuto && zive_.bezi() &&
                      tablet_.nastaveni().stopJezdcu && stopJezdcu_->isChecked();
    jezdec_->setEnabled(vidi);
    qrJezdce_->setVisible(vidi);
    if (!vidi) {
        return;
    }
    // Items follow the snapshot's order from channel 1, so index 0 is channel 1 and index 2 is
    // channel 3.
    const int kanal = jezdec_->currentIndex() + 1;
    // The viewers' code stays in this address and the racer's token is added after it, since the
    // racer opens the viewers' side of the server.
    const QString url = adresaNaServeru(
        zive_, QStringLiteral("/jezdec/%1").arg(kanal),
        {{QStringLiteral("stop"), QString::fromStdString(tablet_.tokenJezdce(kanal))}}, true);
    qrJezdce_->setPixmap(QPixmap::fromImage(obrazekQr(url, 3)));
    qrJezdce_->setToolTip(url);
}

}  // namespace vorlenta
