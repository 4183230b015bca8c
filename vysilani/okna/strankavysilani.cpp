/*
 * Shows the broker options as a form and keeps a status line in step with the running service. The
 * constructor fills the widgets from the remembered options; from then on the widgets hold the
 * edited values, and nastaveni() reads them afresh for both zkontroluj and uloz. The service is
 * held by const reference: the page reads its state and redraws the line on its zmena signal. What
 * may be edited follows from the check boxes and the user field, through povol.
 */
#include "strankavysilani.h"
#include "popisekstranky.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "tematavysilani.h"
#include "vysilanizavodu.h"

namespace vorlenta {
namespace {

// Hands the widget back in its own type, so that it can be created, named and stored within one
// member initialiser.
template <typename T>
T* pojmenuj(T* prvek, const char* jmeno) {
    prvek->setObjectName(QString::fromLatin1(jmeno));
    return prvek;
}

}  // namespace

StrankaVysilani::StrankaVysilani(const VysilaniZavodu& sluzba, QWidget* rodic)
    : StrankaMoznosti(rodic),
      sluzba_(sluzba),
      zapnuto_(pojmenuj(new QCheckBox(QStringLiteral("Vysílat závod na broker MQTT"), this),
                        "vysilaniZapnuto")),
      adresa_(pojmenuj(new QLineEdit(this), "vysilaniAdresa")),
      port_(pojmenuj(new QSpinBox(this), "vysilaniPort")),
      uzivatel_(pojmenuj(new QLineEdit(this), "vysilaniUzivatel")),
      heslo_(pojmenuj(new QLineEdit(this), "vysilaniHeslo")),
      tls_(pojmenuj(new QCheckBox(QStringLiteral("Šifrovat (TLS, certifikáty systému)"), this),
                    "vysilaniTls")),
      trat_(pojmenuj(new QLineEdit(this), "vysilaniTrat")),
      chyba_(popisekStranky(QStringLiteral("vysilaniChyba"), this)),
      stav_(popisekStranky(QStringLiteral("vysilaniStav"), this)) {
    setObjectName(QStringLiteral("strankaVysilani"));
    // The range also holds for the remembered value set below: a stored port of 0 would show as 1.
    port_->setRange(1, 65535);
    adresa_->setPlaceholderText(QStringLiteral("např. broker.klub.cz nebo 192.168.1.5"));
    uzivatel_->setPlaceholderText(QStringLiteral("bez přihlášení"));
    heslo_->setEchoMode(QLineEdit::Password);
    trat_->setPlaceholderText(QStringLiteral("např. Dráha A"));
    // Qt counts UTF-16 units here and chybaNazvuTrati counts code points, so the field is never
    // the looser of the two.
    trat_->setMaxLength(static_cast<int>(NEJDELSI_NAZEV_TRATI));
    chyba_->setStyleSheet(QStringLiteral("color: #b00020;"));

    // Filled before the signals are connected, so loading runs none of this page's slots.
    // Connected earlier, zmenTls would replace a remembered port 1883 with 8883 whenever TLS is
    // remembered as on.
    const NastaveniVysilani n = NastaveniVysilani::nacti();
    zapnuto_->setChecked(n.zapnuto);
    adresa_->setText(n.adresa);
    port_->setValue(n.port);
    uzivatel_->setText(n.uzivatel);
    heslo_->setText(n.heslo);
    tls_->setChecked(n.tls);
    trat_->setText(n.trat);

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Adresa brokeru:"), adresa_);
    formular->addRow(QStringLiteral("Port:"), port_);
    formular->addRow(QStringLiteral("Uživatel:"), uzivatel_);
    formular->addRow(QStringLiteral("Heslo:"), heslo_);
    formular->addRow(QString(), tls_);
    formular->addRow(QStringLiteral("Název trati:"), trat_);
    auto* poznamka = new QLabel(
        QStringLiteral("Program posílá stav závodu, každé kolo a každou událost do témat "
                       "vorlenta/<název trati>/…. Když broker není dostupný, zprávy počkají a "
                       "odejdou po opětovném připojení. Heslo se ukládá v nastavení programu "
                       "nešifrované. Stránky obrazovky všech tratí zapíše příkaz "
                       "„vorlenta --stranky-obrazovky SLOŽKA“."),
        this);
    poznamka->setWordWrap(true);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(zapnuto_);
    rozvrzeni->addLayout(formular);
    rozvrzeni->addWidget(chyba_);
    rozvrzeni->addWidget(stav_);
    rozvrzeni->addWidget(poznamka);
    rozvrzeni->addStretch(1);

    connect(zapnuto_, &QCheckBox::toggled, this, &StrankaVysilani::povol);
    // While the service is stopped, the status text depends on this box too.
    connect(zapnuto_, &QCheckBox::toggled, this, &StrankaVysilani::ukazStav);
    connect(uzivatel_, &QLineEdit::textChanged, this, &StrankaVysilani::povol);
    connect(tls_, &QCheckBox::toggled, this, &StrankaVysilani::zmenTls);
    connect(&sluzba_, &VysilaniZavodu::zmena, this, &StrankaVysilani::ukazStav);
    // The slots did not run while the fields were filled, so the first state is set by hand.
    povol();
    ukazStav();
}

// The address and the user lose the blanks around them, but the track name is taken as typed:
// chybaNazvuTrati refuses a blank at either end, and the user sees why.
NastaveniVysilani StrankaVysilani::nastaveni() const {
    NastaveniVysilani n;
    n.zapnuto = zapnuto_->isChecked();
    n.adresa = adresa_->text().trimmed();
    n.port = port_->value();
    n.uzivatel = uzivatel_->text().trimmed();
    // A password without a user is dropped, even when its disabled field still holds text.
    n.heslo = n.uzivatel.isEmpty() ? QString() : heslo_->text();
    n.tls = tls_->isChecked();
    n.trat = trat_->text();
    return n;
}

// Setting the text in both cases clears the message of an earlier failed check.
bool StrankaVysilani::zkontroluj() {
    const QString chyba = nastaveni().chyba();
    chyba_->setText(chyba);
    return chyba.isEmpty();
}

void StrankaVysilani::uloz() {
    nastaveni().uloz();
}

// With the broadcast off, the fields are greyed but keep their contents, and nastaveni() still
// reads them.
void StrankaVysilani::povol() {
    const bool zapnuto = zapnuto_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{adresa_, port_, uzivatel_, tls_, trat_}) {
        w->setEnabled(zapnuto);
    }
    // Uses the same trimming as nastaveni(), so a user of blanks alone counts as none in both.
    heslo_->setEnabled(zapnuto && !uzivatel_->text().trimmed().isEmpty());
}

// The usual port goes with TLS on and off; one of the user's own stays.
void StrankaVysilani::zmenTls(bool tls) {
    // The usual port of the state just left. Switching TLS on turns 1883 into 8883, switching it
    // off turns 8883 back, and 1884 stays either way.
    const int zpusobem =
        tls ? NastaveniVysilani::VYCHOZI_PORT : NastaveniVysilani::VYCHOZI_PORT_TLS;
    if (port_->value() == zpusobem) {
        port_->setValue(tls ? NastaveniVysilani::VYCHOZI_PORT_TLS
                            : NastaveniVysilani::VYCHOZI_PORT);
    }
}

// A stopped service shows its error first; without one, the text tells whether the ticked box
// still waits for OK.
void StrankaVysilani::ukazStav() {
    if (!sluzba_.bezi()) {
        if (!sluzba_.chyba().isEmpty()) {
            stav_->setText(QStringLiteral("Vysílání neběží: %1").arg(sluzba_.chyba()));
        } else {
            stav_->setText(zapnuto_->isChecked()
                               ? QStringLiteral("Vysílání se spustí po stisknutí OK.")
                               : QStringLiteral("Vysílání neběží."));
        }
        return;
    }
    // One copy of the state serves the whole text, so its parts belong to the same moment.
    const VysilacMqtt::Stav s = sluzba_.stav();
    QString text = s.pripojeno ? QStringLiteral("Připojeno k %1:%2.")
                                     .arg(sluzba_.nastaveni().adresa)
                                     .arg(sluzba_.nastaveni().port)
                               : QStringLiteral("Nepřipojeno: %1 Program to zkouší znovu.")
                                     .arg(s.chyba.empty() ? QStringLiteral("připojuji …")
                                                          : QString::fromStdString(s.chyba));
    // The counts are added whether connected or not, and only when above zero.
    if (s.cekajicich > 0) {
        text += QStringLiteral(" Zpráv ve frontě: %1.").arg(s.cekajicich);
    }
    if (s.zahozeno > 0) {
        text += QStringLiteral(" Zahozeno pro plnou frontu: %1.").arg(s.zahozeno);
    }
    stav_->setText(text);
}

}  // namespace vorlenta
