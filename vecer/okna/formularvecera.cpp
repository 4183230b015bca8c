/*
 * Lets the user put together a new evening in a window of its own and hands it over to be started.
 * The widgets hold the whole state: the order and ticks of the list are the entrants and their
 * seeding, the rows of the table are the rounds. Saving builds an evening from them, checks it by
 * writing and reading it as a file's text, and passes a freshly built one to the zalozit callback.
 * The window closes when no reason comes back; otherwise it shows the reason and keeps the input.
 */
#include "formularvecera.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "rozpis.h"
#include "sluzbavecera.h"
#include "souborvecera.h"

namespace vorlenta {

namespace {

// The columns of the table of rounds, in the order of its header labels. SLOUPCU comes last and so
// equals their number; a new column goes before it and needs its label too.
enum Sloupec { TYP, DELKA, FORMAT, POSTUP, FINALE, PORADI, SLOUPCU };

constexpr int NEJVIC_KOL_RUNDY = 100000;
constexpr int NEJVIC_SEKUND_RUNDY = 24 * 3600;

QString nazevPravidla(PravidloPoradi p) {
    switch (p) {
        case PravidloPoradi::body:
            return QStringLiteral("Body");
        case PravidloPoradi::kola:
            return QStringLiteral("Kola celkem");
        case PravidloPoradi::nejlepsiKolo:
            return QStringLiteral("Nejlepší kolo");
        case PravidloPoradi::finale:
            return QStringLiteral("Pořadí finále");
    }
    // Reached only by a value outside the enum.
    return {};
}

// The object name lets the button be found by name among the window's children.
QPushButton* tlacitko(const QString& text, const char* jmeno, QWidget* rodic) {
    auto* t = new QPushButton(text, rodic);
    t->setObjectName(QString::fromLatin1(jmeno));
    return t;
}

// Each item carries the number of its enum value, so the choice is read back from the data and
// does not depend on the text or the order of the items. A value that is not in hodnoty leaves the
// box with nothing chosen.
template <typename T, std::size_t N, typename Nazev>
QComboBox* vyber(const std::array<T, N>& hodnoty, T zvolena, Nazev nazev) {
    auto* v = new QComboBox;
    for (const T h : hodnoty) {
        v->addItem(nazev(h), static_cast<int>(h));
    }
    v->setCurrentIndex(v->findData(static_cast<int>(zvolena)));
    return v;
}

// The range is set before the value, because a spin box cuts a value to the range it has at that
// moment: by default 0 to 99, so 500 would end up as 99.
QSpinBox* cislo(int od, int po, int hodnota) {
    auto* c = new QSpinBox;
    c->setRange(od, po);
    c->setValue(hodnota);
    return c;
}

}  // namespace

// No round sets nasazeni, so each is seeded by the one before: the practice runs in the entrants'
// order, its best laps seed the timed round, and the laps driven there seed the finals. At most
// two finals are run, and one racer moves up from the lower.
std::vector<Runda> vychoziProgram() {
    return {{.typ = TypZavodu::trenink,
             .delkaMs = 30000,
             .format = FormatRozjizdek::podlePoradi,
             .poradi = PravidloPoradi::nejlepsiKolo},
            {.typ = TypZavodu::naCas,
             .delkaMs = 30000,
             .format = FormatRozjizdek::rotace,
             .poradi = PravidloPoradi::kola},
            {.typ = TypZavodu::naKola,
             .kol = 5,
             .format = FormatRozjizdek::finale,
             .postup = 1,
             .nejvyseFinale = 2,
             .poradi = PravidloPoradi::finale}};
}

// The roster is used just to fill the list and is not kept, so later changes to it do not show in
// an open window. The rounds of the default program are added last, as pridejRundu needs the table
// that vytvorRundy makes.
FormularVecera::FormularVecera(std::vector<Zavodnik> soupiska, Zalozit zalozit, QWidget* rodic)
    : QWidget(rodic, Qt::Window), zalozit_(std::move(zalozit)) {
    setObjectName(QStringLiteral("formularVecera"));
    setWindowTitle(QStringLiteral("Nový večer"));
    resize(1000, 640);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(vytvorHlavicku());
    auto* stred = new QHBoxLayout;
    stred->addWidget(vytvorUcastniky(soupiska), 1);
    stred->addWidget(vytvorRundy(), 3);
    rozvrzeni->addLayout(stred, 1);
    auto* spodek = new QHBoxLayout;
    stav_ = new QLabel(this);
    stav_->setObjectName(QStringLiteral("stav"));
    stav_->setWordWrap(true);
    spodek->addWidget(stav_, 1);
    QPushButton* ulozit = tlacitko(QStringLiteral("Uložit a spustit ..."), "ulozit", this);
    connect(ulozit, &QPushButton::clicked, this, &FormularVecera::OnUlozit);
    spodek->addWidget(ulozit);
    rozvrzeni->addLayout(spodek);
    for (const Runda& r : vychoziProgram()) {
        pridejRundu(r);
    }
}

QWidget* FormularVecera::vytvorHlavicku() {
    auto* hlavicka = new QWidget(this);
    auto* formular = new QFormLayout(hlavicka);
    formular->setContentsMargins(0, 0, 0, 0);
    nazev_ = new QLineEdit(QStringLiteral("Klubový večer"), hlavicka);
    nazev_->setObjectName(QStringLiteral("nazev"));
    datum_ = new QDateEdit(QDate::currentDate(), hlavicka);
    datum_->setObjectName(QStringLiteral("datum"));
    datum_->setCalendarPopup(true);
    datum_->setDisplayFormat(QStringLiteral("d. M. yyyy"));
    kanalu_ = cislo(1, NEJVIC_KANALU, 4);
    kanalu_->setObjectName(QStringLiteral("kanalu"));
    odpocet_ = cislo(0, 3600, 0);
    odpocet_->setObjectName(QStringLiteral("odpocet"));
    odpocet_->setSuffix(QStringLiteral(" s"));
    // Shown instead of the number at the lowest value, which is 0 here and means no countdown.
    odpocet_->setSpecialValueText(QStringLiteral("bez odpočtu"));
    vysledek_ = new QComboBox(hlavicka);
    vysledek_->setObjectName(QStringLiteral("vysledek"));
    vysledek_->addItem(QStringLiteral("pořadí poslední rundy"),
                       static_cast<int>(VysledekVecera::posledniRunda));
    vysledek_->addItem(QStringLiteral("součet bodů rund"),
                       static_cast<int>(VysledekVecera::soucetBodu));
    formular->addRow(QStringLiteral("Název:"), nazev_);
    formular->addRow(QStringLiteral("Datum:"), datum_);
    formular->addRow(QStringLiteral("Kanálů:"), kanalu_);
    formular->addRow(QStringLiteral("Odpočet před rozjížďkou:"), odpocet_);
    formular->addRow(QStringLiteral("Výsledek večera:"), vysledek_);
    return hlavicka;
}

QWidget* FormularVecera::vytvorUcastniky(const std::vector<Zavodnik>& soupiska) {
    auto* cast = new QWidget(this);
    auto* svisle = new QVBoxLayout(cast);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->addWidget(
        new QLabel(QStringLiteral("Účastníci (zaškrtnout, v pořadí nasazení):"), cast));
    ucastnici_ = new QListWidget(cast);
    ucastnici_->setObjectName(QStringLiteral("ucastnici"));
    for (const Zavodnik& z : soupiska) {
        auto* polozka = new QListWidgetItem(QString::fromStdString(z.jmeno), ucastnici_);
        // The id travels with the item when it is moved, so vecer() reads the right racer whatever
        // row the item ends up in.
        polozka->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(z.id));
        polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
        polozka->setCheckState(Qt::Unchecked);
    }
    svisle->addWidget(ucastnici_, 1);
    auto* posun = new QHBoxLayout;
    QPushButton* nahoru = tlacitko(QStringLiteral("Nahoru"), "nahoru", cast);
    QPushButton* dolu = tlacitko(QStringLiteral("Dolů"), "dolu", cast);
    // One slot serves both buttons: -1 moves the racer up, 1 moves them down.
    connect(nahoru, &QPushButton::clicked, this, [this] { OnNahoru(-1); });
    connect(dolu, &QPushButton::clicked, this, [this] { OnNahoru(1); });
    posun->addWidget(nahoru);
    posun->addWidget(dolu);
    svisle->addLayout(posun);
    if (soupiska.empty()) {
        svisle->addWidget(new QLabel(
            QStringLiteral(
                "Soupiska klubu je prázdná: závodníky přidejte v „Závodníci klubu ...“."),
            cast));
    }
    return cast;
}

QWidget* FormularVecera::vytvorRundy() {
    auto* cast = new QWidget(this);
    auto* svisle = new QVBoxLayout(cast);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->addWidget(new QLabel(QStringLiteral("Program večera:"), cast));
    rundy_ = new QTableWidget(0, SLOUPCU, cast);
    rundy_->setObjectName(QStringLiteral("rundy"));
    rundy_->setHorizontalHeaderLabels({QStringLiteral("Druh"), QStringLiteral("Délka"),
                                       QStringLiteral("Formát"), QStringLiteral("Postup"),
                                       QStringLiteral("Finále nejvýše"), QStringLiteral("Pořadí")});
    rundy_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rundy_->horizontalHeader()->setStretchLastSection(true);
    svisle->addWidget(rundy_, 1);
    auto* tlacitka = new QHBoxLayout;
    QPushButton* pridat = tlacitko(QStringLiteral("Přidat rundu"), "pridatRundu", cast);
    QPushButton* odebrat = tlacitko(QStringLiteral("Odebrat rundu"), "odebratRundu", cast);
    connect(pridat, &QPushButton::clicked, this, [this] {
        pridejRundu({.typ = TypZavodu::naKola, .kol = 5, .format = FormatRozjizdek::rotace});
    });
    connect(odebrat, &QPushButton::clicked, this, [this] {
        // With no row selected the last one goes. In an empty table the number is -1, which
        // matches no row.
        const int radek = rundy_->currentRow() >= 0 ? rundy_->currentRow() : rundy_->rowCount() - 1;
        rundy_->removeRow(radek);
    });
    tlacitka->addWidget(pridat);
    tlacitka->addWidget(odebrat);
    tlacitka->addStretch(1);
    svisle->addLayout(tlacitka);
    return cast;
}

// Adds a row whose cells are widgets, not table items; runda() later reads the values straight
// from them.
void FormularVecera::pridejRundu(const Runda& r) {
    const int radek = rundy_->rowCount();
    rundy_->insertRow(radek);
    QComboBox* typ = vyber(VSECHNY_TYPY, r.typ, [](TypZavodu t) {
        return QString::fromUtf8(nazevTypu(t).data(), static_cast<int>(nazevTypu(t).size()));
    });
    rundy_->setCellWidget(radek, TYP, typ);
    // One box serves for laps and for seconds: a race over 5 laps shows 5, a round of 30000 ms
    // shows 30. Parts of a second are dropped by the division.
    const int delka = r.typ == TypZavodu::naKola ? r.kol : static_cast<int>(r.delkaMs / 1000);
    // Starts with the wider of the two limits so that no starting value is cut too early;
    // obnovDelku sets the one that fits the type.
    rundy_->setCellWidget(radek, DELKA, cislo(0, NEJVIC_KOL_RUNDY, delka));
    rundy_->setCellWidget(radek, FORMAT, vyber(VSECHNY_FORMATY, r.format, [](FormatRozjizdek f) {
                              const std::string_view n = nazevFormatu(f);
                              return QString::fromUtf8(n.data(), static_cast<int>(n.size()));
                          }));
    rundy_->setCellWidget(radek, POSTUP, cislo(0, NEJVIC_KANALU - 1, r.postup));
    rundy_->setCellWidget(radek, FINALE, cislo(0, 26, r.nejvyseFinale));
    rundy_->setCellWidget(radek, PORADI, vyber(VSECHNA_PRAVIDLA, r.poradi, nazevPravidla));
    // The row is looked up when the type changes, not captured, because removing a row above
    // shifts the numbers of those below it.
    connect(typ, &QComboBox::currentIndexChanged, this, [this, typ] {
        for (int i = 0; i < rundy_->rowCount(); ++i) {
            if (rundy_->cellWidget(i, TYP) == typ) {
                obnovDelku(i);
            }
        }
    });
    // The type was chosen before the signal was connected, so the unit and the limit of the new
    // row have to be set here once.
    obnovDelku(radek);
}

// Laps for a race over laps, seconds for the others (0: a practice that does not end).
void FormularVecera::obnovDelku(int radek) {
    auto* typ = qobject_cast<QComboBox*>(rundy_->cellWidget(radek, TYP));
    auto* delka = qobject_cast<QSpinBox*>(rundy_->cellWidget(radek, DELKA));
    const bool naKola = static_cast<TypZavodu>(typ->currentData().toInt()) == TypZavodu::naKola;
    delka->setSuffix(naKola ? QStringLiteral(" kol") : QStringLiteral(" s"));
    // Lowering the maximum also cuts the value: 100000 laps turned into a timed round becomes
    // 86400 s, and switching back does not restore it.
    delka->setMaximum(naKola ? NEJVIC_KOL_RUNDY : NEJVIC_SEKUND_RUNDY);
}

// Turns one row into a round. The row must exist, since the cells are used without a check for a
// missing widget.
Runda FormularVecera::runda(int radek) const {
    const auto hodnota = [this, radek](int sloupec) {
        // A cell holds either a choice or a number; the cast gives null for a widget of the other
        // kind, and the number box is read then.
        if (auto* v = qobject_cast<QComboBox*>(rundy_->cellWidget(radek, sloupec))) {
            return v->currentData().toInt();
        }
        return qobject_cast<QSpinBox*>(rundy_->cellWidget(radek, sloupec))->value();
    };
    Runda r;
    r.typ = static_cast<TypZavodu>(hodnota(TYP));
    if (r.typ == TypZavodu::naKola) {
        r.kol = hodnota(DELKA);
    } else {
        // The box holds seconds and the round milliseconds: 30 becomes 30000.
        r.delkaMs = static_cast<std::int64_t>(hodnota(DELKA)) * 1000;
    }
    r.format = static_cast<FormatRozjizdek>(hodnota(FORMAT));
    // In the other formats both fields stay 0, whatever their boxes show, so leftover numbers do
    // not get into the evening.
    if (r.format == FormatRozjizdek::finale) {
        r.postup = hodnota(POSTUP);
        r.nejvyseFinale = hodnota(FINALE);
    }
    r.poradi = static_cast<PravidloPoradi>(hodnota(PORADI));
    return r;
}

// Builds a new evening on each call and asks for a new key each time, so the one that chyba()
// checks and the one that gets saved are separate objects made from the same widgets. The lists of
// heats run, heats voided and swaps stay empty, as nothing has been run.
Vecer FormularVecera::vecer() const {
    Vecer v;
    v.klic = novyKlicVecera();
    v.nazev = nazev_->text().trimmed().toStdString();
    v.datum = datum_->date().toString(Qt::ISODate).toStdString();
    v.kanalu = kanalu_->value();
    v.odpocetS = odpocet_->value();
    v.vysledek = static_cast<VysledekVecera>(vysledek_->currentData().toInt());
    // The order of the rows becomes the seeding, so the ticked ones must be taken from top to
    // bottom. The entrants keep the defaults: from the first round on, not withdrawn.
    for (int i = 0; i < ucastnici_->count(); ++i) {
        const QListWidgetItem* p = ucastnici_->item(i);
        if (p->checkState() == Qt::Checked) {
            v.ucastnici.push_back(
                {.id = p->data(Qt::UserRole).toLongLong(), .jmeno = p->text().toStdString()});
        }
    }
    for (int r = 0; r < rundy_->rowCount(); ++r) {
        v.rundy.push_back(runda(r));
    }
    return v;
}

// As a file of it would be checked: the same rules, the same Czech reasons.
QString FormularVecera::chyba() const {
    const Vecer v = vecer();
    // The two empty lists are caught first, so that the user is told what to do in this window.
    if (v.ucastnici.empty()) {
        return QStringLiteral("Zaškrtněte účastníky večera.");
    }
    if (v.rundy.empty()) {
        return QStringLiteral("Přidejte do programu aspoň jednu rundu.");
    }
    // The evening is written as text and read back, so a limit changed in the reader applies here
    // without a second copy of the rules. Just the reason is used; the evening read is dropped.
    const NactenyVecer kontrola = vecerZTextu(textVecera(v));
    return QString::fromStdString(kontrola.chyba);
}

// The callback is called only when the form's own check found nothing, and its answer is again a
// reason, empty for success. The text is set in both cases, so a new attempt replaces the old
// reason.
void FormularVecera::OnUlozit() {
    QString duvod = chyba();
    if (duvod.isEmpty()) {
        duvod = zalozit_(vecer());
    }
    stav_->setText(duvod);
    if (duvod.isEmpty()) {
        close();
    }
}

void FormularVecera::OnNahoru(int posun) {
    const int i = ucastnici_->currentRow();
    const int cil = i + posun;
    // currentRow is -1 when no racer is selected; the first racer cannot go further up nor the
    // last further down.
    if (i < 0 || cil < 0 || cil >= ucastnici_->count()) {
        return;
    }
    // takeItem hands the item over to the caller and insertItem gives it back to the list, so
    // nothing may return in between. Moving row 1 down: after the removal its neighbour slides to
    // row 1, and inserting at 2 puts the racer right behind it.
    QListWidgetItem* p = ucastnici_->takeItem(i);
    ucastnici_->insertItem(cil, p);
    // The selection follows the racer, so repeated clicks move the same one on.
    ucastnici_->setCurrentRow(cil);
}

// Gives the reason from the last attempt to save; it is empty before the first one.
QString FormularVecera::textHlaseni() const {
    return stav_->text();
}

}  // namespace vorlenta
