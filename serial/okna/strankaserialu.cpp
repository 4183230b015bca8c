/*
 * Offers the championships listed by the service in a drop-down and stores the chosen one through
 * VolbySerialu when the page is saved; the name, not the id, ties the choice to its championship.
 */
#include "strankaserialu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

#include "sluzbaserialu.h"
#include "volbyserialu.h"

namespace vorlenta {

StrankaSerialu::StrankaSerialu(SluzbaSerialu& sluzba, QWidget* rodic) : StrankaMoznosti(rodic) {
    naTabuli_ = new QComboBox(this);
    naTabuli_->setObjectName(QStringLiteral("poradiNaTabuli"));
    naTabuli_->addItem(QStringLiteral("Neukazovat"), QString());
    QString chyba;
    for (const DefiniceSerialu& d :
         sluzba.serialy(chyba).value_or(std::vector<DefiniceSerialu>{})) {
        const QString nazev = QString::fromStdString(d.nazev);
        naTabuli_->addItem(nazev, nazev);
    }
    // A championship remembered but gone (deleted, renamed) stays chosen until changed here.
    const QString zvoleny = VolbySerialu::nacti().naTabuli;
    // This also covers a list that could not be read: the remembered name is still offered, so
    // saving the page does not replace it with none.
    if (!zvoleny.isEmpty() && naTabuli_->findData(zvoleny) < 0) {
        naTabuli_->addItem(zvoleny, zvoleny);
    }
    // findData gives -1 when nothing matches; max turns that into row 0, "Neukazovat".
    naTabuli_->setCurrentIndex(std::max(0, naTabuli_->findData(zvoleny)));
    auto* rozvrzeni = new QFormLayout(this);
    rozvrzeni->addRow(QStringLiteral("Pořadí seriálu na tabuli po poslední rozjížďce večera:"),
                      naTabuli_);
    if (!chyba.isEmpty()) {
        rozvrzeni->addRow(new QLabel(chyba, this));
    }
}

QString StrankaSerialu::nazev() const {
    return QStringLiteral("Seriály");
}

void StrankaSerialu::uloz() {
    VolbySerialu{naTabuli_->currentData().toString()}.uloz();
}

}  // namespace vorlenta
