/*
 * Shows the saved options of the reports and the site as a form and writes them back. The
 * constructor fills the widgets from VolbyTisku::nacti, and from then on the widgets alone hold
 * the state. Nothing is stored until uloz gathers them into a new VolbyTisku, so leaving the page
 * without that call changes nothing.
 */
#include "strankatisku.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogy.h"
#include "volbytisku.h"

namespace vorlenta {

StrankaTisku::StrankaTisku(Dialogy& dialogy, QWidget* rodic)
    : StrankaMoznosti(rodic), dialogy_(dialogy) {
    const VolbyTisku v = VolbyTisku::nacti();
    // The object names given here match the keys under which VolbyTisku stores the values, which
    // makes a field easy to trace from the form to the settings.
    klub_ = pole("klub", v.klub);
    logo_ = pole("logo", v.logo);
    nadpis_ = pole("nadpisDiplomu", QString::fromStdString(v.diplom.nadpis));
    uvod_ = pole("uvodDiplomu", QString::fromStdString(v.diplom.uvod));
    podpis_ = pole("podpisDiplomu", QString::fromStdString(v.diplom.podpis));
    slozkaWebu_ = pole("slozkaWebu", v.slozkaWebu);
    slozkaVeceru_ = pole("slozkaVeceru", v.slozkaVeceru);
    webPoVeceru_ = new QCheckBox(QStringLiteral("Zapsat web znovu po každém večeru"), this);
    webPoVeceru_->setObjectName(QStringLiteral("webPoVeceru"));
    webPoVeceru_->setChecked(v.webPoVeceru);
    auto* vybratLogo = new QPushButton(QStringLiteral("Vybrat ..."), this);
    connect(vybratLogo, &QPushButton::clicked, this, [this] {
        const QString soubor = dialogy_.otevritSoubor(QStringLiteral(
            "Obrázky (*.png *.jpg *.jpeg *.bmp *.svg)|*.png;*.jpg;*.jpeg;*.bmp;*.svg|"));
        // An empty path means the dialog was cancelled; the logo already entered then stays.
        if (!soubor.isEmpty()) {
            logo_->setText(soubor);
        }
    });
    // The logo's field takes all the spare width (stretch 1) and the button keeps its own size.
    auto* radekLoga = new QHBoxLayout;
    radekLoga->addWidget(logo_, 1);
    radekLoga->addWidget(vybratLogo);
    auto* rozvrzeni = new QFormLayout(this);
    rozvrzeni->addRow(QStringLiteral("Název klubu:"), klub_);
    rozvrzeni->addRow(QStringLiteral("Logo klubu:"), radekLoga);
    rozvrzeni->addRow(QStringLiteral("Nadpis diplomu:"), nadpis_);
    rozvrzeni->addRow(QStringLiteral("Text před akcí:"), uvod_);
    rozvrzeni->addRow(QStringLiteral("Podpis na diplomu:"), podpis_);
    rozvrzeni->addRow(QStringLiteral("Složka webu výsledků:"), slozkaWebu_);
    rozvrzeni->addRow(QString(), webPoVeceru_);
    rozvrzeni->addRow(QStringLiteral("Složka souborů večerů:"), slozkaVeceru_);
    auto* vysvetleni = new QLabel(
        QStringLiteral("Název a logo klubu stojí v záhlaví každé strany sestav a na diplomech. "
                       "Prázdná složka webu: program se na ni zeptá při každém zápisu. Web po "
                       "večeru se zapíše jen do nastavené složky. Večery webu jsou soubory "
                       "večerů ve složce večerů; prázdná: ve složce večera otevřeného v okně "
                       "„Večer“."),
        this);
    vysvetleni->setWordWrap(true);
    rozvrzeni->addRow(vysvetleni);
}

// The field gets the page as its parent, which deletes it; the caller keeps only the pointer.
// QLatin1String limits the name to Latin-1.
QLineEdit* StrankaTisku::pole(const char* nazev, const QString& hodnota) {
    auto* p = new QLineEdit(hodnota, this);
    p->setObjectName(QLatin1String(nazev));
    return p;
}

QString StrankaTisku::nazev() const {
    return QStringLiteral("Tisk a web");
}

// Starts from a default VolbyTisku and sets each of its fields, as saving writes them all: an
// option added to the struct but not here would be reset at each save.
void StrankaTisku::uloz() {
    VolbyTisku v;
    v.klub = klub_->text().trimmed();
    v.logo = logo_->text().trimmed();
    v.diplom.nadpis = nadpis_->text().toStdString();
    v.diplom.uvod = uvod_->text().toStdString();
    v.diplom.podpis = podpis_->text().toStdString();
    // Trimming matters for the folders, because an empty one has a meaning of its own: a field
    // holding just spaces must count as not set. The diploma's texts are kept exactly as typed.
    v.slozkaWebu = slozkaWebu_->text().trimmed();
    v.slozkaVeceru = slozkaVeceru_->text().trimmed();
    v.webPoVeceru = webPoVeceru_->isChecked();
    v.uloz();
}

}  // namespace vorlenta
