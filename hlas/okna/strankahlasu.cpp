/*
 * Builds the voice's options page, filling its check boxes from the stored options when it is
 * created. The main check box enables or disables the two groups below it through povolVolby.
 * Nothing is stored while the user clicks: uloz collects the boxes with moznosti and writes them
 * in one go. A new option therefore needs its check box in the constructor and its line in
 * moznosti.
 */
#include "strankahlasu.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "mluvciespeak.h"
#include "nastaveni.h"

namespace vorlenta {

StrankaHlasu::StrankaHlasu(const Nastaveni& nastaveni, bool zapnutoProBeh, QWidget* rodic)
    : StrankaMoznosti(rodic) {
    const MoznostiHlasu m = MoznostiHlasu::nacti();
    zapnuto_ = zaskrtavatko(QStringLiteral("Hlásit průběh závodu česky"),
                            QStringLiteral("hlasZapnuto"), m.zapnuto);
    co_ = new QGroupBox(QStringLiteral("Co hlas hlásí"), this);
    vedeni_ = zaskrtavatko(QStringLiteral("Změnu vedení"), QStringLiteral("hlasVedeni"), m.vedeni);
    nejrychlejsiKolo_ = zaskrtavatko(QStringLiteral("Nejrychlejší kolo závodu s časem"),
                                     QStringLiteral("hlasNejrychlejsiKolo"), m.nejrychlejsiKolo);
    zbyva_ = zaskrtavatko(QStringLiteral("Zbývající kola vedoucího (10, 5, 3, 2, poslední), "
                                         "v závodě na čas zbývající čas"),
                          QStringLiteral("hlasZbyva"), m.zbyva);
    cil_ = zaskrtavatko(QStringLiteral("Dojezd každého závodníka do cíle s pořadím"),
                        QStringLiteral("hlasCil"), m.cil);
    diskvalifikace_ = zaskrtavatko(QStringLiteral("Diskvalifikaci a návrat do závodu"),
                                   QStringLiteral("hlasDiskvalifikace"), m.diskvalifikace);
    preruseni_ = zaskrtavatko(QStringLiteral("Přerušení závodu a jeho pokračování"),
                              QStringLiteral("hlasPreruseni"), m.preruseni);
    penalizace_ = zaskrtavatko(QStringLiteral("Penalizace a varování ředitele závodu"),
                               QStringLiteral("hlasPenalizace"), m.penalizace);
    auto* co = new QVBoxLayout(co_);
    for (QCheckBox* volba :
         {vedeni_, nejrychlejsiKolo_, zbyva_, cil_, diskvalifikace_, preruseni_, penalizace_}) {
        // Adding a box to this layout also moves it from the page into the group co_, which is why
        // disabling the group disables the box.
        co->addWidget(volba);
    }

    kola_ = new QGroupBox(QStringLiteral("Každé kolo závodníků (jméno a čas kola)"), this);
    auto* kola = new QGridLayout(kola_);
    for (int radek = 0; radek < POCET_ZAVODNIKU; ++radek) {
        const std::string& jmeno = nastaveni.jmeno(radek);
        // The name is filled in last, so a percent sign in it cannot be taken for a placeholder.
        const QString popis = QStringLiteral("%1. %2").arg(radek + 1).arg(
            jmeno.empty() ? QStringLiteral("(bez závodníka)") : QString::fromStdString(jmeno));
        auto& volba = kolaZavodniku_[static_cast<std::size_t>(radek)];
        // Rows count from 0, but labels and object names count from 1: row 0 is hlasKola1.
        volba = zaskrtavatko(popis, QStringLiteral("hlasKola%1").arg(radek + 1),
                             m.kolaZavodniku[static_cast<std::size_t>(radek)]);
        // Fills columns of four from top to bottom: row 5, the sixth racer, lands in grid row 1,
        // column 1.
        kola->addWidget(volba, radek % 4, radek / 4);
    }

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(zapnuto_);
    // This only adds a note; the check box still shows the stored option, not the state forced for
    // this run.
    if (zapnutoProBeh) {
        rozvrzeni->addWidget(new QLabel(
            QStringLiteral("Pro tento běh programu je hlas zapnut volbou --hlas."), this));
    }
    rozvrzeni->addWidget(co_);
    rozvrzeni->addWidget(kola_);
    auto* poznamka = new QLabel(
        MluvciEspeak::dostupny()
            ? QStringLiteral("Hlas mluví programem espeak-ng. Vlastní nahrávky pevných vět "
                             "(WAV) patří do složky soubory/hlas/.")
            : QStringLiteral("Program espeak-ng nebyl nalezen: hlas není k dispozici "
                             "(balíček espeak-ng)."),
        this);
    poznamka->setObjectName(QStringLiteral("hlasPoznamka"));
    poznamka->setWordWrap(true);
    rozvrzeni->addWidget(poznamka);
    rozvrzeni->addStretch(1);
    connect(zapnuto_, &QCheckBox::toggled, this, &StrankaHlasu::povolVolby);
    // The signal comes only on a later change, and the box got its value before the connection, so
    // the groups' first state has to be set by hand.
    povolVolby();
}

QCheckBox* StrankaHlasu::zaskrtavatko(const QString& text, const QString& jmeno, bool hodnota) {
    auto* volba = new QCheckBox(text, this);
    volba->setObjectName(jmeno);
    volba->setChecked(hodnota);
    return volba;
}

// Disabling leaves the check marks as they are, so the choices come back when the voice is turned
// on again.
void StrankaHlasu::povolVolby() {
    co_->setEnabled(zapnuto_->isChecked());
    kola_->setEnabled(zapnuto_->isChecked());
}

// Reads disabled boxes too, so saving with the voice off keeps what was chosen below it.
MoznostiHlasu StrankaHlasu::moznosti() const {
    MoznostiHlasu m;
    m.zapnuto = zapnuto_->isChecked();
    m.vedeni = vedeni_->isChecked();
    m.nejrychlejsiKolo = nejrychlejsiKolo_->isChecked();
    m.zbyva = zbyva_->isChecked();
    m.cil = cil_->isChecked();
    m.diskvalifikace = diskvalifikace_->isChecked();
    m.preruseni = preruseni_->isChecked();
    m.penalizace = penalizace_->isChecked();
    for (std::size_t i = 0; i < kolaZavodniku_.size(); ++i) {
        m.kolaZavodniku[i] = kolaZavodniku_[i]->isChecked();
    }
    return m;
}

void StrankaHlasu::uloz() {
    moznosti().uloz();
}

}  // namespace vorlenta
