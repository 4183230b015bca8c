/*
 * Shows past races in a window: a paged list, the chosen race in tables and charts, a racer's
 * page, and exports to files. Data takes one path: a question handed to ctenar_ runs the queries
 * and returns a closure, and the closure fills the widgets. Choosing a row of the list asks for
 * that race, and the answer lands in zavod_, from which the result tables, the charts and the
 * exports draw. The widgets have to exist before the first question is asked. Rows are matched to
 * seznam_ and zavod_->vysledky by index, so the tables have to keep the order of those vectors.
 */
#include "oknohistorie.h"
#include "nabidkavysledku.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

#include "celysoubor.h"
#include "dialogy.h"
#include "exporthistorie.h"
#include "grafyzavodu.h"
#include "oznameni.h"
#include "prevody.h"

namespace vorlenta {

namespace {

// First item of the filter. It carries no id, and that missing id, not the text, is what means "no
// filter".
const QString VSICHNI = QStringLiteral("(všichni závodníci)");

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The time is narrowed by saturuj32 before it is formatted; an unknown one shows as "...", the
// same as an unknown number in cislo.
QString cas(std::optional<std::int64_t> ms) {
    return ms ? text(CasNaText(saturuj32(*ms))) : QStringLiteral("...");
}

QString cislo(std::optional<std::int32_t> hodnota) {
    return hodnota ? QString::number(*hodnota) : QStringLiteral("...");
}

QTableWidget* novaTabulka(const QString& nazev, const QStringList& nadpisy, QWidget* rodic) {
    auto* tabulka = new QTableWidget(0, static_cast<int>(nadpisy.size()), rodic);
    tabulka->setObjectName(nazev);
    tabulka->setHorizontalHeaderLabels(nadpisy);
    tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    tabulka->verticalHeader()->setVisible(false);
    tabulka->horizontalHeader()->setStretchLastSection(true);
    // Column widths from the rows a user sees first, not from a thousand races.
    tabulka->horizontalHeader()->setResizeContentsPrecision(50);
    return tabulka;
}

// The row has to exist already, so callers set the row count first. The table owns the new items
// and deletes those they replace.
void nastavRadek(QTableWidget& tabulka, int radek, const QStringList& bunky) {
    for (int sloupec = 0; sloupec < bunky.size(); ++sloupec) {
        tabulka.setItem(radek, sloupec, new QTableWidgetItem(bunky[sloupec]));
    }
}

// A disqualification hides the finish, while corrected laps are told in either case: a
// disqualified racer who finished with corrected laps reads "diskvalifikován, kola opravena". With
// none of the three the text is empty.
QString stavZavodnika(const VysledekZavodnika& v) {
    QStringList stav;
    if (v.diskvalifikovan) {
        stav << QStringLiteral("diskvalifikován");
    } else if (v.vCili) {
        stav << QStringLiteral("v cíli");
    }
    if (v.opraven) {
        stav << QStringLiteral("kola opravena");
    }
    return stav.join(QStringLiteral(", "));
}

}  // namespace

// The path is copied into soubor_ before it is moved into ctenar_. This rests on soubor_ being
// declared first in the class, as members are initialised in that order; swapped, soubor_ would
// copy a string already moved from.
OknoHistorie::OknoHistorie(QString soubor, Dialogy& dialogy, Oznameni& oznameni, QWidget* rodic)
    : QWidget(rodic, Qt::Window),
      soubor_(soubor),
      dialogy_(dialogy),
      oznameni_(oznameni),
      ctenar_(std::move(soubor)) {
    setObjectName(QStringLiteral("oknoHistorie"));
    setWindowTitle(QStringLiteral("Historie závodů"));
    postavOkno();
    resize(1000, 720);
    nacti();
}

OknoHistorie::~OknoHistorie() = default;

// The menu handed in is the one the previous call returned, null the first time, and the result is
// kept for the next item.
void OknoHistorie::pridejPolozku(const QString& text, std::function<void()> akce) {
    nabidka_ = pridejDoNabidkyVysledku(*this, nabidka_, text, std::move(akce));
}

void OknoHistorie::postavOkno() {
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(postavHorniRadek());
    rekord_ = new QLabel(this);
    rekord_->setObjectName(QStringLiteral("rekordDrahy"));
    rekord_->setTextFormat(Qt::PlainText);  // a racer's name, never markup
    rozvrzeni->addWidget(rekord_);

    auto* delic = new QSplitter(Qt::Vertical, this);
    tabulkaSeznamu_ = novaTabulka(
        QStringLiteral("seznamZavodu"),
        {QStringLiteral("Datum a čas"), QStringLiteral("Typ"), QStringLiteral("Závodníci"),
         QStringLiteral("Kola"), QStringLiteral("Vítěz"), QStringLiteral("Nejlepší kolo")},
        delic);
    // The signal also comes when code moves the current row or removes rows, so the methods that
    // do so block the table's signals and call vyberZavod themselves where they need it.
    connect(tabulkaSeznamu_, &QTableWidget::currentCellChanged, this,
            [this](int radek) { vyberZavod(radek); });
    // The next page is asked for as the user scrolls towards the end of those shown.
    connect(tabulkaSeznamu_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int hodnota) {
                // Near the end this holds for many scroll steps in a row; nactiDalsiStranku drops
                // the calls that come while a page is on its way.
                if (hodnota >= tabulkaSeznamu_->verticalScrollBar()->maximum() - 10) {
                    nactiDalsiStranku();
                }
            });
    delic->addWidget(tabulkaSeznamu_);

    karty_ = new QTabWidget(delic);
    vysledky_ = novaTabulka(
        QStringLiteral("vysledkyZavodu"),
        {QStringLiteral("Pořadí"), QStringLiteral("Závodník"), QStringLiteral("Kanál"),
         QStringLiteral("Kola"), QStringLiteral("Nejlepší kolo"), QStringLiteral("Max. rychlost"),
         QStringLiteral("Celkový čas"), QStringLiteral("Ztráta"), QStringLiteral("Stav")},
        karty_);
    // Column 1 holds the racer's name, which vyberZavodnika looks up in the filter. Moving that
    // column in ukazVysledky means changing it here too.
    connect(vysledky_, &QTableWidget::cellDoubleClicked, this, [this](int radek) {
        if (const QTableWidgetItem* bunka = vysledky_->item(radek, 1)) {
            vyberZavodnika(bunka->text());
        }
    });
    karty_->addTab(vysledky_, QStringLiteral("Výsledky"));
    kola_ = novaTabulka(QStringLiteral("kolaZavodu"), {QStringLiteral("Kolo")}, karty_);
    karty_->addTab(kola_, QStringLiteral("Kola"));
    grafCasu_ = new QChartView(karty_);
    grafCasu_->setObjectName(QStringLiteral("grafCasu"));
    grafCasu_->setRenderHint(QPainter::Antialiasing);
    karty_->addTab(grafCasu_, QStringLiteral("Časy kol"));
    grafPoradi_ = new QChartView(karty_);
    grafPoradi_->setObjectName(QStringLiteral("grafPoradi"));
    grafPoradi_->setRenderHint(QPainter::Antialiasing);
    karty_->addTab(grafPoradi_, QStringLiteral("Pořadí"));

    // vyberZavodnika finds this page as the parent of drahyZavodnika_, so that table has to stay a
    // direct child of it.
    auto* stranka = new QWidget(karty_);
    stranka->setObjectName(QStringLiteral("strankaZavodnika"));
    auto* rozvrzeniStranky = new QVBoxLayout(stranka);
    souhrnZavodnika_ = new QLabel(stranka);
    souhrnZavodnika_->setObjectName(QStringLiteral("souhrnZavodnika"));
    souhrnZavodnika_->setTextFormat(Qt::PlainText);
    rozvrzeniStranky->addWidget(souhrnZavodnika_);
    drahyZavodnika_ = novaTabulka(
        QStringLiteral("drahyZavodnika"),
        {QStringLiteral("Délka dráhy"), QStringLiteral("Měřítko"), QStringLiteral("Závodů"),
         QStringLiteral("Nejlepší kolo"), QStringLiteral("Průměrné kolo")},
        stranka);
    rozvrzeniStranky->addWidget(drahyZavodnika_);
    karty_->addTab(stranka, QStringLiteral("Závodník"));
    delic->addWidget(karty_);
    delic->setStretchFactor(1, 2);
    rozvrzeni->addWidget(delic, 1);
    rozvrzeni->addWidget(postavExporty());
}

QWidget* OknoHistorie::postavHorniRadek() {
    auto* radek = new QWidget(this);
    auto* rozvrzeni = new QHBoxLayout(radek);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Závodník:"), radek));
    filtr_ = new QComboBox(radek);
    filtr_->setObjectName(QStringLiteral("filtrZavodnika"));
    filtr_->setMinimumContentsLength(20);
    // The activated signal comes from the user's choice, not from setCurrentIndex. Refilling the
    // filter therefore starts no reading, and code that changes the choice has to ask for the list
    // and the page itself.
    connect(filtr_, &QComboBox::activated, this, [this] {
        nactiSeznam();
        nactiZavodnika();
    });
    rozvrzeni->addWidget(filtr_);
    stav_ = new QLabel(radek);
    stav_->setObjectName(QStringLiteral("stavHistorie"));
    stav_->setTextFormat(Qt::PlainText);  // the file's name and its errors
    rozvrzeni->addWidget(stav_, 1);
    auto* obnovit = new QPushButton(QStringLiteral("&Obnovit"), radek);
    connect(obnovit, &QPushButton::clicked, this, &OknoHistorie::nacti);
    rozvrzeni->addWidget(obnovit);
    return radek;
}

QWidget* OknoHistorie::postavExporty() {
    auto* radek = new QWidget(this);
    auto* rozvrzeni = new QHBoxLayout(radek);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    // The action is a generic parameter so that pointers to member functions go straight to
    // connect. The captures by reference are fine because the lambda is used just within this
    // method.
    const auto tlacitko = [&](const QString& nazev, const QString& popis, auto akce) {
        auto* t = new QPushButton(popis, radek);
        t->setObjectName(nazev);
        connect(t, &QPushButton::clicked, this, akce);
        rozvrzeni->addWidget(t);
    };
    tlacitko(QStringLiteral("exportCsv"), QStringLiteral("Kola do &CSV ..."),
             &OknoHistorie::exportujCsv);
    tlacitko(QStringLiteral("exportJson"), QStringLiteral("Závod do &JSON ..."),
             &OknoHistorie::exportujJson);
    tlacitko(QStringLiteral("exportPng"), QStringLiteral("&Graf do PNG ..."),
             &OknoHistorie::exportujPng);
    rozvrzeni->addStretch(1);
    return radek;
}

void OknoHistorie::nelzeCist(const QString& duvod) {
    stav_->setText(QStringLiteral("Historii závodů nelze číst: %1.").arg(duvod));
}

// Three separate questions, each filling its part when its answer comes. The race is not asked for
// here: the first page of the list selects row 0, and that asks for it. The filter still holds its
// old choice at this point, so list and page are read for the same racer as before.
void OknoHistorie::nacti() {
    nactiZavodniky();
    nactiSeznam();
    nactiZavodnika();
}

void OknoHistorie::nactiZavodniky() {
    ctenar_.zeptej(
        this,
        [this](Databaze* databaze) -> CtenarHistorie::Odpoved {
            // The question only gathers data; what touches the widgets is left to the closure it
            // returns. Without a database the filter is left with its first item alone.
            auto zavodnici =
                databaze ? zavodniciHistorie(*databaze) : std::vector<ZavodnikHistorie>();
            return [this, zavodnici = std::move(zavodnici)] { poZavodnicich(zavodnici); };
        },
        [this](const QString& duvod) { nelzeCist(duvod); });
}

// The racer chosen stays chosen, by the roster's id, while the names are read again.
void OknoHistorie::poZavodnicich(const std::vector<ZavodnikHistorie>& zavodnici) {
    // Taken before clear(), which would lose the choice.
    const QVariant vybrany = filtr_->currentData();
    filtr_->clear();
    filtr_->addItem(VSICHNI);
    for (const ZavodnikHistorie& z : zavodnici) {
        filtr_->addItem(text(z.jmeno), QVariant::fromValue<qint64>(z.id));
    }
    // A racer no longer among the names gives -1 from findData, which becomes 0, the item for all
    // racers.
    filtr_->setCurrentIndex(vybrany.isValid() ? std::max(0, filtr_->findData(vybrany)) : 0);
    if (!cekajiciZavodnik_.isEmpty()) {
        // The pending name is emptied before the call, because vyberZavodnika writes it again when
        // the name is still not found. It then waits for the next reading of the racers.
        vyberZavodnika(std::exchange(cekajiciZavodnik_, QString()));
    }
}

std::optional<std::int64_t> OknoHistorie::vybranyZavodnik() const {
    const QVariant id = filtr_->currentData();
    return id.isValid() ? std::optional<std::int64_t>(id.value<qint64>()) : std::nullopt;
}

// The filter goes before the row chosen in the results. The row is checked against the vector
// because it is -1 when nothing is chosen, and an id of 0 counts as no racer.
std::optional<std::int64_t> OknoHistorie::zavodnik() const {
    if (const auto id = vybranyZavodnik()) {
        return id;
    }
    const int radek = vysledky_->currentRow();
    if (zavod_ && radek >= 0 && static_cast<std::size_t>(radek) < zavod_->vysledky.size() &&
        zavod_->vysledky[static_cast<std::size_t>(radek)].zavodnik != 0) {
        return zavod_->vysledky[static_cast<std::size_t>(radek)].zavodnik;
    }
    return std::nullopt;
}

void OknoHistorie::vyberZavodnika(const QString& jmeno) {
    const int index = filtr_->findText(jmeno);
    if (index < 0) {
        // The racers are still being read: chosen as soon as they are there.
        cekajiciZavodnik_ = jmeno;
        return;
    }
    // Setting the index does not emit activated, so the list and the page are asked for by hand.
    filtr_->setCurrentIndex(index);
    nactiSeznam();
    nactiZavodnika();
    karty_->setCurrentWidget(drahyZavodnika_->parentWidget());
}

// The list begins anew: its first page, and how many races there are.
void OknoHistorie::nactiSeznam() {
    // The new number makes pages still on their way for the old list outdated; pridejStranku drops
    // them.
    const std::uint64_t dotaz = ++dotazSeznamu_;
    seznam_.clear();
    celySeznam_ = false;
    // Set before the rows go: the scroll bar is an object of its own, not silenced by the blocker
    // below, and may call nactiDalsiStranku, which this flag and the emptied seznam_ turn back.
    strankaNaCeste_ = true;
    {
        // Removing the current row would otherwise call vyberZavod(-1) and blank the race shown.
        // It stays in view until the new list picks another.
        const QSignalBlocker bezSignalu(tabulkaSeznamu_);
        tabulkaSeznamu_->setRowCount(0);
    }
    stav_->setText(QStringLiteral("Načítá se ..."));
    const std::optional<std::int64_t> zavodnik = vybranyZavodnik();
    ctenar_.zeptej(
        this,
        [this, dotaz, zavodnik](Databaze* databaze) -> CtenarHistorie::Odpoved {
            // No database is taken as an empty history, not as an error: paging is closed, the
            // race cleared, and seznamZobrazen emitted as it is for a list with races.
            if (!databaze) {
                return [this] {
                    strankaNaCeste_ = false;
                    celySeznam_ = true;
                    stav_->setText(QStringLiteral("Historie závodů je zatím prázdná."));
                    vyberZavod(-1);
                    emit seznamZobrazen();
                };
            }
            auto stranka = seznamZavodu(*databaze, {.zavodnik = zavodnik});
            // Counted with the same filter as the page, so the status line can tell the full
            // number while most rows may still be unread.
            const std::int64_t pocet = pocetZavodu(*databaze, zavodnik);
            return [this, dotaz, stranka = std::move(stranka), pocet] {
                pocetZavodu_ = pocet;
                pridejStranku(dotaz, stranka);
            };
        },
        [this](const QString& duvod) {
            strankaNaCeste_ = false;
            nelzeCist(duvod);
        });
}

void OknoHistorie::nactiDalsiStranku() {
    // One page at a time. An empty seznam_ has no last race to continue from, so the first page
    // has to be shown before this can ask for more.
    if (celySeznam_ || strankaNaCeste_ || seznam_.empty()) {
        return;
    }
    strankaNaCeste_ = true;
    // The number is taken over, not raised: this page belongs to the list on screen. A new filter
    // raises it meanwhile, and the page is then dropped.
    const std::uint64_t dotaz = dotazSeznamu_;
    const DotazSeznamu stranka{.zavodnik = vybranyZavodnik(),
                               .po = std::pair(seznam_.back().zacatek, seznam_.back().id)};
    ctenar_.zeptej(
        this,
        [this, dotaz, stranka](Databaze* databaze) -> CtenarHistorie::Odpoved {
            auto dalsi =
                databaze ? seznamZavodu(*databaze, stranka) : std::vector<PolozkaSeznamu>();
            return [this, dotaz, dalsi = std::move(dalsi)] { pridejStranku(dotaz, dalsi); };
        },
        [this](const QString& duvod) {
            strankaNaCeste_ = false;
            nelzeCist(duvod);
        });
}

void OknoHistorie::pridejStranku(std::uint64_t dotaz, const std::vector<PolozkaSeznamu>& stranka) {
    if (dotaz != dotazSeznamu_) {
        return;
    }
    strankaNaCeste_ = false;
    // A page shorter than asked for is the last. A total that is an exact multiple costs one more
    // question: with pages of 100, say, 200 races end with a third, empty page.
    celySeznam_ = stranka.size() < static_cast<std::size_t>(DotazSeznamu{}.pocet);
    const bool prvni = seznam_.empty();
    const int od = static_cast<int>(seznam_.size());
    seznam_.insert(seznam_.end(), stranka.begin(), stranka.end());
    // Holds to the end of the method, so the selection made by vyberZavod below reads the race
    // once, not a second time through the signal. The window's own signals are not affected.
    const QSignalBlocker bezSignalu(tabulkaSeznamu_);
    tabulkaSeznamu_->setUpdatesEnabled(false);
    tabulkaSeznamu_->setRowCount(static_cast<int>(seznam_.size()));
    for (std::size_t i = 0; i < stranka.size(); ++i) {
        const PolozkaSeznamu& z = stranka[i];
        QString nejlepsi = cas(z.nejlepsiKolo);
        if (z.nejlepsiKolo) {
            nejlepsi += QStringLiteral(" (%1)").arg(text(z.nejlepsiJmeno));
        }
        nastavRadek(*tabulkaSeznamu_, od + static_cast<int>(i),
                    {z.zacatek.empty() ? QStringLiteral("?") : text(z.zacatek), text(z.typ),
                     text(z.zavodnici), QString::number(z.pocetKol), text(z.vitez), nejlepsi});
    }
    // Widths are set from the first page alone, so columns do not jump while the user scrolls.
    if (prvni) {
        tabulkaSeznamu_->resizeColumnsToContents();
    }
    tabulkaSeznamu_->setUpdatesEnabled(true);
    stav_->setText(QStringLiteral("Závodů: %1").arg(pocetZavodu_));
    if (prvni) {
        vyberZavod(seznam_.empty() ? -1 : 0);
        emit seznamZobrazen();
    }
}

void OknoHistorie::vyberZavod(int radek) {
    if (radek < 0 || radek >= static_cast<int>(seznam_.size())) {
        // An answer for a race chosen earlier may still be coming; raising the number keeps it
        // from filling the window again after it was cleared. zavod_ is emptied before the calls
        // below because they draw from it.
        ++dotazZavodu_;
        zavod_.reset();
        ukazVysledky();
        ukazKola();
        ukazGrafy();
        ukazRekord(std::nullopt);
        return;
    }
    // When the user clicked, the row is current already. When code chose it, moving the selection
    // with signals on would call this method again and read the race twice.
    if (tabulkaSeznamu_->currentRow() != radek) {
        const QSignalBlocker bezSignalu(tabulkaSeznamu_);
        tabulkaSeznamu_->setCurrentCell(radek, 0);
    }
    nactiZavod(seznam_[static_cast<std::size_t>(radek)].id);
}

// The race and the record of its track come in one answer.
void OknoHistorie::nactiZavod(std::int64_t id) {
    const std::uint64_t dotaz = ++dotazZavodu_;
    ctenar_.zeptej(
        this,
        [this, dotaz, id](Databaze* databaze) -> CtenarHistorie::Odpoved {
            std::optional<DetailZavodu> zavod;
            std::optional<RekordDrahy> rekord;
            if (databaze) {
                zavod = detailZavodu(*databaze, id);
                // The record is looked up by the track length of the race, so it can be asked for
                // only after the race was found. An id with no race gives two empty values, and
                // the window is cleared.
                if (zavod) {
                    rekord = rekordDrahy(*databaze, zavod->zavod.delkaDrahy);
                }
            }
            return [this, dotaz, zavod = std::move(zavod), rekord = std::move(rekord)] {
                ukazZavod(dotaz, zavod, rekord);
            };
        },
        [this](const QString& duvod) { nelzeCist(duvod); });
}

void OknoHistorie::ukazZavod(std::uint64_t dotaz, std::optional<DetailZavodu> zavod,
                             std::optional<RekordDrahy> rekord) {
    // Going quickly through three rows asks, say, questions 5, 6 and 7; the answers to 5 and 6 end
    // here and the race of 7 is shown.
    if (dotaz != dotazZavodu_) {
        return;
    }
    zavod_ = std::move(zavod);
    ukazVysledky();
    ukazKola();
    ukazGrafy();
    ukazRekord(rekord);
    emit zavodZobrazen();
}

void OknoHistorie::ukazVysledky() {
    vysledky_->setRowCount(zavod_ ? static_cast<int>(zavod_->vysledky.size()) : 0);
    if (!zavod_) {
        return;
    }
    for (std::size_t i = 0; i < zavod_->vysledky.size(); ++i) {
        const VysledekZavodnika& v = zavod_->vysledky[i];
        nastavRadek(*vysledky_, static_cast<int>(i),
                    {v.poradi ? QStringLiteral("%1.").arg(*v.poradi) : QStringLiteral("-"),
                     text(v.jmeno), QString::number(v.kanal), QString::number(v.kola),
                     cas(v.nejlepsiKolo), cislo(v.maxRychlost) + QStringLiteral(" km/h"),
                     cas(v.celkovyCas), text(v.ztrata), stavZavodnika(v)});
    }
    vysledky_->resizeColumnsToContents();
}

// A column per racer by channel, a row per lap: the lap's time and the position after it.
void OknoHistorie::ukazKola() {
    // The map orders the columns by channel. emplace keeps the name from the first lap of a
    // channel and ignores later ones.
    std::map<std::int32_t, QString> zavodnici;
    int nejvicKol = 0;
    if (zavod_) {
        for (const KoloHistorie& k : zavod_->kola) {
            zavodnici.emplace(k.kanal, text(k.jmeno));
            nejvicKol = std::max(nejvicKol, k.kolo);
        }
    }
    QStringList nadpisy{QStringLiteral("Kolo")};
    std::map<std::int32_t, int> sloupce;
    for (const auto& [kanal, jmeno] : zavodnici) {
        // The size before the name is added is the column's index. Column 0 is the lap number, so
        // racers on channels 2 and 5 get columns 1 and 2.
        sloupce[kanal] = static_cast<int>(nadpisy.size());
        nadpisy << jmeno;
    }
    // Drops the cells and headers of the previous race; otherwise its times would stay where the
    // new race has no lap.
    kola_->clear();
    kola_->setColumnCount(static_cast<int>(nadpisy.size()));
    kola_->setHorizontalHeaderLabels(nadpisy);
    kola_->setRowCount(nejvicKol);
    for (int kolo = 1; kolo <= nejvicKol; ++kolo) {
        kola_->setItem(kolo - 1, 0, new QTableWidgetItem(QString::number(kolo)));
    }
    if (zavod_) {
        for (const KoloHistorie& k : zavod_->kola) {
            // Lap 1 goes to row 0, so a number below 1 has no row. The channel is sure to have a
            // column, as the first pass went through these same laps.
            if (k.kolo >= 1) {
                kola_->setItem(
                    k.kolo - 1, sloupce[k.kanal],
                    new QTableWidgetItem(QStringLiteral("%1 (%2.)").arg(cas(k.cas)).arg(k.poradi)));
            }
        }
    }
    kola_->resizeColumnsToContents();
}

void OknoHistorie::ukazGrafy() {
    // With no race chosen the charts are built from an empty one, so the views show bare axes and
    // not the previous race.
    const DetailZavodu prazdny;
    const DetailZavodu& zavod = zavod_ ? *zavod_ : prazdny;
    // The views own their charts: the old ones go with the new ones set.
    QChart* stary = grafCasu_->chart();
    grafCasu_->setChart(grafCasuKol(zavod));
    delete stary;
    // setChart gives the previous chart back to the caller, so it is fetched first and deleted
    // after the swap, when the view no longer refers to it.
    stary = grafPoradi_->chart();
    grafPoradi_->setChart(grafPoradi(zavod));
    delete stary;
}

void OknoHistorie::nactiZavodnika() {
    // Raised even when no racer is chosen, so a page still being read cannot replace the hint
    // shown below.
    const std::uint64_t dotaz = ++dotazZavodnika_;
    const std::optional<std::int64_t> zavodnik = vybranyZavodnik();
    if (!zavodnik) {
        ukazZavodnika(dotaz, std::nullopt);
        return;
    }
    ctenar_.zeptej(
        this,
        [this, dotaz, id = *zavodnik](Databaze* databaze) -> CtenarHistorie::Odpoved {
            std::optional<StrankaZavodnika> stranka;
            if (databaze) {
                stranka = strankaZavodnika(*databaze, id);
            }
            return [this, dotaz, stranka = std::move(stranka)] { ukazZavodnika(dotaz, stranka); };
        },
        [this](const QString& duvod) {
            souhrnZavodnika_->setText(QStringLiteral("Historii závodů nelze číst: %1.").arg(duvod));
        });
}

void OknoHistorie::ukazZavodnika(std::uint64_t dotaz,
                                 const std::optional<StrankaZavodnika>& stranka) {
    if (dotaz != dotazZavodnika_) {
        return;
    }
    // Cleared before the branch, so the hint does not stand above the tracks of the previous
    // racer.
    drahyZavodnika_->setRowCount(0);
    if (!stranka) {
        souhrnZavodnika_->setText(
            QStringLiteral("Vyberte závodníka nahoře nebo dvojklikem ve výsledcích závodu."));
        emit zavodnikZobrazen();
        return;
    }
    QString souhrn = QStringLiteral("%1: závodů %2, vítězství %3")
                         .arg(text(stranka->jmeno))
                         .arg(stranka->zavodu)
                         .arg(stranka->vitezstvi);
    QStringList jinaJmena;
    // Names other than the current one are listed: a current name "A" with the names "A" and "B"
    // adds "(závodil také jako: B)".
    for (const std::string& jmeno : stranka->jmena) {
        if (jmeno != stranka->jmeno) {
            jinaJmena << text(jmeno);
        }
    }
    if (!jinaJmena.isEmpty()) {
        souhrn +=
            QStringLiteral(" (závodil také jako: %1)").arg(jinaJmena.join(QStringLiteral(", ")));
    }
    souhrnZavodnika_->setText(souhrn);
    drahyZavodnika_->setRowCount(static_cast<int>(stranka->drahy.size()));
    for (std::size_t i = 0; i < stranka->drahy.size(); ++i) {
        const DrahaZavodnika& d = stranka->drahy[i];
        nastavRadek(
            *drahyZavodnika_, static_cast<int>(i),
            {QStringLiteral("%1 m").arg(d.delkaDrahy), QStringLiteral("1:%1").arg(d.meritko),
             QString::number(d.zavodu), cas(d.nejlepsiKolo), cas(d.prumerneKolo)});
    }
    drahyZavodnika_->resizeColumnsToContents();
    emit zavodnikZobrazen();
}

void OknoHistorie::ukazRekord(const std::optional<RekordDrahy>& rekord) {
    if (!zavod_) {
        rekord_->clear();
        return;
    }
    // The length comes from the race, not from the record, so it can be told for a track without a
    // record too. zavod_ has to be set before this is called.
    const std::int32_t delka = zavod_->zavod.delkaDrahy;
    rekord_->setText(rekord ? QStringLiteral("Rekord dráhy %1 m: %2 – %3 (%4)")
                                  .arg(delka)
                                  .arg(cas(rekord->cas), text(rekord->jmeno), text(rekord->zacatek))
                            : QStringLiteral("Rekord dráhy %1 m: zatím žádný").arg(delka));
}

void OknoHistorie::chyba(const QString& zprava) {
    oznameni_.oznam(zprava, QStringLiteral("Chyba"), Ikona::chyba);
}

bool OknoHistorie::zapisBajty(const QString& cesta, const QByteArray& bajty) {
    QSaveFile soubor(cesta);
    // QSaveFile replaces the target only on commit. A failed open or a short write stops the chain
    // before it, and a file already there keeps its content.
    return soubor.open(QIODevice::WriteOnly) && soubor.write(bajty) == bajty.size() &&
           soubor.commit();
}

void OknoHistorie::exportujCsv() {
    if (!zavod_) {
        return;
    }
    const QString cesta =
        dialogy_.ulozitSoubor(QStringLiteral("CSV (oddělený čárkou) (*.csv)|*.csv|"));
    // An empty path means no file was chosen: nothing is written and no error is told.
    if (!cesta.isEmpty() && !zapisCelySoubor(cesta, csvKol(*zavod_))) {
        chyba(QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(cesta));
    }
}

void OknoHistorie::exportujJson() {
    if (!zavod_) {
        return;
    }
    const QString cesta = dialogy_.ulozitSoubor(QStringLiteral("JSON (*.json)|*.json|"));
    if (!cesta.isEmpty() && !zapisBajty(cesta, QByteArray::fromStdString(jsonZavodu(*zavod_)))) {
        chyba(QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(cesta));
    }
}

// The chart in view, or the lap times when no chart is in view.
void OknoHistorie::exportujPng() {
    if (!zavod_) {
        return;
    }
    const QString cesta = dialogy_.ulozitSoubor(QStringLiteral("PNG (*.png)|*.png|"));
    if (cesta.isEmpty()) {
        return;
    }
    // The positions are exported only from their own tab; from the results, the laps or the
    // racer's page the lap times are taken.
    QChartView* graf = karty_->currentWidget() == grafPoradi_ ? grafPoradi_ : grafCasu_;
    // A chart on a hidden tab may not have been laid out yet, so it gets the size of the tabs
    // before it is drawn into the picture.
    if (!graf->isVisible()) {
        graf->resize(karty_->size());
    }
    QByteArray bajty;
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failed encoding leaves the chosen file
    // untouched. Both kinds of failure end in the same notice.
    if (!graf->grab().save(&buffer, "PNG") || !zapisBajty(cesta, bajty)) {
        chyba(QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(cesta));
    }
}

}  // namespace vorlenta
