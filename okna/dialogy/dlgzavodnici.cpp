/*
 * Builds eight rows of tick box, name, logo mark, file button and status text, and edits copies of
 * the stored names and logo paths. The constructor copies the settings first, then creates the
 * widgets, then replays the stored state through the same handlers that serve the user's clicks.
 * Logo paths change in loga_ as soon as a file is accepted or removed, while typed names reach
 * jmena_ only in accept. The settings themselves change when the caller runs predej.
 */
#include "dlgzavodnici.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "klikaciikona.h"
#include "velikostobrazku.h"

namespace vorlenta {

namespace {

constexpr int kNejsirsiLogo = 150;
constexpr int kNejvyssiLogo = 100;
// These numbers are part of the resource names: 107 loads :/dialogy/ikona107, so a picture with
// that number must exist for each.
constexpr int kIkonaVelka = 107;
constexpr int kIkonaPrijata = 108;
constexpr int kIkonaZadna = 109;

const QString kVychoziJmeno = QStringLiteral("default");

QString zUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

// The dialog keeps a reference to dialogy and uses it for messages and file choice, so that object
// must outlive the dialog.
CDlgZavodnici::CDlgZavodnici(const Nastaveni& nastaveni, bool rezimPruvodce, Dialogy& dialogy,
                             QWidget* rodic)
    : DialogVorlenty(QStringLiteral("Nastavení závodníků"), 416, 191, rodic), dialogy_(dialogy) {
    // The copies must be filled before vytvorPrvky, which puts the names into the edits, and
    // before inicializuj, which tests the names and checks the logo paths.
    for (int i = 0; i < POCET_RADKU; ++i) {
        jmena_[i] = zUtf8(nastaveni.jmeno(i));
        loga_[i] = zUtf8(nastaveni.logo(i));
    }
    vytvorPrvky();
    inicializuj(rezimPruvodce);
}

QString CDlgZavodnici::nazevLoga(const QString& cesta) {
    // With "C:\loga\a.bmp" the last separator is at 7 and the text from 8 on is "a.bmp". Without a
    // separator both searches give -1, so the whole string is returned.
    const qsizetype oddelovac = std::max(cesta.lastIndexOf(u'\\'), cesta.lastIndexOf(u'/'));
    return cesta.mid(oddelovac + 1);
}

void CDlgZavodnici::vytvorPrvky() {
    // The frames are created before the rows because later siblings are stacked above earlier
    // ones; created last, they would lie over the controls and take their clicks.
    umisti(new QGroupBox(QStringLiteral("Jméno :"), this), "skupinaJmeno", 80, 7, 115, 157);
    umisti(new QGroupBox(QStringLiteral("Výběr loga :"), this), "skupinaLogo", 198, 7, 211, 157);
    for (int i = 0; i < POCET_RADKU; ++i) {
        vytvorRadek(i);
    }
    ok_ = pridejOk(171, 170);
}

void CDlgZavodnici::vytvorRadek(int i) {
    Radek& radek = radky_[i];
    // Object names are a base number plus the row index, so row index 3 has check2003, edit2011
    // and button2027.
    auto jmeno = [&](int zaklad, const char* druh) {
        return QByteArray(druh) + QByteArray::number(zaklad + i);
    };
    radek.zaskrtnuti = umisti(new QCheckBox(QStringLiteral("Závodník číslo %1").arg(i + 1), this),
                              jmeno(2000, "check").constData(), 7, 31 + 16 * i, 69, 10);
    // Only the first box can be ticked at the start; a later one is enabled when the racer before
    // it is ticked.
    radek.zaskrtnuti->setEnabled(i == 0);
    radek.jmeno = umisti(new QLineEdit(jmena_[i], this), jmeno(2008, "edit").constData(), 87,
                         28 + 16 * i, 100, 14);
    radek.jmeno->setEnabled(false);
    // Rows are 16 units apart, which is 26 pixels at 1.625 pixels a unit, less than the 32-pixel
    // icon. Odd rows therefore shift their icon 30 units to the right and 2 up, so that
    // neighbouring icons do not cover each other.
    const bool licha = i % 2 == 1;
    radek.ikona = umisti(new KlikaciIkona(this), jmeno(2016, "ikona").constData(),
                         licha ? 233 : 203, 25 + 16 * i - (licha ? 2 : 0), 20, 20);
    // An icon static takes the size of its 32 x 32 picture.
    radek.ikona->resize(32, 32);
    nastavIkonuLoga(i, kIkonaZadna);
    radek.vyber = umisti(new QPushButton(QStringLiteral("Vyber ..."), this),
                         jmeno(2024, "button").constData(), 267, 26 + 16 * i, 50, 14);
    // Push buttons in a QDialog are auto-default, so without this Enter could open the file choice
    // instead of confirming with OK.
    radek.vyber->setAutoDefault(false);
    radek.vyber->setEnabled(false);
    radek.stav = umisti(new QLabel(QStringLiteral("logo nenalezeno"), this),
                        jmeno(2032, "stav").constData(), 321, i == 0 ? 29 : 28 + 16 * i, 82, 8);
    radek.stav->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    radek.stav->setEnabled(false);

    // The clicked signal comes from the user and not from setChecked. That is why inicializuj
    // calls the handler itself, and why unticking later rows inside the handler does not start it
    // again.
    connect(radek.zaskrtnuti, &QCheckBox::clicked, this, [this, i] { zaskrtnutiZmeneno(i); });
    connect(radek.vyber, &QPushButton::clicked, this, [this, i] { vyberLogo(i, false); });
    connect(radek.ikona, &KlikaciIkona::klepnuto, this, [this, i] { odeberLogo(i); });
}

void CDlgZavodnici::inicializuj(bool rezimPruvodce) {
    // Three default names mean the first three racers take part; their logo paths stay in loga_
    // but are not checked here.
    if (jmena_[0] == kVychoziJmeno && jmena_[1] == kVychoziJmeno && jmena_[2] == kVychoziJmeno) {
        for (int i = 0; i < 3; ++i) {
            radky_[i].zaskrtnuti->setChecked(true);
            zaskrtnutiZmeneno(i);
        }
    } else {
        for (int i = 0; i < POCET_RADKU; ++i) {
            if (!radky_[i].jmeno->text().isEmpty()) {
                radky_[i].zaskrtnuti->setChecked(true);
                zaskrtnutiZmeneno(i);
                // Checking the stored logo here replaces the initial "logo nenalezeno" with its
                // name or with the reason it was refused.
                vyberLogo(i, true);
            }
        }
    }
    if (rezimPruvodce) {
        ok_->setText(QStringLiteral("Další ..."));
    }
}

// Switching a racer off also switches off every racer after it, but keeps their logo paths.
void CDlgZavodnici::zaskrtnutiZmeneno(int i) {
    if (radky_[i].zaskrtnuti->isChecked()) {
        // The next racer only becomes available here; it is not ticked.
        if (i + 1 < POCET_RADKU) {
            radky_[i + 1].zaskrtnuti->setEnabled(true);
        }
        for (QWidget* prvek :
             {static_cast<QWidget*>(radky_[i].zaskrtnuti), static_cast<QWidget*>(radky_[i].jmeno),
              static_cast<QWidget*>(radky_[i].vyber), static_cast<QWidget*>(radky_[i].stav)}) {
            prvek->setEnabled(true);
        }
        return;
    }
    // Unticking racer 3 (i = 2) unticks and locks the boxes of 4 to 8, then clears the names of 3
    // to 8. The racer's own box stays enabled, so it can be ticked again.
    for (int k = i + 1; k < POCET_RADKU; ++k) {
        radky_[k].zaskrtnuti->setChecked(false);
        radky_[k].zaskrtnuti->setEnabled(false);
    }
    for (int k = i; k < POCET_RADKU; ++k) {
        radky_[k].jmeno->setEnabled(false);
        radky_[k].jmeno->clear();
        radky_[k].vyber->setEnabled(false);
        radky_[k].stav->setEnabled(false);
    }
}

// At opening the stored path is checked; otherwise the user picks a file. A logo that cannot
// be read or is too large is never taken, and a stored path stays stored.
void CDlgZavodnici::vyberLogo(int i, bool kontrolaPriOtevreni) {
    QString cesta = loga_[i];
    if (kontrolaPriOtevreni) {
        if (cesta.isEmpty()) {
            return;
        }
    } else {
        cesta =
            dialogy_.otevritSoubor(QStringLiteral("bitmap obrázky max. 150x100px (*.bmp)|*.bmp|"));
        // Cancelling the file choice leaves the row as it was.
        if (cesta.isEmpty()) {
            return;
        }
    }
    // The size comes from the header, so that a huge picture is reported by its size instead
    // of failing to fit in memory; one that fits must also load whole.
    const QSize velikost = vorlenta::velikostBitmapy(cesta);
    if (!velikost.isValid()) {
        radky_[i].stav->setText(QStringLiteral("v souboru došlo k chybě"));
        return;
    }
    // Both limits are inclusive: 150 x 100 passes, 151 x 100 is refused and its size is shown.
    if (velikost.width() > kNejsirsiLogo || velikost.height() > kNejvyssiLogo) {
        radky_[i].stav->setText(
            QStringLiteral("velikost %1x%2px").arg(velikost.width()).arg(velikost.height()));
        nastavIkonuLoga(i, kIkonaVelka);
        return;
    }
    if (vorlenta::nactiBitmapu(cesta).isNull()) {
        radky_[i].stav->setText(QStringLiteral("v souboru došlo k chybě"));
        return;
    }
    if (kontrolaPriOtevreni) {
        radky_[i].stav->setText(nazevLoga(loga_[i]));
    } else {
        // The path is stored only after the header, size and load checks, so a refused file leaves
        // the previous logo in place.
        loga_[i] = cesta;
        radky_[i].stav->setText(QFileInfo(cesta).fileName());
    }
    nastavIkonuLoga(i, kIkonaPrijata);
}

void CDlgZavodnici::odeberLogo(int i) {
    nastavIkonuLoga(i, kIkonaZadna);
    radky_[i].stav->setText(QStringLiteral("logo bylo odstraněno"));
    loga_[i].clear();
}

void CDlgZavodnici::nastavIkonuLoga(int i, int ikona) {
    radky_[i].ikona->setPixmap(QPixmap(QStringLiteral(":/dialogy/ikona%1").arg(ikona)));
    // The number of the mark shown, so that the row's state can be read without its pixels.
    radky_[i].ikona->setProperty("ikona", ikona);
    radky_[i].ikona->show();
}

void CDlgZavodnici::accept() {
    // Returning without QDialog::accept keeps the dialog open, so the user can fill in the name.
    // The first ticked row without one ends the check, so one message appears.
    for (const Radek& radek : radky_) {
        if (radek.zaskrtnuti->isChecked() && radek.jmeno->text().isEmpty()) {
            dialogy_.zprava(QStringLiteral("Jméno závodníka nesmí být prázdné!"),
                            QStringLiteral("Chyba"), Ikona::chyba);
            return;
        }
    }
    for (int i = 0; i < POCET_RADKU; ++i) {
        jmena_[i] = radky_[i].jmeno->text();
    }
    QDialog::accept();
}

void CDlgZavodnici::predej(Nastaveni& nastaveni) const {
    // Unticked rows are written too, which is how the logo paths of racers switched off survive.
    for (int i = 0; i < POCET_RADKU; ++i) {
        nastaveni[indexJmena(i)] = jmena_[i].toStdString();
        nastaveni[indexLoga(i)] = loga_[i].toStdString();
    }
}

}  // namespace vorlenta
