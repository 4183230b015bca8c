/*
 * Shows the club's roster in a window, with a searchable table, the form of one racer and a row of
 * buttons. nacti() reads the list into seznam_ and ukazSeznam() filters it into the table; picking
 * a row makes vyber() load that racer whole into vybrany_, which ukazZavodnika() spreads over the
 * form. Saving goes the other way: zFormulare() lays the form's values over a copy of vybrany_.
 * Every access to the roster runs through proved(), which reports failures in the window, so
 * callers go on only when it returns true or cope with unchanged data. A successful change reloads
 * the list and emits soupiskaZmenena().
 */
#include "oknozavodniku.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "chybahistorie.h"
#include "chybasoupisky.h"
#include "csvsoupisky.h"
#include "ctenisouboru.h"
#include "dialogy.h"
#include "importsoupisky.h"
#include "kodovani.h"
#include "nastaveni.h"
#include "obrazkyzavodniku.h"
#include "soupiska.h"

namespace vorlenta {

namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Trims as well, so a field holding only spaces is stored empty, which for the short name and the
// pronunciation means "use the name".
std::string utf8(const QString& text) {
    return text.trimmed().toStdString();
}

// "Černá" -> "cerna": what the search compares, so that typing without accents finds them.
QString prohledatelne(const QString& text) {
    QString bez;
    // Form D splits an accented letter into its base letter and a combining mark, so dropping the
    // marks leaves the plain letter. Without that step an accented letter would be a single
    // character and stay as it is.
    for (const QChar znak : text.normalized(QString::NormalizationForm_D)) {
        if (znak.category() != QChar::Mark_NonSpacing) {
            bez += znak;
        }
    }
    return bez.toCaseFolded();
}

// The counts come first, then one line for each error; the line breaks show because the message
// label takes plain text.
QString souhrnImportu(const VysledekImportu& vysledek) {
    QString souhrn = QStringLiteral("Přidáno závodníků: %1, doplněno: %2.")
                         .arg(vysledek.pridano)
                         .arg(vysledek.doplneno);
    for (const std::string& chyba : vysledek.chyby) {
        souhrn += QLatin1Char('\n') + text(chyba);
    }
    return souhrn;
}

// The order must be that of the values of RodZavodnika, since ukazZavodnika() and zFormulare()
// cast straight between the index and the value.
const QStringList RODY = {QStringLiteral("neuveden"), QStringLiteral("muž"),
                          QStringLiteral("žena")};

}  // namespace

OknoZavodniku::OknoZavodniku(OtevreniSoupisky soupiska, Dialogy& dialogy, QWidget* rodic)
    : QWidget(rodic, Qt::Window), otevri_(std::move(soupiska)), dialogy_(dialogy) {
    setObjectName(QStringLiteral("oknoZavodniku"));
    setWindowTitle(QStringLiteral("Závodníci klubu"));
    // Must come before nacti(), which reads the archive check box and fills the table and the
    // form.
    postavOkno();
    resize(1000, 640);
    nacti();
}

void OknoZavodniku::postavOkno() {
    auto* rozvrzeni = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    auto* popisHledani = new QLabel(QStringLiteral("&Hledat:"), this);
    horni->addWidget(popisHledani);
    hledani_ = new QLineEdit(this);
    popisHledani->setBuddy(hledani_);
    hledani_->setObjectName(QStringLiteral("hledaniZavodnika"));
    hledani_->setClearButtonEnabled(true);
    // Searching only filters seznam_ again, without asking the database.
    connect(hledani_, &QLineEdit::textChanged, this, [this] { ukazSeznam(); });
    horni->addWidget(hledani_, 1);
    archivovani_ = new QCheckBox(QStringLiteral("Zobrazit &archivované"), this);
    // Unlike the search this needs a new read, because seznam_ holds archived racers only when
    // they were asked for.
    connect(archivovani_, &QCheckBox::toggled, this, &OknoZavodniku::nacti);
    horni->addWidget(archivovani_);
    rozvrzeni->addLayout(horni);

    auto* delic = new QSplitter(Qt::Horizontal, this);
    tabulka_ = new QTableWidget(0, 5, delic);
    tabulka_->setObjectName(QStringLiteral("seznamZavodniku"));
    tabulka_->setHorizontalHeaderLabels({QStringLiteral("Jméno"), QStringLiteral("Na tabuli"),
                                         QStringLiteral("Tým"), QStringLiteral("Závodů"),
                                         QStringLiteral("Stav")});
    tabulka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabulka_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabulka_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabulka_->verticalHeader()->setVisible(false);
    tabulka_->horizontalHeader()->setStretchLastSection(true);
    // Takes just the new row of the signal's arguments. When there is no current row it is -1,
    // item() gives null and the form stays as it is.
    connect(tabulka_, &QTableWidget::currentCellChanged, this, [this](int radek) {
        const QTableWidgetItem* bunka = tabulka_->item(radek, 0);
        if (bunka != nullptr) {
            vyber(bunka->data(Qt::UserRole).value<qint64>());
        }
    });
    delic->addWidget(tabulka_);
    delic->addWidget(postavFormular());
    delic->setStretchFactor(0, 3);
    delic->setStretchFactor(1, 2);
    rozvrzeni->addWidget(delic, 1);
    rozvrzeni->addWidget(postavTlacitka());
    zprava_ = new QLabel(this);
    zprava_->setObjectName(QStringLiteral("zpravaSoupisky"));
    // Names, paths and error texts end up here, and none of them may be taken for markup.
    zprava_->setTextFormat(Qt::PlainText);
    zprava_->setWordWrap(true);
    rozvrzeni->addWidget(zprava_);
}

QWidget* OknoZavodniku::postavFormular() {
    auto* formular = new QWidget(this);
    auto* pole = new QFormLayout(formular);
    // Takes the member pointer by reference, so that each call both builds a row and fills in the
    // member that the other methods use.
    const auto radek = [&](const QString& popis, QLineEdit*& edit, const char* nazev,
                           const QString& napoveda = {}) {
        edit = new QLineEdit(formular);
        edit->setObjectName(QString::fromLatin1(nazev));
        edit->setPlaceholderText(napoveda);
        pole->addRow(popis, edit);
    };
    radek(QStringLiteral("&Jméno:"), jmeno_, "jmeno");
    radek(QStringLiteral("Na &tabuli:"), zkratka_, "zkratka", QStringLiteral("jako jméno"));
    radek(QStringLiteral("&Výslovnost:"), vyslovnost_, "vyslovnost", QStringLiteral("jako jméno"));
    rod_ = new QComboBox(formular);
    rod_->setObjectName(QStringLiteral("rod"));
    rod_->addItems(RODY);
    rod_->setToolTip(QStringLiteral("Pro hlášení pořadí: „druhý“ nebo „druhá“."));
    pole->addRow(QStringLiteral("&Rod:"), rod_);
    radek(QStringLiteral("Tý&m / klub:"), tym_, "tym");
    auto* barvy = new QHBoxLayout;
    barva_ = new QLineEdit(formular);
    barva_->setObjectName(QStringLiteral("barva"));
    barva_->setPlaceholderText(QStringLiteral("#rrggbb"));
    barvy->addWidget(barva_, 1);
    auto* vybratBarvu = new QPushButton(QStringLiteral("&Barva ..."), formular);
    connect(vybratBarvu, &QPushButton::clicked, this, [this] {
        const QColor barva = QColorDialog::getColor(QColor(barva_->text()), this);
        // A cancelled dialog returns an invalid colour and the field keeps its text. name() gives
        // "#rrggbb", the form in which the roster keeps colours.
        if (barva.isValid()) {
            barva_->setText(barva.name());
        }
    });
    barvy->addWidget(vybratBarvu);
    pole->addRow(QStringLiteral("Barva:"), barvy);
    // Builds the row of one picture: preview, choose and remove. `bajty` must be a member of the
    // window, because the remove button keeps a reference to it long after this method has
    // returned.
    const auto obrazek = [&](const QString& popis, QLabel*& nahledObrazku, const char* nazev,
                             auto vybrat, std::string& bajty) {
        auto* rada = new QHBoxLayout;
        nahledObrazku = new QLabel(formular);
        nahledObrazku->setObjectName(QString::fromLatin1(nazev));
        // Room for the largest logo of 150 x 100 with one pixel more on each side.
        nahledObrazku->setFixedSize(152, 102);
        nahledObrazku->setFrameShape(QFrame::StyledPanel);
        nahledObrazku->setAlignment(Qt::AlignCenter);
        rada->addWidget(nahledObrazku);
        auto* vybratObrazek = new QPushButton(QStringLiteral("Vybrat ..."), formular);
        connect(vybratObrazek, &QPushButton::clicked, this, vybrat);
        rada->addWidget(vybratObrazek);
        auto* odebrat = new QPushButton(QStringLiteral("Odebrat"), formular);
        // The label's pointer is copied at this moment, so the label has to exist already.
        // Removing empties only the form's bytes; the roster loses the picture when the racer is
        // saved.
        connect(odebrat, &QPushButton::clicked, this, [nahledObrazku, &bajty] {
            bajty.clear();
            nahledObrazku->clear();
        });
        rada->addWidget(odebrat);
        rada->addStretch(1);
        pole->addRow(popis, rada);
    };
    obrazek(QStringLiteral("Logo:"), logo_, "logo", &OknoZavodniku::vyberLogo, logoBajty_);
    obrazek(QStringLiteral("Fotka:"), fotka_, "fotka", &OknoZavodniku::vyberFotku, fotkaBajty_);
    poznamka_ = new QPlainTextEdit(formular);
    poznamka_->setObjectName(QStringLiteral("poznamka"));
    poznamka_->setMaximumHeight(60);
    pole->addRow(QStringLiteral("&Poznámka:"), poznamka_);
    aktivni_ = new QCheckBox(QStringLiteral("aktivní (nabízet do sestavy)"), formular);
    aktivni_->setObjectName(QStringLiteral("aktivni"));
    pole->addRow(QString(), aktivni_);
    auta_ = new QTableWidget(0, 3, formular);
    auta_->setObjectName(QStringLiteral("auta"));
    auta_->setHorizontalHeaderLabels(
        {QStringLiteral("Auto"), QStringLiteral("Kanál"), QStringLiteral("Měřítko 1:")});
    auta_->verticalHeader()->setVisible(false);
    auta_->horizontalHeader()->setStretchLastSection(true);
    auta_->setMaximumHeight(100);
    auto* autaRada = new QVBoxLayout;
    autaRada->addWidget(auta_);
    auto* pridatAuto = new QPushButton(QStringLiteral("Přidat auto"), formular);
    // The new row has no items until something is typed into it; zFormulare() reads such cells as
    // empty.
    connect(pridatAuto, &QPushButton::clicked, this,
            [this] { auta_->insertRow(auta_->rowCount()); });
    autaRada->addWidget(pridatAuto, 0, Qt::AlignLeft);
    pole->addRow(QStringLiteral("Auta:"), autaRada);
    return formular;
}

QWidget* OknoZavodniku::postavTlacitka() {
    auto* rada = new QWidget(this);
    auto* rozvrzeni = new QHBoxLayout(rada);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    // Runs only while the row is being built, so it may hold the local variables by reference.
    // `akce` is a method of the window or a lambda.
    const auto tlacitko = [&](const QString& popis, const char* nazev, auto akce) {
        auto* t = new QPushButton(popis, rada);
        t->setObjectName(QString::fromLatin1(nazev));
        connect(t, &QPushButton::clicked, this, akce);
        rozvrzeni->addWidget(t);
        return t;
    };
    tlacitko(QStringLiteral("&Nový závodník"), "novy", &OknoZavodniku::novy);
    tlacitko(QStringLiteral("&Uložit"), "uloz", &OknoZavodniku::uloz);
    tlacitko(QStringLiteral("Archivovat / vrátit"), "archivuj", &OknoZavodniku::archivuj);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Sloučit do:"), rada));
    slouceni_ = new QComboBox(rada);
    // Filled by ukazSeznam() together with the table.
    slouceni_->setObjectName(QStringLiteral("slouceni"));
    slouceni_->setMinimumContentsLength(16);
    rozvrzeni->addWidget(slouceni_);
    // The target is read at the click. With nothing in the box the data is invalid, its value is 0
    // and sluc() does nothing.
    tlacitko(QStringLiteral("&Sloučit"), "sluc",
             [this] { sluc(slouceni_->currentData().value<qint64>()); });
    rozvrzeni->addStretch(1);
    tlacitko(QStringLiteral("Import z na&stavení ..."), "importNastaveni",
             &OknoZavodniku::importujNastaveni);
    tlacitko(QStringLiteral("Import z &CSV ..."), "importCsv", &OknoZavodniku::importujCsv);
    tlacitko(QStringLiteral("&Export do CSV ..."), "exportCsv", &OknoZavodniku::exportujCsv);
    return rada;
}

// Holds one message at a time, each replacing the last. Since proved() writes only failures, a
// success is announced by the caller.
void OknoZavodniku::ohlas(const QString& zprava) {
    zprava_->setText(zprava);
}

QString OknoZavodniku::zprava() const {
    return zprava_->text();
}

// Every operation on the roster: what it refuses or the file cannot do is said in the window.
template <typename Akce>
bool OknoZavodniku::proved(Akce&& akce) {
    QString chyba;
    // The roster is asked for at each operation and its pointer is not kept. A null comes with the
    // reason in `chyba`.
    Soupiska* soupiska = otevri_(chyba);
    if (soupiska == nullptr) {
        ohlas(QStringLiteral("Databázi klubu nelze otevřít: %1.").arg(chyba));
        return false;
    }
    try {
        // Runs before proved() returns, so the callers' lambdas may safely hold their local
        // variables by reference.
        akce(*soupiska);
        return true;
    } catch (const ChybaSoupisky& odmitnuti) {
        // A refusal carries its own wording for the user, while a failure of the file below
        // carries a code that duvodChyby() puts into words. Other exceptions pass through to the
        // caller.
        ohlas(text(odmitnuti.what()));
    } catch (const ChybaHistorie& selhani) {
        ohlas(QStringLiteral("Databázi klubu nelze zapsat: %1.")
                  .arg(text(duvodChyby(selhani.kod()))));
    }
    return false;
}

void OknoZavodniku::nacti() {
    // When the read throws, the assignment never happens and the table is drawn again from the
    // previous list.
    proved([this](Soupiska& soupiska) { seznam_ = soupiska.seznam(archivovani_->isChecked()); });
    ukazSeznam();
    // Loads the racer again so that the form shows what the database holds, even if the search or
    // the archive box hides the row. The id is passed by value, as vyber() replaces vybrany_.
    if (vybrany_) {
        vyber(vybrany_->id);
    }
}

void OknoZavodniku::hledej(const QString& hledany) {
    // The changed text emits textChanged, which filters the table just as typing does.
    hledani_->setText(hledany);
}

void OknoZavodniku::ukazSeznam() {
    const QString hledany = prohledatelne(hledani_->text().trimmed());
    // Emptying and refilling the table moves the current cell. Without the block each move would
    // call vyber(), reading the database and overwriting the form in the middle of the loop.
    const QSignalBlocker bezSignalu(tabulka_);
    tabulka_->setRowCount(0);
    slouceni_->clear();
    for (const ZavodnikKlubu& z : seznam_) {
        // Stands before the filter on purpose of the merge: a racer hidden by the search can still
        // be chosen as its target.
        slouceni_->addItem(text(z.jmeno), QVariant::fromValue<qint64>(z.id));
        // Both sides go through prohledatelne(), so "cer" finds "Černá". The spaces keep the end
        // of one field from joining the start of the next.
        if (!hledany.isEmpty() &&
            !prohledatelne(text(z.jmeno + ' ' + z.zkratka + ' ' + z.tym)).contains(hledany)) {
            continue;
        }
        const int radek = tabulka_->rowCount();
        tabulka_->insertRow(radek);
        auto* jmeno = new QTableWidgetItem(text(z.jmeno));
        // The id travels in the first column, where the handler of currentCellChanged looks for
        // it.
        jmeno->setData(Qt::UserRole, QVariant::fromValue<qint64>(z.id));
        if (!z.barva.empty()) {
            jmeno->setData(Qt::DecorationRole, QColor(text(z.barva)));
        }
        tabulka_->setItem(radek, 0, jmeno);
        tabulka_->setItem(radek, 1, new QTableWidgetItem(text(z.zkratka)));
        tabulka_->setItem(radek, 2, new QTableWidgetItem(text(z.tym)));
        tabulka_->setItem(radek, 3, new QTableWidgetItem(QString::number(z.zavodu)));
        tabulka_->setItem(radek, 4,
                          new QTableWidgetItem(z.aktivni ? QString() : QStringLiteral("archiv")));
        if (vybrany_ && vybrany_->id == z.id) {
            // Marks the selected racer's new row again; the signals are still blocked, so this
            // loads nothing.
            tabulka_->setCurrentCell(radek, 0);
        }
    }
    tabulka_->resizeColumnsToContents();
}

void OknoZavodniku::vyber(std::int64_t id) {
    // Stays empty when the racer is not found or the read fails, and the form is then cleared.
    std::optional<ZavodnikKlubu> zavodnik;
    proved([&](Soupiska& soupiska) { zavodnik = soupiska.zavodnik(id); });
    // For a merged entry the roster returns the racer it became, so the id kept here may differ
    // from the one asked for.
    vybrany_ = std::move(zavodnik);
    ukazZavodnika();
}

void OknoZavodniku::ukazZavodnika() {
    // With nobody selected the form takes the defaults of a fresh racer: empty fields, no cars and
    // the active box ticked.
    const ZavodnikKlubu prazdny;
    const ZavodnikKlubu& z = vybrany_ ? *vybrany_ : prazdny;
    jmeno_->setText(text(z.jmeno));
    zkratka_->setText(text(z.zkratka));
    vyslovnost_->setText(text(z.vyslovnost));
    rod_->setCurrentIndex(static_cast<int>(z.rod));
    tym_->setText(text(z.tym));
    barva_->setText(text(z.barva));
    poznamka_->setPlainText(text(z.poznamka));
    aktivni_->setChecked(z.aktivni);
    // The full bytes are kept beside the preview, because the label has only a scaled pixmap and
    // saving needs the original.
    logoBajty_ = z.logo;
    fotkaBajty_ = z.fotka;
    logo_->setPixmap(nahled(logoBajty_, 150));
    fotka_->setPixmap(nahled(fotkaBajty_, 100));
    // Cuts off or adds rows to match the racer's cars; the loop then replaces the items of every
    // row left, so nothing of the previous racer remains.
    auta_->setRowCount(static_cast<int>(z.auta.size()));
    for (std::size_t i = 0; i < z.auta.size(); ++i) {
        const AutoZavodnika& a = z.auta[i];
        const int r = static_cast<int>(i);
        auta_->setItem(r, 0, new QTableWidgetItem(text(a.nazev)));
        auta_->setItem(r, 1, new QTableWidgetItem(a.kanal ? QString::number(*a.kanal) : QString()));
        auta_->setItem(r, 2,
                       new QTableWidgetItem(a.meritko ? QString::number(*a.meritko) : QString()));
    }
}

ZavodnikKlubu OknoZavodniku::zFormulare() const {
    // Starting from the stored racer keeps what the form does not show, such as the id and the
    // key. With nobody selected the id is 0, by which uloz() recognises a new racer.
    ZavodnikKlubu z = vybrany_.value_or(ZavodnikKlubu{});
    z.jmeno = utf8(jmeno_->text());
    z.zkratka = utf8(zkratka_->text());
    z.vyslovnost = utf8(vyslovnost_->text());
    z.rod = static_cast<RodZavodnika>(rod_->currentIndex());
    z.tym = utf8(tym_->text());
    z.barva = utf8(barva_->text());
    z.poznamka = poznamka_->toPlainText().toStdString();
    z.aktivni = aktivni_->isChecked();
    z.logo = logoBajty_;
    z.fotka = fotkaBajty_;
    std::vector<AutoZavodnika> auta;
    for (int r = 0; r < auta_->rowCount(); ++r) {
        // A cell nobody has typed into has no item at all, hence the check for null.
        const auto bunka = [this, r](int s) {
            const QTableWidgetItem* polozka = auta_->item(r, s);
            return polozka != nullptr ? polozka->text().trimmed() : QString();
        };
        // A car without a name is left out, so clearing the name is the way to remove a car.
        if (bunka(0).isEmpty()) {
            continue;
        }
        AutoZavodnika a{.nazev = bunka(0).toStdString()};
        bool je = false;
        // toInt() reports through `je` whether the text is a whole number: "3" gives channel 3,
        // while an empty cell or "abc" leaves the channel unset. The scale below is read the same
        // way.
        if (const int kanal = bunka(1).toInt(&je); je) {
            a.kanal = kanal;
        }
        if (const int meritko = bunka(2).toInt(&je); je) {
            a.meritko = meritko;
        }
        // A car's picture stays as stored: the window edits the rest.
        for (const AutoZavodnika& puvodni : z.auta) {
            if (puvodni.nazev == a.nazev) {
                a.obrazek = puvodni.obrazek;
            }
        }
        auta.push_back(std::move(a));
    }
    // Only after the loop, which searches the stored cars in z.auta for their pictures.
    z.auta = std::move(auta);
    return z;
}

void OknoZavodniku::novy() {
    // With vybrany_ empty the form is cleared, and the next save adds a racer instead of changing
    // the last one.
    vybrany_.reset();
    const QSignalBlocker bezSignalu(tabulka_);
    tabulka_->clearSelection();
    ukazZavodnika();
    jmeno_->setFocus();
    ohlas(QStringLiteral("Nový závodník: vyplňte jméno a klikněte na Uložit."));
}

void OknoZavodniku::uloz() {
    ZavodnikKlubu z = zFormulare();
    // Has to be settled before pridej(), whose result overwrites the zero id; the message at the
    // end still needs to know.
    const bool novyZavodnik = z.id == 0;
    if (!proved([&](Soupiska& soupiska) {
            if (novyZavodnik) {
                z.id = soupiska.pridej(z);
            } else {
                soupiska.uloz(z);
            }
        })) {
        // After a refusal the form and vybrany_ stay untouched, so the input can be corrected and
        // saved again.
        return;
    }
    // Goes before nacti(), which reloads the racer by this id and marks the row. For a new racer
    // it is the id that pridej() has just returned.
    vybrany_ = z;
    nacti();
    // Uses the local copy, because vybrany_ is empty if the reload failed; coming after nacti(),
    // it is the message that stays.
    ohlas(novyZavodnik ? QStringLiteral("Závodník %1 přidán.").arg(text(z.jmeno))
                       : QStringLiteral("Závodník %1 uložen.").arg(text(z.jmeno)));
    emit soupiskaZmenena();
}

void OknoZavodniku::archivuj() {
    if (!vybrany_) {
        return;
    }
    // Goes by the state as loaded and not by the check box in the form: an active racer is
    // archived, an archived one returns.
    const bool archivovat = vybrany_->aktivni;
    if (proved([&](Soupiska& soupiska) { soupiska.archivuj(vybrany_->id, archivovat); })) {
        // Must precede nacti(), which loads vybrany_ anew and could leave it empty.
        ohlas(archivovat ? QStringLiteral("%1 je v archivu.").arg(text(vybrany_->jmeno))
                         : QStringLiteral("%1 je zpět mezi aktivními.").arg(text(vybrany_->jmeno)));
        nacti();
        emit soupiskaZmenena();
    }
}

// The selected racer is the one that ceases to be an entry of its own; `doZavodnika` is the one
// that stays.
void OknoZavodniku::sluc(std::int64_t doZavodnika) {
    if (!vybrany_ || doZavodnika == 0) {
        return;
    }
    // A copy, because vyber() below puts the other racer into vybrany_ and the message needs both
    // names.
    const ZavodnikKlubu zruseny = *vybrany_;
    if (!proved([&](Soupiska& soupiska) { soupiska.sluc(doZavodnika, zruseny.id); })) {
        return;
    }
    // Selects the remaining racer first, so that nacti() marks that row and not the merged
    // entry's.
    vyber(doZavodnika);
    nacti();
    // vybrany_ is empty if the racer could not be loaded after the merge, and the name is then
    // left blank.
    ohlas(QStringLiteral("%1 sloučen do %2: jeho závody jsou teď závody %2.")
              .arg(text(zruseny.jmeno), vybrany_ ? text(vybrany_->jmeno) : QString()));
    emit soupiskaZmenena();
}

void OknoZavodniku::importujNastaveni() {
    const QString cesta = dialogy_.otevritSoubor(QStringLiteral("INI soubory (*.ini)|*.ini|"));
    if (cesta.isEmpty()) {
        return;
    }
    const PrectenySoubor soubor = ctiSoubor(cesta.toStdString(), 1 << 16);
    Nastaveni nastaveni;
    // The text is parsed only if the file was read without an error; a true result from
    // NactiTextNastaveni() is taken as a failure too.
    if (!soubor.chyba.empty() || nastaveni.NactiTextNastaveni(textZeSouboru(soubor.bajty))) {
        ohlas(QStringLiteral("Soubor \"%1\" není soubor nastavení.").arg(cesta));
        return;
    }
    VysledekImportu vysledek;
    // Handed to the import to turn a logo's path into the bytes for the roster. A picture that
    // cannot be read gives empty bytes and sets `chyba`.
    const NacitacLoga nactiLogo = [](const std::string& logo, std::string& chyba) {
        const QByteArray bajty = logoZObrazku(QString::fromStdString(logo));
        if (bajty.isEmpty()) {
            chyba = "logo " + logo + " nelze načíst";
        }
        return bajty.toStdString();
    };
    if (proved([&](Soupiska& soupiska) {
            // The namespace is needed: inside the class the plain name means this method, which
            // hides the function.
            vysledek = vorlenta::importujNastaveni(soupiska, nastaveni, nactiLogo);
        })) {
        nacti();
        // Said after nacti(), so that the summary is what remains in the window.
        ohlas(souhrnImportu(vysledek));
        emit soupiskaZmenena();
    }
}

void OknoZavodniku::importujCsv() {
    const QString cesta =
        dialogy_.otevritSoubor(QStringLiteral("CSV (oddělený čárkou) (*.csv)|*.csv|"));
    if (cesta.isEmpty()) {
        return;
    }
    // The file is read whole before the roster is opened, so an unreadable one never gets as far
    // as the database.
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        ohlas(QStringLiteral("Soubor \"%1\" nelze číst.").arg(cesta));
        return;
    }
    const QByteArray bajty = soubor.readAll();
    VysledekImportu vysledek;
    if (proved([&](Soupiska& soupiska) {
            // Qualified for the same reason as in importujNastaveni(): the method has the
            // function's name.
            vysledek = vorlenta::importujCsv(soupiska, bajty.toStdString());
        })) {
        nacti();
        ohlas(souhrnImportu(vysledek));
        emit soupiskaZmenena();
    }
}

void OknoZavodniku::exportujCsv() {
    std::vector<ZavodnikKlubu> vsichni;
    // Reads the roster afresh with the archived racers, whatever the search and the check box
    // show. Doing so before the file dialog means that nobody picks a file for an export that
    // cannot happen.
    if (!proved([&](Soupiska& soupiska) { vsichni = soupiska.seznam(true); })) {
        return;
    }
    const QString cesta =
        dialogy_.ulozitSoubor(QStringLiteral("CSV (oddělený středníkem) (*.csv)|*.csv|"));
    if (cesta.isEmpty()) {
        return;
    }
    const QByteArray bajty = QByteArray::fromStdString(csvZavodniku(vsichni));
    // Writes to a temporary file that replaces the chosen one only in commit(). If opening or
    // writing fails, the condition below stops before commit() and an existing file keeps its
    // content.
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(bajty) != bajty.size() ||
        !soubor.commit()) {
        ohlas(QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(cesta));
        return;
    }
    ohlas(QStringLiteral("Závodníků uloženo do \"%1\": %2.").arg(cesta).arg(vsichni.size()));
}

// A picture chosen for the form, as the roster keeps it; stored with the racer on "Uložit".
void OknoZavodniku::vyberObrazek(const QString& filtr, QByteArray (*prevod)(const QString&),
                                 std::string& bajty, QLabel& nahledObrazku, int velikost,
                                 const QString& hotovo) {
    // A cancelled dialog gives an empty path and leaves the form as it is.
    const QString cesta = dialogy_.otevritSoubor(filtr);
    if (cesta.isEmpty()) {
        return;
    }
    const QByteArray obrazek = prevod(cesta);
    // Tested before `bajty` is touched, so a file that is no picture leaves the earlier logo or
    // photo in place.
    if (obrazek.isEmpty()) {
        ohlas(QStringLiteral("Soubor \"%1\" není obrázek.").arg(cesta));
        return;
    }
    bajty = obrazek.toStdString();
    // Drawn from the converted bytes, so the preview shows the picture as it will be stored and
    // not the file chosen.
    nahledObrazku.setPixmap(nahled(bajty, velikost));
    ohlas(hotovo);
}

// Logo and photo differ only in what they pass on: the file filter, the conversion, the form's
// bytes and label, the preview's size and the message.
void OknoZavodniku::vyberLogo() {
    vyberObrazek(
        QStringLiteral("Obrázky (*.bmp *.png *.jpg *.jpeg *.gif)|*.bmp;*.png;*.jpg;*.jpeg;*.gif|"),
        &logoZObrazku, logoBajty_, *logo_, 150,
        QStringLiteral("Logo připraveno (nejvýše 150 × 100 bodů); uložte závodníka."));
}

// The preview is held to 100 pixels so that a photo taken upright also fits the label's height of
// 102.
void OknoZavodniku::vyberFotku() {
    vyberObrazek(QStringLiteral("Obrázky (*.jpg *.jpeg *.png)|*.jpg;*.jpeg;*.png|"), &fotkaZObrazku,
                 fotkaBajty_, *fotka_, 100, QStringLiteral("Fotka připravena; uložte závodníka."));
}

}  // namespace vorlenta
