/*
 * Shows the club's championships in a window and lets the user edit, store, delete and export
 * them. The constructor builds the pages, then nacti fills the list of championships and ends in
 * prepocti, which reads the chosen definition, has its standings computed and redraws each page
 * from stav_. Edits live in the widgets and in kolaFormulare_ until ulozDefinici gathers them into
 * a definition and stores it through the service. definice_ holds what was last read, and
 * comparing it with a new reading decides whether the form is refilled or the user's unsaved edits
 * stay.
 */
#include "oknoserialu.h"

#include <QChartView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogy.h"
#include "exportserialu.h"
#include "grafserialu.h"
#include "pdfprotokolu.h"
#include "protokolserialu.h"
#include "volbytisku.h"

namespace vorlenta {

namespace {

constexpr int ZAVODU_K_VYBERU = 500;  // the newest races offered for a round
// Always item 0 of the class box; the code tells it from a class by its index, not by its text.
const QString VSICHNI = QStringLiteral("Všichni");

QString text(const std::string& t) {
    return QString::fromStdString(t);
}

// Tables start read-only; kolaATridy switches editing on for the rounds and the classes.
QTableWidget* tabulka(const QString& nazev, const QStringList& sloupce, QWidget* rodic) {
    auto* t = new QTableWidget(0, static_cast<int>(sloupce.size()), rodic);
    t->setObjectName(nazev);
    t->setHorizontalHeaderLabels(sloupce);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return t;
}

QTableWidgetItem* bunka(const QString& t, Qt::Alignment zarovnani = Qt::AlignLeft) {
    auto* b = new QTableWidgetItem(t);
    b->setTextAlignment(zarovnani | Qt::AlignVCenter);
    return b;
}

// Made without a parent; the form layout takes it over in addRow. The spin box clamps what is set
// to 0..az, so az must cover the values a definition may hold, or showing and saving it would
// change them.
QSpinBox* pocitadlo(int az) {
    auto* p = new QSpinBox;
    p->setRange(0, az);
    return p;
}

// A round's points as the standings show them: a dropped result in parentheses, struck through
// and grey; a round without a result of the racer grey and in italics.
QTableWidgetItem* bunkaBodu(const BodyZavodu& b) {
    auto* c = bunka(b.skrtnuto ? QStringLiteral("(%1)").arg(b.body) : QString::number(b.body),
                    Qt::AlignRight);
    QFont pismo = c->font();
    // Dropped is tested first: a dropped round without a result looks dropped, not missing.
    if (b.skrtnuto) {
        pismo.setStrikeOut(true);
        c->setForeground(Qt::gray);
        c->setToolTip(QStringLiteral("Škrtnutý výsledek"));
    } else if (!b.vysledek) {
        pismo.setItalic(true);
        c->setForeground(Qt::gray);
        c->setToolTip(QStringLiteral("Bez výsledku"));
    }
    c->setFont(pismo);
    return c;
}

QString textPozice(const std::optional<int>& poradi) {
    return poradi ? QString::number(*poradi) : QStringLiteral("-");
}

QString jmeno(const StavSerialu& stav, std::int64_t id) {
    const auto j = stav.jezdci.find(id);
    return j != stav.jezdci.end() ? text(j->second.jmeno) : QString::number(id);
}

// Reads points separated by commas, skipping empty parts: "12, 10,,8" gives 12, 10, 8. A part that
// is no whole number becomes 0 and clears dobre, so "12,x,8" gives 12, 0, 8 and false. An empty
// text is a valid empty list.
std::vector<int> bodyZTextu(const QString& t, bool& dobre) {
    std::vector<int> body;
    dobre = true;
    for (const QString& cast : t.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool cislo = false;
        body.push_back(cast.trimmed().toInt(&cislo));
        dobre = dobre && cislo;
    }
    return body;
}

QString textBodu(const std::vector<int>& body) {
    QStringList casti;
    for (const int b : body) {
        casti << QString::number(b);
    }
    return casti.join(QLatin1Char(','));
}

}  // namespace

OknoSerialu::OknoSerialu(SluzbaSerialu& sluzba, Dialogy& dialogy, QWidget* rodic)
    : QWidget(rodic, Qt::Window), sluzba_(sluzba), dialogy_(dialogy) {
    setWindowTitle(QStringLiteral("Seriály"));
    resize(1100, 680);
    auto* svisle = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    serialy_ = new QComboBox(this);
    serialy_->setObjectName(QStringLiteral("serialy"));
    serialy_->setMinimumWidth(260);
    horni->addWidget(new QLabel(QStringLiteral("Seriál:"), this));
    horni->addWidget(serialy_);
    // The references it captures are used only while the constructor runs; connect keeps its own
    // copy of akce, which captures just the window.
    const auto tlacitko = [&](const QString& nazev, auto akce) {
        auto* t = new QPushButton(nazev, this);
        connect(t, &QPushButton::clicked, this, akce);
        horni->addWidget(t);
    };
    tlacitko(QStringLiteral("Nový seriál"), [this] { novySerial(); });
    tlacitko(QStringLiteral("Smazat seriál"), [this] { smazSerial(); });
    horni->addStretch();
    tlacitko(QStringLiteral("Export do CSV ..."), [this] { exportujCsv(); });
    tlacitko(QStringLiteral("Export do JSON ..."), [this] { exportujJson(); });
    tlacitko(QStringLiteral("Uložit jako PDF ..."), [this] { ulozPdf(); });
    svisle->addLayout(horni);
    // The order of the pages matters: ukazJezdce opens index 3 and novySerial index 4.
    karty_ = new QTabWidget(this);
    karty_->addTab(stranaPoradi(), QStringLiteral("Pořadí"));
    karty_->addTab(stranaTymu(), QStringLiteral("Týmy"));
    graf_ = new QChartView(this);
    graf_->setObjectName(QStringLiteral("graf"));
    graf_->setRenderHint(QPainter::Antialiasing);
    karty_->addTab(graf_, QStringLiteral("Graf"));
    karty_->addTab(stranaJezdce(), QStringLiteral("Jezdec"));
    karty_->addTab(stranaDefinice(), QStringLiteral("Nastavení seriálu"));
    svisle->addWidget(karty_, 1);
    hlaseni_ = new QLabel(this);
    hlaseni_->setObjectName(QStringLiteral("hlaseni"));
    svisle->addWidget(hlaseni_);
    // Choosing another championship cancels a deletion waiting for its second click. Forgetting
    // definice_ makes prepocti see a different definition and refill the form, so unsaved edits of
    // the previous championship are dropped.
    connect(serialy_, &QComboBox::currentIndexChanged, this, [this] {
        keSmazani_.reset();
        definice_.reset();
        prepocti();
    });
    // Connected after every page is built, since nacti ends by redrawing widgets on all of them;
    // the call below needs the same.
    connect(&sluzba_, &SluzbaSerialu::zmeneno, this, &OknoSerialu::nacti);
    nacti();
}

QWidget* OknoSerialu::stranaPoradi() {
    auto* strana = new QWidget(this);
    auto* svisle = new QVBoxLayout(strana);
    auto* radek = new QHBoxLayout;
    trida_ = new QComboBox(strana);
    trida_->setObjectName(QStringLiteral("trida"));
    radek->addWidget(new QLabel(QStringLiteral("Třída:"), strana));
    radek->addWidget(trida_);
    radek->addStretch();
    svisle->addLayout(radek);
    poradi_ = tabulka(QStringLiteral("poradi"), {}, strana);
    svisle->addWidget(poradi_);
    // A change of class only picks other rows from the computed stav_, so nothing is read from the
    // database.
    connect(trida_, &QComboBox::currentIndexChanged, this, [this] {
        ukazPoradi();
        ukazGraf();
    });
    connect(poradi_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        // Row r of the table is entry r of the standings in view, because the table is filled in
        // that order and never sorted by itself. Sorting switched on in the widget would open the
        // wrong racer.
        const auto& radky = poradiVeVyberu();
        if (r >= 0 && static_cast<std::size_t>(r) < radky.size()) {
            ukazJezdce(radky[static_cast<std::size_t>(r)].jezdec);
        }
    });
    return strana;
}

QWidget* OknoSerialu::stranaTymu() {
    // The table itself is the page, without a wrapping widget; exportujCsv recognises the teams'
    // page by comparing the current page with tymy_.
    tymy_ = tabulka(QStringLiteral("tymy"), {}, this);
    return tymy_;
}

QWidget* OknoSerialu::stranaJezdce() {
    auto* strana = new QWidget(this);
    auto* svisle = new QVBoxLayout(strana);
    auto* radek = new QHBoxLayout;
    vyberJezdce_ = new QComboBox(strana);
    vyberJezdce_->setObjectName(QStringLiteral("jezdec"));
    vyberJezdce_->setMinimumWidth(220);
    radek->addWidget(new QLabel(QStringLiteral("Jezdec:"), strana));
    radek->addWidget(vyberJezdce_);
    radek->addStretch();
    svisle->addLayout(radek);
    souhrnJezdce_ = new QLabel(strana);
    souhrnJezdce_->setObjectName(QStringLiteral("souhrnJezdce"));
    QFont pismo = souhrnJezdce_->font();
    pismo.setPointSizeF(pismo.pointSizeF() * 1.3);
    pismo.setBold(true);
    souhrnJezdce_->setFont(pismo);
    svisle->addWidget(souhrnJezdce_);
    sezonaJezdce_ =
        tabulka(QStringLiteral("sezonaJezdce"),
                {QStringLiteral("Kolo"), QStringLiteral("Pořadí v kole"), QStringLiteral("Body"),
                 QStringLiteral("Započteno"), QStringLiteral("Poznámka")},
                strana);
    svisle->addWidget(sezonaJezdce_);
    // activated comes only from the user's choice, so refilling the box does not overwrite
    // jezdec_.
    connect(vyberJezdce_, &QComboBox::activated, this, [this](int i) {
        jezdec_ = vyberJezdce_->itemData(i).toLongLong();
        ukazStranuJezdce();
    });
    return strana;
}

QWidget* OknoSerialu::bodovani() {
    auto* skupina = new QGroupBox(QStringLiteral("Bodování"), this);
    auto* form = new QFormLayout(skupina);
    predvolba_ = new QComboBox(skupina);
    predvolba_->setObjectName(QStringLiteral("predvolba"));
    // Each item carries its enum value as data, which vyplnFormular searches for and
    // definiceFormulare casts back. The items can therefore be reordered without changing what is
    // stored.
    for (const PredvolbaBodu p : {PredvolbaBodu::body10, PredvolbaBodu::body25,
                                  PredvolbaBodu::porazenychPlusJedna, PredvolbaBodu::vlastni}) {
        predvolba_->addItem(text(nazevPredvolby(p)), static_cast<int>(p));
    }
    tabulka_ = new QLineEdit(skupina);
    tabulka_->setObjectName(QStringLiteral("tabulkaBodu"));
    tabulka_->setPlaceholderText(QStringLiteral("body za 1., 2., ... místo: 12,10,8"));
    zaKolo_ = pocitadlo(1000);
    zaKvalifikaci_ = pocitadlo(1000);
    zaUcast_ = pocitadlo(1000);
    zaDiskvalifikaci_ = pocitadlo(1000);
    zaNedokonceni_ = pocitadlo(1000);
    skrtat_ = pocitadlo(999);
    skrtat_->setObjectName(QStringLiteral("skrtat"));
    minimum_ = pocitadlo(999);
    tymK_ = pocitadlo(8);
    // A team scores with at least one racer, so this counter runs from 1 to 8, not from 0.
    tymK_->setMinimum(1);
    form->addRow(QStringLiteral("Body za pořadí:"), predvolba_);
    form->addRow(QStringLiteral("Vlastní tabulka:"), tabulka_);
    form->addRow(QStringLiteral("Za nejrychlejší kolo:"), zaKolo_);
    form->addRow(QStringLiteral("Za nejlepší kvalifikaci:"), zaKvalifikaci_);
    form->addRow(QStringLiteral("Za účast:"), zaUcast_);
    form->addRow(QStringLiteral("Za diskvalifikaci:"), zaDiskvalifikaci_);
    form->addRow(QStringLiteral("Za nedokončení:"), zaNedokonceni_);
    form->addRow(QStringLiteral("Škrtat nejhorších výsledků:"), skrtat_);
    form->addRow(QStringLiteral("Minimum kol k hodnocení:"), minimum_);
    form->addRow(QStringLiteral("Tým boduje nejlepšími:"), tymK_);
    // activated ignores the index set by vyplnFormular; otherwise showing a definition would run
    // the preset over its table.
    connect(predvolba_, &QComboBox::activated, this, [this] { predvolbaZmenena(); });
    return skupina;
}

QWidget* OknoSerialu::kolaATridy() {
    auto* strana = new QWidget(this);
    auto* svisle = new QVBoxLayout(strana);
    svisle->setContentsMargins(0, 0, 0, 0);
    kola_ =
        tabulka(QStringLiteral("kola"), {QStringLiteral("Kolo"), QStringLiteral("Závody")}, strana);
    // Only the name can be edited: vyplnKola takes the editable flag from the cells listing the
    // races.
    kola_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // cellChanged also fires for cells set by code, which is why vyplnKola blocks the table's
    // signals. What the user types goes straight into the working copy of the rounds.
    connect(kola_, &QTableWidget::cellChanged, this, [this](int r, int s) {
        if (s == 0 && r >= 0 && static_cast<std::size_t>(r) < kolaFormulare_.size()) {
            // The number the standings give a round without a name stays no name.
            const std::string nazev = kola_->item(r, 0)->text().trimmed().toStdString();
            // In the first row "1." is stored as an empty name, while "2." there is kept as a real
            // name.
            kolaFormulare_[static_cast<std::size_t>(r)].nazev =
                nazev == std::to_string(r + 1) + "." ? std::string() : nazev;
        }
    });
    zavody_ = tabulka(QStringLiteral("zavodyHistorie"),
                      {QStringLiteral("Začátek"), QStringLiteral("Typ"),
                       QStringLiteral("Závodníci"), QStringLiteral("Vítěz")},
                      strana);
    // Several rows can be selected, because pridejKolo makes one round of all the selected races.
    zavody_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const QString& nazev, auto akce) {
        auto* t = new QPushButton(nazev, strana);
        connect(t, &QPushButton::clicked, this, akce);
        tlacitka->addWidget(t);
    };
    tlacitko(QStringLiteral("Přidat vybrané závody jako kolo"), [this] { pridejKolo(); });
    tlacitko(QStringLiteral("Odebrat kolo"), [this] { odeberKolo(); });
    tlacitko(QStringLiteral("Nahoru"), [this] { posunKolo(-1); });
    tlacitko(QStringLiteral("Dolů"), [this] { posunKolo(1); });
    tridy_ = tabulka(QStringLiteral("tridy"), {QStringLiteral("Jezdec"), QStringLiteral("Třída")},
                     strana);
    // Editing starts with any trigger, a single click included; the racer's cell is excluded by
    // its flags in vyplnTridy.
    tridy_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    svisle->addWidget(new QLabel(QStringLiteral("Kola seriálu (název kola lze přepsat):"), strana));
    svisle->addWidget(kola_, 2);
    svisle->addLayout(tlacitka);
    svisle->addWidget(new QLabel(QStringLiteral("Závody z historie:"), strana));
    svisle->addWidget(zavody_, 3);
    svisle->addWidget(new QLabel(QStringLiteral("Třídy jezdců (prázdná: bez třídy):"), strana));
    svisle->addWidget(tridy_, 2);
    return strana;
}

QWidget* OknoSerialu::stranaDefinice() {
    auto* strana = new QWidget(this);
    auto* vodorovne = new QHBoxLayout(strana);
    auto* levy = new QVBoxLayout;
    auto* form = new QFormLayout;
    nazev_ = new QLineEdit(strana);
    nazev_->setObjectName(QStringLiteral("nazev"));
    sezona_ = new QLineEdit(strana);
    form->addRow(QStringLiteral("Název:"), nazev_);
    form->addRow(QStringLiteral("Sezóna:"), sezona_);
    levy->addLayout(form);
    levy->addWidget(bodovani());
    auto* uloz = new QPushButton(QStringLiteral("Uložit seriál"), strana);
    uloz->setObjectName(QStringLiteral("ulozit"));
    connect(uloz, &QPushButton::clicked, this, [this] { ulozDefinici(); });
    levy->addWidget(uloz);
    levy->addStretch();
    vodorovne->addLayout(levy);
    vodorovne->addWidget(kolaATridy(), 1);
    return strana;
}

// None when the list is empty or while a new championship is being filled in, as novySerial sets
// the index to -1.
std::optional<std::int64_t> OknoSerialu::zvoleny() const {
    if (serialy_->currentIndex() < 0) {
        return std::nullopt;
    }
    return serialy_->currentData().toLongLong();
}

void OknoSerialu::zvol(std::int64_t id) {
    // The id is wrapped as qlonglong just as when the items were added, so that the search
    // compares like with like. An id not in the list leaves the choice as it is; a different one
    // triggers the recomputation through the index signal.
    const int i = serialy_->findData(QVariant::fromValue<qlonglong>(id));
    if (i >= 0) {
        serialy_->setCurrentIndex(i);
    }
}

void OknoSerialu::hlaseni(const QString& t) {
    hlaseni_->setText(t);
}

void OknoSerialu::nacti() {
    QString chyba;
    const auto serialy = sluzba_.serialy(chyba);
    if (!serialy) {
        hlaseni(QStringLiteral("Databázi klubu nelze číst: %1.").arg(chyba));
        // After a failed read the list, form and standings stay as they were, under the message.
        return;
    }
    const std::optional<std::int64_t> byl = zvoleny();
    {
        // Clearing and filling the box moves its index, and each move would run the handler that
        // forgets definice_ and with it the unsaved edits. With signals blocked, the one prepocti
        // at the end does the work.
        const QSignalBlocker blok(serialy_);
        serialy_->clear();
        for (const DefiniceSerialu& d : *serialy) {
            const QString nazev =
                d.sezona.empty() ? text(d.nazev)
                                 : QStringLiteral("%1 (%2)").arg(text(d.nazev), text(d.sezona));
            serialy_->addItem(nazev, QVariant::fromValue<qlonglong>(d.id));
        }
        // The earlier choice is found by id, since its position may have changed. If it is gone,
        // or nothing was chosen, the first championship is taken, and -1 when there is none.
        const int i = byl ? serialy_->findData(QVariant::fromValue<qlonglong>(*byl)) : -1;
        serialy_->setCurrentIndex(i >= 0 ? i : (serialy_->count() > 0 ? 0 : -1));
    }
    // Read and refilled only when a race came or went: while the history writes the laps of a
    // race, the window reads no list on the race's thread, and a choice under way stays chosen.
    QString chybaZavodu;
    const auto znamka = sluzba_.znamkaZavodu(chybaZavodu);
    if (znamka && znamka != znamkaZavodu_) {
        if (auto zavody = sluzba_.zavody(ZAVODU_K_VYBERU, chybaZavodu)) {
            // The mark is taken over only together with a list that was read; after a failed read
            // the marks still differ and the next call tries again.
            znamkaZavodu_ = znamka;
            zavodyHistorie_ = std::move(*zavody);
            vyplnZavodyHistorie();
        }
    }
    prepocti();
}

// The chosen championship's definition and standings as the file holds them now.
void OknoSerialu::prepocti() {
    // Dropped first, so that when a read below fails the pages go empty instead of showing old
    // standings beside an error.
    stav_.reset();
    const auto id = zvoleny();
    QString chyba;
    std::optional<DefiniceSerialu> definice = id ? sluzba_.serial(*id, chyba) : std::nullopt;
    // True when the definition is missing now or before, or when its id or content differs. Only
    // then is the form refilled; a recomputation of an unchanged definition, as after a new race,
    // leaves the user's edits alone.
    const bool jiny =
        !definice_ || !definice || definice_->id != definice->id || !(*definice_ == *definice);
    definice_ = definice;
    if (definice_) {
        stav_ = sluzba_.stav(*definice_, chyba);
    }
    if (jiny) {
        vyplnFormular(definice_.value_or(DefiniceSerialu{}));
    }
    // This also clears any earlier message, so a caller that wants its own text seen must set it
    // after prepocti, as ulozDefinici and novySerial do.
    hlaseni(chyba.isEmpty() || !id ? QString()
                                   : QStringLiteral("Seriál nelze spočítat: %1.").arg(chyba));
    {
        // Blocked because each refill would redraw the standings and the chart from a half-filled
        // box. The class is looked up again by its text; when it no longer exists, findText gives
        // -1 and max turns that into item 0, all racers.
        const QSignalBlocker blok(trida_);
        const QString byla = trida_->currentText();
        trida_->clear();
        trida_->addItem(VSICHNI);
        if (stav_) {
            for (const auto& [trida, radky] : stav_->tridy) {
                trida_->addItem(text(trida));
            }
        }
        trida_->setCurrentIndex(std::max(0, trida_->findText(byla)));
        trida_->setEnabled(trida_->count() > 1);
    }
    // The pages come after the class box, because the standings and the chart take their rows by
    // its current choice.
    ukazPoradi();
    ukazTymy();
    ukazGraf();
    ukazStranuJezdce();
    // Typed classes are kept exactly when the rest of the form was kept.
    vyplnTridy(!jiny);
}

// Returns a reference into stav_, or to a shared empty list without one, so it must not be held
// across prepocti. Index 0 gives the overall standings, and so does a class that has no standings
// of its own.
const std::vector<RadekSerialu>& OknoSerialu::poradiVeVyberu() const {
    static const std::vector<RadekSerialu> ZADNE;
    if (!stav_) {
        return ZADNE;
    }
    const auto trida = stav_->tridy.find(trida_->currentText().toStdString());
    return trida_->currentIndex() > 0 && trida != stav_->tridy.end() ? trida->second
                                                                     : stav_->poradi;
}

void OknoSerialu::ukazPoradi() {
    // clear removes the headings as well as the cells, so the columns and their headings are set
    // again each time; their number follows the rounds.
    poradi_->clear();
    QStringList sloupce = {QStringLiteral("Pořadí"), QStringLiteral("Jezdec"),
                           QStringLiteral("Tým"), QStringLiteral("Celkem")};
    if (stav_) {
        for (const std::string& kolo : stav_->kola) {
            sloupce << text(kolo);
        }
    }
    poradi_->setColumnCount(static_cast<int>(sloupce.size()));
    poradi_->setHorizontalHeaderLabels(sloupce);
    const auto& radky = poradiVeVyberu();
    poradi_->setRowCount(static_cast<int>(radky.size()));
    // stav_ is used without a test here because without it poradiVeVyberu gives no rows.
    for (int r = 0; r < static_cast<int>(radky.size()); ++r) {
        const RadekSerialu& radek = radky[static_cast<std::size_t>(r)];
        const auto jezdec = stav_->jezdci.find(radek.jezdec);
        poradi_->setItem(r, 0, bunka(textPozice(radek.poradi), Qt::AlignRight));
        poradi_->setItem(r, 1, bunka(jmeno(*stav_, radek.jezdec)));
        poradi_->setItem(
            r, 2, bunka(jezdec != stav_->jezdci.end() ? text(jezdec->second.tym) : QString()));
        auto* celkem = bunka(QString::number(radek.celkem), Qt::AlignRight);
        QFont tucne = celkem->font();
        tucne.setBold(true);
        celkem->setFont(tucne);
        poradi_->setItem(r, 3, celkem);
        // Four fixed columns come first, so round k lands in column 4 + k: the first round in 4,
        // the third in 6.
        for (std::size_t k = 0; k < radek.zavody.size(); ++k) {
            poradi_->setItem(r, 4 + static_cast<int>(k), bunkaBodu(radek.zavody[k]));
        }
    }
}

void OknoSerialu::ukazTymy() {
    tymy_->clear();
    QStringList sloupce = {QStringLiteral("Pořadí"), QStringLiteral("Tým"),
                           QStringLiteral("Celkem")};
    if (stav_) {
        for (const std::string& kolo : stav_->kola) {
            sloupce << text(kolo);
        }
    }
    tymy_->setColumnCount(static_cast<int>(sloupce.size()));
    tymy_->setHorizontalHeaderLabels(sloupce);
    const std::size_t pocet = stav_ ? stav_->tymy.size() : 0;
    tymy_->setRowCount(static_cast<int>(pocet));
    for (int r = 0; r < static_cast<int>(pocet); ++r) {
        const RadekTymu& t = stav_->tymy[static_cast<std::size_t>(r)];
        tymy_->setItem(r, 0, bunka(QString::number(t.poradi), Qt::AlignRight));
        tymy_->setItem(r, 1, bunka(text(t.tym)));
        tymy_->setItem(r, 2, bunka(QString::number(t.celkem), Qt::AlignRight));
        // Three fixed columns here, so the first round is column 3. A new leading column would
        // have to move this offset along with the headings.
        for (std::size_t k = 0; k < t.zavody.size(); ++k) {
            tymy_->setItem(r, 3 + static_cast<int>(k),
                           bunka(QString::number(t.zavody[k]), Qt::AlignRight));
        }
    }
}

void OknoSerialu::ukazGraf() {
    // setChart hands the replaced chart back to the caller instead of deleting it. The old one is
    // therefore fetched before and deleted after the view has let go of it. Without standings an
    // empty chart takes its place.
    QChart* stary = graf_->chart();
    graf_->setChart(stav_ ? grafSerialu(*stav_, poradiVeVyberu()) : new QChart);
    delete stary;
}

void OknoSerialu::ukazJezdce(std::int64_t jezdec) {
    // Set before the page is drawn, which reads the racer from here and selects them in the box.
    jezdec_ = jezdec;
    ukazStranuJezdce();
    karty_->setCurrentIndex(3);
}

// The racer's season: each round's position, points and whether they count, and the place in
// the standings.
void OknoSerialu::ukazStranuJezdce() {
    {
        const QSignalBlocker blok(vyberJezdce_);
        vyberJezdce_->clear();
        if (stav_) {
            for (const RadekSerialu& r : stav_->poradi) {
                vyberJezdce_->addItem(jmeno(*stav_, r.jezdec),
                                      QVariant::fromValue<qlonglong>(r.jezdec));
            }
        }
        // A racer missing from these standings leaves the box without a choice, but jezdec_ is
        // kept, so they reappear once the standings include them again.
        vyberJezdce_->setCurrentIndex(
            jezdec_ ? vyberJezdce_->findData(QVariant::fromValue<qlonglong>(*jezdec_)) : -1);
    }
    // Only the rows go; clear would also take the headings, which are set once in stranaJezdce.
    sezonaJezdce_->setRowCount(0);
    souhrnJezdce_->clear();
    if (!stav_ || !jezdec_) {
        return;
    }
    const auto radek = std::find_if(stav_->poradi.begin(), stav_->poradi.end(),
                                    [&](const RadekSerialu& r) { return r.jezdec == *jezdec_; });
    if (radek == stav_->poradi.end()) {
        return;
    }
    souhrnJezdce_->setText(QStringLiteral("%1 – %2, %3 bodů, výsledků: %4")
                               .arg(jmeno(*stav_, radek->jezdec),
                                    radek->poradi ? QStringLiteral("%1. místo").arg(*radek->poradi)
                                                  : QStringLiteral("bez hodnocení"))
                               .arg(radek->celkem)
                               .arg(radek->vysledku));
    sezonaJezdce_->setRowCount(static_cast<int>(radek->zavody.size()));
    for (std::size_t k = 0; k < radek->zavody.size(); ++k) {
        const int r = static_cast<int>(k);
        // Entry k of the racer's points, of the results and of the headings is the same round, as
        // spoctiStav derives all three from one list. The pointer is null when the racer has no
        // result there.
        const VysledekVSerialu* v = vysledekJezdce(stav_->vysledky[k], radek->jezdec);
        QStringList poznamky;
        if (v == nullptr) {
            poznamky << QStringLiteral("bez výsledku");
        } else {
            if (v->diskvalifikovan)
                poznamky << QStringLiteral("diskvalifikace");
            if (v->nedokoncil)
                poznamky << QStringLiteral("nedokončil");
            if (v->nejrychlejsiKolo)
                poznamky << QStringLiteral("nejrychlejší kolo");
            if (v->nejlepsiKvalifikant)
                poznamky << QStringLiteral("nejlepší kvalifikace");
        }
        sezonaJezdce_->setItem(r, 0, bunka(text(stav_->kola[k])));
        sezonaJezdce_->setItem(
            r, 1, bunka(v != nullptr ? textPozice(v->poradi) : QString(), Qt::AlignRight));
        sezonaJezdce_->setItem(r, 2, bunkaBodu(radek->zavody[k]));
        sezonaJezdce_->setItem(r, 3,
                               bunka(radek->zavody[k].skrtnuto ? QStringLiteral("ne, škrtnuto")
                                                               : QStringLiteral("ano")));
        sezonaJezdce_->setItem(r, 4, bunka(poznamky.join(QStringLiteral(", "))));
    }
}

// Puts a definition into the form, except for the classes: these need the racers of the standings,
// so prepocti has vyplnTridy fill them later.
void OknoSerialu::vyplnFormular(const DefiniceSerialu& d) {
    nazev_->setText(text(d.nazev));
    sezona_->setText(text(d.sezona));
    const BodovaniSerialu& b = d.bodovani;
    predvolba_->setCurrentIndex(predvolba_->findData(static_cast<int>(predvolbaBodovani(b))));
    tabulka_->setText(textBodu(b.tabulka));
    // The table can be typed into only with the custom preset; ulozDefinici relies on this to know
    // whose text it checks.
    tabulka_->setEnabled(predvolbaBodovani(b) == PredvolbaBodu::vlastni);
    zaKolo_->setValue(b.zaNejrychlejsiKolo);
    zaKvalifikaci_->setValue(b.zaNejlepsiKvalifikaci);
    zaUcast_->setValue(b.zaUcast);
    zaDiskvalifikaci_->setValue(b.zaDiskvalifikaci);
    zaNedokonceni_->setValue(b.zaNedokonceni);
    skrtat_->setValue(b.skrtat);
    minimum_->setValue(b.minimum);
    tymK_->setValue(d.tymNejlepsich);
    // A working copy: adding, removing, moving and renaming rounds change only this one, and
    // definice_ keeps the rounds as read until the form is saved.
    kolaFormulare_ = d.kola;
    vyplnKola();
}

void OknoSerialu::predvolbaZmenena() {
    const auto p = static_cast<PredvolbaBodu>(predvolba_->currentData().toInt());
    BodovaniSerialu b;
    bool dobre = false;
    // Errors in the text are passed over here; ulozDefinici reads the table again and refuses a
    // bad one.
    b.tabulka = bodyZTextu(tabulka_->text(), dobre);
    b = sPredvolbou(b, p);
    tabulka_->setText(textBodu(b.tabulka));
    tabulka_->setEnabled(p == PredvolbaBodu::vlastni);
}

// A round's races as the form lists them: their start times where the history has them.
QString OknoSerialu::zavodyKola(const KoloSerialu& kolo) const {
    QStringList zavody;
    for (const KlicZavodu& klic : kolo.zavody) {
        // Only the races offered in the list are searched. One that is not among the newest
        // ZAVODU_K_VYBERU, or is gone from the history, is shown by its key instead of its time
        // and type.
        const auto z = std::find_if(zavodyHistorie_.begin(), zavodyHistorie_.end(),
                                    [&](const auto& h) { return h.klic == klic; });
        zavody << (z != zavodyHistorie_.end()
                       ? QStringLiteral("%1 %2").arg(text(z->polozka.zacatek), text(z->polozka.typ))
                       : QStringLiteral("%1 #%2").arg(text(klic.zaznam)).arg(klic.cislo));
    }
    return zavody.join(QStringLiteral("; "));
}

void OknoSerialu::vyplnKola() {
    // Without this the cells set below would run the cellChanged handler and write the displayed
    // headings back as names.
    const QSignalBlocker blok(kola_);
    kola_->setRowCount(static_cast<int>(kolaFormulare_.size()));
    for (std::size_t k = 0; k < kolaFormulare_.size(); ++k) {
        // nazevKola takes a whole definition, so one holding just the working copy's rounds is
        // made for it. The headings then follow unsaved changes: a nameless round moved from first
        // to second changes its number at once.
        auto* nazev =
            new QTableWidgetItem(text(nazevKola(DefiniceSerialu{.kola = kolaFormulare_}, k)));
        kola_->setItem(static_cast<int>(k), 0, nazev);
        auto* seznam = bunka(zavodyKola(kolaFormulare_[k]));
        seznam->setFlags(seznam->flags() & ~Qt::ItemIsEditable);
        kola_->setItem(static_cast<int>(k), 1, seznam);
    }
}

void OknoSerialu::vyplnZavodyHistorie() {
    zavody_->setRowCount(static_cast<int>(zavodyHistorie_.size()));
    // Row i must stay entry i of zavodyHistorie_, as pridejKolo turns selected rows back into
    // races by this index.
    for (std::size_t i = 0; i < zavodyHistorie_.size(); ++i) {
        const PolozkaSeznamu& p = zavodyHistorie_[i].polozka;
        const int r = static_cast<int>(i);
        zavody_->setItem(r, 0, bunka(text(p.zacatek)));
        zavody_->setItem(r, 1, bunka(text(p.typ)));
        zavody_->setItem(r, 2, bunka(text(p.zavodnici)));
        zavody_->setItem(r, 3, bunka(text(p.vitez)));
    }
}

// The racers of the standings with their classes; a class typed in is kept at "Uložit", and
// kept in the form while the same championship is computed again.
void OknoSerialu::vyplnTridy(bool zachovat) {
    // Typed texts are remembered by racer id, not by row, because a new result can reorder the
    // standings and with them the rows.
    std::map<std::int64_t, QString> napsane;
    for (int r = 0; zachovat && r < tridy_->rowCount(); ++r) {
        if (tridy_->item(r, 0) != nullptr && tridy_->item(r, 1) != nullptr) {
            napsane[tridy_->item(r, 0)->data(Qt::UserRole).toLongLong()] =
                tridy_->item(r, 1)->text();
        }
    }
    tridy_->setRowCount(0);
    if (!stav_ || !definice_) {
        return;
    }
    tridy_->setRowCount(static_cast<int>(stav_->poradi.size()));
    for (std::size_t i = 0; i < stav_->poradi.size(); ++i) {
        const std::int64_t id = stav_->poradi[i].jezdec;
        auto* jezdec = bunka(jmeno(*stav_, id));
        jezdec->setFlags(jezdec->flags() & ~Qt::ItemIsEditable);
        // The id travels with the racer's cell; definiceFormulare reads it from there, since two
        // racers may share a name.
        jezdec->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(id));
        const auto trida = definice_->tridy.find(id);
        const auto napsana = napsane.find(id);
        tridy_->setItem(static_cast<int>(i), 0, jezdec);
        // The typed text wins even when it is empty, so a class the user has just cleared does not
        // return from the stored definition.
        tridy_->setItem(static_cast<int>(i), 1,
                        bunka(napsana != napsane.end()          ? napsana->second
                              : trida != definice_->tridy.end() ? text(trida->second)
                                                                : QString()));
    }
}

DefiniceSerialu OknoSerialu::definiceFormulare() const {
    // Starting from the stored definition keeps its id, so saving replaces it, and keeps the
    // classes of racers who are not in the table. A new championship starts from an empty
    // definition.
    DefiniceSerialu d = definice_.value_or(DefiniceSerialu{});
    d.nazev = nazev_->text().trimmed().toStdString();
    d.sezona = sezona_->text().trimmed().toStdString();
    BodovaniSerialu& b = d.bodovani;
    bool dobre = false;
    b.tabulka = bodyZTextu(tabulka_->text(), dobre);
    // The preset is applied once the typed table is in b. The bonus points and limits follow, so
    // the form's values hold whatever sPredvolbou returns for them.
    b = sPredvolbou(b, static_cast<PredvolbaBodu>(predvolba_->currentData().toInt()));
    b.zaNejrychlejsiKolo = zaKolo_->value();
    b.zaNejlepsiKvalifikaci = zaKvalifikaci_->value();
    b.zaUcast = zaUcast_->value();
    b.zaDiskvalifikaci = zaDiskvalifikaci_->value();
    b.zaNedokonceni = zaNedokonceni_->value();
    b.skrtat = skrtat_->value();
    b.minimum = minimum_->value();
    d.tymNejlepsich = tymK_->value();
    d.kola = kolaFormulare_;
    for (int r = 0; r < tridy_->rowCount(); ++r) {
        const std::int64_t id = tridy_->item(r, 0)->data(Qt::UserRole).toLongLong();
        const QString trida =
            tridy_->item(r, 1) != nullptr ? tridy_->item(r, 1)->text().trimmed() : QString();
        // A blank class removes the racer's entry, and erasing an absent one does nothing. If the
        // definition has 7 in "A" and racer 7 is not listed, the entry stays; listed with an empty
        // cell, it goes.
        if (trida.isEmpty()) {
            d.tridy.erase(id);
        } else {
            d.tridy[id] = trida.toStdString();
        }
    }
    return d;
}

void OknoSerialu::ulozDefinici() {
    bool dobre = false;
    bodyZTextu(tabulka_->text(), dobre);
    // A disabled field holds a preset's table, not the user's text, so an error there must not
    // stop the saving.
    if (!dobre && tabulka_->isEnabled()) {
        hlaseni(QStringLiteral("Tabulka bodů musí být celá čísla oddělená čárkou."));
        return;
    }
    QString chyba;
    const DefiniceSerialu d = definiceFormulare();
    const auto id = sluzba_.uloz(d, chyba);
    if (!id) {
        hlaseni(QStringLiteral("Seriál nelze uložit: %1").arg(chyba));
        return;
    }
    // Forgotten so that nacti refills the form from the stored definition. zvol comes after nacti
    // because a new id is not in the list before, and the message comes last because recomputing
    // clears it.
    definice_.reset();
    nacti();
    zvol(*id);
    hlaseni(QStringLiteral("Seriál \"%1\" je uložen.").arg(text(d.nazev)));
}

void OknoSerialu::novySerial() {
    // Blocked for the whole method: the index -1 would otherwise run the handler and compute once
    // more. Without a choice prepocti finds no definition, empties the pages and leaves a blank
    // form.
    const QSignalBlocker blok(serialy_);
    serialy_->setCurrentIndex(-1);
    definice_.reset();
    stav_.reset();
    jezdec_.reset();
    vyplnFormular(DefiniceSerialu{});
    prepocti();
    karty_->setCurrentIndex(4);
    nazev_->setFocus();
    hlaseni(QStringLiteral("Nový seriál: vyplňte název, bodování a kola a uložte jej."));
}

// A second click deletes: one click by mistake must not take a season's definition, and a
// question in a box is not asked while a race may run.
void OknoSerialu::smazSerial() {
    const auto id = zvoleny();
    if (!id) {
        return;
    }
    // The first click only remembers the id. The second deletes if the same championship is still
    // chosen; choosing another in between resets the memory, and clicking there starts again with
    // a first click.
    if (keSmazani_ != id) {
        keSmazani_ = id;
        hlaseni(QStringLiteral("Seriál \"%1\" smažete dalším klepnutím na \"Smazat seriál\" "
                               "(výsledky závodů zůstanou).")
                    .arg(serialy_->currentText()));
        return;
    }
    // Disarmed before the attempt, so after a failure it again takes two clicks.
    keSmazani_.reset();
    QString chyba;
    if (!sluzba_.smaz(*id, chyba)) {
        hlaseni(QStringLiteral("Seriál nelze smazat: %1.").arg(chyba));
        return;
    }
    hlaseni(QStringLiteral("Seriál je smazán."));
}

void OknoSerialu::pridejKolo() {
    KoloSerialu kolo;
    std::vector<int> radky;
    for (const QModelIndex& i : zavody_->selectionModel()->selectedRows()) {
        radky.push_back(i.row());
    }
    // The list is newest first; a round's races go in running order.
    std::sort(radky.begin(), radky.end(), std::greater<>());
    for (const int r : radky) {
        kolo.zavody.push_back(zavodyHistorie_[static_cast<std::size_t>(r)].klic);
    }
    if (kolo.zavody.empty()) {
        hlaseni(QStringLiteral("Vyberte v seznamu závody, které tvoří kolo."));
        return;
    }
    // Named by the first ten characters of its earliest race's start; a shorter text is taken
    // whole. The check for an empty selection has to come first, as front needs an element.
    kolo.nazev =
        zavodyHistorie_[static_cast<std::size_t>(radky.front())].polozka.zacatek.substr(0, 10);
    kolaFormulare_.push_back(std::move(kolo));
    vyplnKola();
    hlaseni(QStringLiteral("Kolo je přidáno; platí po uložení seriálu."));
}

void OknoSerialu::odeberKolo() {
    const int r = kola_->currentRow();
    // currentRow is -1 when no cell is current. Only the working copy loses the round; the stored
    // definition changes when the form is saved.
    if (r < 0 || static_cast<std::size_t>(r) >= kolaFormulare_.size()) {
        return;
    }
    kolaFormulare_.erase(kolaFormulare_.begin() + r);
    vyplnKola();
}

void OknoSerialu::posunKolo(int smer) {
    const int r = kola_->currentRow();
    const int cil = r + smer;
    // The row is tested as well as the target: with no current row, r = -1 and a move down would
    // give the valid-looking target 0.
    if (r < 0 || cil < 0 || static_cast<std::size_t>(cil) >= kolaFormulare_.size()) {
        return;
    }
    std::swap(kolaFormulare_[static_cast<std::size_t>(r)],
              kolaFormulare_[static_cast<std::size_t>(cil)]);
    vyplnKola();
    // The current cell follows the moved round, so repeated clicks carry the same round further.
    kola_->setCurrentCell(cil, 0);
}

bool OknoSerialu::zapis(const QString& cesta, const QByteArray& bajty) {
    // QSaveFile writes to a temporary file that replaces the target only in commit. When opening
    // or a complete write fails, commit is not reached and a file already there keeps its content.
    QSaveFile soubor(cesta);
    const bool hotovo =
        soubor.open(QIODevice::WriteOnly) && soubor.write(bajty) == bajty.size() && soubor.commit();
    hlaseni(hotovo ? QStringLiteral("Zapsáno do \"%1\".").arg(cesta)
                   : QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(cesta));
    return hotovo;
}

// The table in view: the teams on their page, else the standings of the class chosen.
void OknoSerialu::exportujCsv() {
    if (!stav_) {
        return;
    }
    const QString cesta =
        dialogy_.ulozitSoubor(QStringLiteral("CSV (oddělený středníkem) (*.csv)|*.csv|"));
    // An empty path means that no file was chosen, so nothing is written and no message appears.
    if (!cesta.isEmpty()) {
        const std::string csv = karty_->currentWidget() == tymy_
                                    ? csvTymu(*stav_)
                                    : csvPoradi(poradiVeVyberu(), *stav_);
        zapis(cesta, QByteArray::fromStdString(csv));
    }
}

void OknoSerialu::exportujJson() {
    if (!stav_ || !definice_) {
        return;
    }
    const QString cesta = dialogy_.ulozitSoubor(QStringLiteral("JSON (*.json)|*.json|"));
    if (!cesta.isEmpty()) {
        // Exports the whole championship with its stored definition, whatever class or page is in
        // view; unsaved edits of the form are not in it.
        zapis(cesta, QByteArray::fromStdString(jsonSerialu(*definice_, *stav_)));
    }
}

// The standings in view (the class chosen) as the season's report on A4, with the header of
// "Tisk a web".
void OknoSerialu::ulozPdf() {
    if (!stav_ || !definice_) {
        return;
    }
    const QString cesta = dialogy_.ulozitSoubor(QStringLiteral("PDF (*.pdf)|*.pdf|"));
    if (cesta.isEmpty()) {
        return;
    }
    std::map<std::int64_t, std::string> jmena;
    for (const auto& [id, jezdec] : stav_->jezdci) {
        jmena[id] = jezdec.jmeno;
    }
    std::string nazev = definice_->nazev;
    // Index 0 is all racers, so only a chosen class is added to the title.
    if (trida_->currentIndex() > 0) {
        nazev += " – " + trida_->currentText().toStdString();
    }
    // A round in the report: its name, then its races.
    std::vector<std::string> kola;
    for (std::size_t k = 0; k < definice_->kola.size(); ++k) {
        // The stored name is used, not the heading with a number, so a nameless round is described
        // by its races alone. This local also hides the function nazevKola inside the loop.
        const QString nazevKola = text(definice_->kola[k].nazev);
        const QString zavody = zavodyKola(definice_->kola[k]);
        kola.push_back((nazevKola.isEmpty() ? zavody : nazevKola + QStringLiteral(": ") + zavody)
                           .toStdString());
    }
    // Qualified because the method ulozPdf hides the free function that writes the file. An empty
    // return means success; otherwise the text is shown as it came.
    const QString chyba = vorlenta::ulozPdf(protokolSerialu(nazev, kola, poradiVeVyberu(), jmena),
                                            VolbyTisku::nacti().hlavicka(), cesta);
    hlaseni(chyba.isEmpty() ? QStringLiteral("Zapsáno do \"%1\".").arg(cesta) : chyba);
}

}  // namespace vorlenta
