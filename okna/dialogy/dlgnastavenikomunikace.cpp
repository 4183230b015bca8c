#include "dlgnastavenikomunikace.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSerialPortInfo>

namespace vorlenta {

namespace {

constexpr int kPocetPortuCom = 32;

// The list is searched, whatever the case, from the item after the first one round to the
// first one, as the platform's combo box search does. A stored text that is not in the list
// (a USB adapter unplugged now, a simulated line, a value edited by hand) stays in the edit
// field with no item selected, so that OK keeps it unchanged.
void vyber(QComboBox* volba, const std::string& hodnota, int vychozi) {
    const QString text = QString::fromStdString(hodnota);
    int nalezeno = -1;
    if (text.isEmpty()) {
        nalezeno = vychozi;
    } else {
        for (int krok = 1; krok <= volba->count() && nalezeno < 0; ++krok) {
            const int index = krok % volba->count();
            if (volba->itemText(index).compare(text, Qt::CaseInsensitive) == 0) {
                nalezeno = index;
            }
        }
    }
    volba->setCurrentIndex(nalezeno);
    if (nalezeno < 0) {
        volba->setEditText(text);
    }
}

}  // namespace

QStringList CDlgNastaveniKomunikace::nabidkaPortu() {
    QStringList porty;
    for (int cislo = 1; cislo <= kPocetPortuCom; ++cislo) {
        porty << QStringLiteral("COM%1").arg(cislo);
    }
    for (const QSerialPortInfo& zarizeni : QSerialPortInfo::availablePorts()) {
        porty << zarizeni.systemLocation();
    }
    return porty;
}

CDlgNastaveniKomunikace::CDlgNastaveniKomunikace(const Nastaveni& nastaveni, bool rezimPruvodce,
                                                 QWidget* rodic)
    : DialogVorlenty(QStringLiteral("Nastavení komunikačního kanálu"), 159, 116, rodic) {
    port_ = pridejVolbu(1007, QStringLiteral("Komunikační port:"), 0);
    rychlost_ = pridejVolbu(1008, QStringLiteral("Přenosová rychlost:"), 1);
    bity_ = pridejVolbu(1009, QStringLiteral("Počet bitů:"), 2);
    stopBity_ = pridejVolbu(1010, QStringLiteral("Stop Bit:"), 3);
    parita_ = pridejVolbu(1011, QStringLiteral("Parita:"), 4);
    QPushButton* ok = pridejOk(54, 97);

    port_->addItems(nabidkaPortu());
    vyber(port_, nastaveni[KOMUNIKACNI_PORT], 0);
    rychlost_->addItems({"CBR_110", "CBR_300", "CBR_600", "CBR_1200", "CBR_2400", "CBR_4800",
                         "CBR_9600", "CBR_19200", "CBR_14400", "CBR_38400", "CBR_56000",
                         "CBR_57600", "CBR_115200", "CBR_128000", "CBR_256000"});
    vyber(rychlost_, nastaveni[RYCHLOST_PRENOSU], 6);
    bity_->addItems({"5", "6", "7", "8"});
    vyber(bity_, nastaveni[POCET_BITU], 3);
    stopBity_->addItems({"ONESTOPBIT", "ONE5STOPBITS", "TWOSTOPBITS"});
    vyber(stopBity_, nastaveni[STOP_BITY], 0);
    parita_->addItems({"EVENPARITY", "MARKPARITY", "NOPARITY", "ODDPARITY"});
    vyber(parita_, nastaveni[PARITA], 2);
    if (rezimPruvodce) {
        ok->setText(QStringLiteral("Dokončit"));
    }
}

QComboBox* CDlgNastaveniKomunikace::pridejVolbu(int id, const QString& popisek, int radek) {
    const int y = 7 + 18 * radek;
    const QByteArray cislo = QByteArray::number(id);
    umisti(new QLabel(popisek, this), ("popisek" + cislo).constData(), 7, y + 3, 67, 8);
    auto* volba = umisti(new QComboBox(this), ("combo" + cislo).constData(), 75, y, 78, 14);
    volba->setEditable(true);
    volba->setInsertPolicy(QComboBox::NoInsert);
    // The platform's combo box completes nothing: what the user types is what is stored.
    volba->setCompleter(nullptr);
    volba->setMaxVisibleItems(12);
    return volba;
}

void CDlgNastaveniKomunikace::predej(Nastaveni& nastaveni) const {
    nastaveni[KOMUNIKACNI_PORT] = port_->currentText().toStdString();
    nastaveni[RYCHLOST_PRENOSU] = rychlost_->currentText().toStdString();
    nastaveni[PARITA] = parita_->currentText().toStdString();
    nastaveni[POCET_BITU] = bity_->currentText().toStdString();
    nastaveni[STOP_BITY] = stopBity_->currentText().toStdString();
}

}  // namespace vorlenta
