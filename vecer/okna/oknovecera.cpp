/*
 * Shows the evening held by SluzbaVecera and passes the user's changes to it. Handlers call the
 * service, and its zmena signal leads to obnov, which redraws the overview, countdown and lists
 * from the service's data, so the window keeps no copy of the evening. The service's changes
 * return an error text, empty on success, which vysledek puts on the status line. List items carry
 * keys as their data (a racer's id, an index into odjete, or a round and place packed in one
 * number), and handlers read these, never the shown text, except for the field of newcomers.
 */
#include "oknovecera.h"
#include "nabidkavysledku.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "csvvecera.h"
#include "dialogy.h"
#include "formularvecera.h"
#include "htmlvecera.h"
#include "pristirozjizdka.h"
#include "sluzbavecera.h"
#include "souborvecera.h"
#include "zapissouboru.h"

namespace vorlenta {

namespace {

const QString FILTR = QStringLiteral("Klubový večer (*.json)");
// Seconds, used both for the button's label and for the prolonging itself, so the two cannot
// differ.
constexpr int PRODLOUZENI_S = 30;
// A heat not yet run in the list is round * VELIKOST_RUNDY + its place in the round.
constexpr std::size_t VELIKOST_RUNDY = 1 << 16;

// The parent owns the button. The object name lets it be found by findChild; it is read as
// Latin-1, so keep it plain ASCII.
QPushButton* tlacitko(const QString& text, const char* jmeno, QWidget* rodic) {
    auto* t = new QPushButton(text, rodic);
    t->setObjectName(QString::fromLatin1(jmeno));
    return t;
}

}  // namespace

// Qt::Window makes this a window of its own even when it has a parent, which still owns it. The
// service is used by reference and must outlive the window.
OknoVecera::OknoVecera(SluzbaVecera& sluzba, Dialogy& dialogy, Obsluhy obsluhy, QWidget* rodic)
    : QWidget(rodic, Qt::Window), sluzba_(sluzba), dialogy_(dialogy), obsluhy_(std::move(obsluhy)) {
    setObjectName(QStringLiteral("oknoVecera"));
    resize(760, 720);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(vytvorHorniRadu());
    prehled_ = new QTextBrowser(this);
    prehled_->setObjectName(QStringLiteral("prehled"));
    rozvrzeni->addWidget(prehled_, 1);
    rozvrzeni->addWidget(vytvorZmeny());
    stav_ = new QLabel(this);
    stav_->setObjectName(QStringLiteral("stav"));
    stav_->setWordWrap(true);
    rozvrzeni->addWidget(stav_);
    connect(&sluzba_, &SluzbaVecera::zmena, this, &OknoVecera::obnov);
    connect(&sluzba_, &SluzbaVecera::chyba, this, &OknoVecera::hlaseni);
    // Must stay last: it writes to widgets made above, and it fills the window for an evening
    // opened before the window was made.
    obnov();
}

QWidget* OknoVecera::vytvorHorniRadu() {
    auto* rada = new QWidget(this);
    auto* svisle = new QVBoxLayout(rada);
    svisle->setContentsMargins(0, 0, 0, 0);
    auto* soubor = new QHBoxLayout;
    nazev_ = new QLabel(rada);
    nazev_->setObjectName(QStringLiteral("nazev"));
    QFont pismo = nazev_->font();
    pismo.setBold(true);
    pismo.setPointSizeF(pismo.pointSizeF() * 1.3);
    nazev_->setFont(pismo);
    soubor->addWidget(nazev_, 1);
    // The list deduces a single tuple type, so each slot named here must have the same signature.
    for (auto [text, jmeno, obsluha] :
         {std::tuple{QStringLiteral("Otevřít ..."), "otevrit", &OknoVecera::OnOtevrit},
          std::tuple{QStringLiteral("Nový večer ..."), "formular", &OknoVecera::OnFormular},
          std::tuple{QStringLiteral("Nový z programu ..."), "novy", &OknoVecera::OnNovy},
          std::tuple{QStringLiteral("Export do CSV ..."), "export", &OknoVecera::OnExport}}) {
        QPushButton* t = tlacitko(text, jmeno, rada);
        connect(t, &QPushButton::clicked, this, obsluha);
        soubor->addWidget(t);
    }
    svisle->addLayout(soubor);
    auto* pristi = new QHBoxLayout;
    pristi_ = new QLabel(rada);
    pristi_->setObjectName(QStringLiteral("pristi"));
    pristi_->setWordWrap(true);
    pristi->addWidget(pristi_, 1);
    dalsi_ = tlacitko(QStringLiteral("Další rozjížďka (F5)"), "dalsiRozjizdka", rada);
    pauza_ = tlacitko(QStringLiteral("Pozastavit"), "pauza", rada);
    delsi_ = tlacitko(QStringLiteral("+%1 s").arg(PRODLOUZENI_S), "delsi", rada);
    hned_ = tlacitko(QStringLiteral("Spustit hned"), "hned", rada);
    // An empty std::function throws when called, so dalsiRozjizdka must be set, unlike soupiska
    // and novyZavodnik, which are tested before use.
    connect(dalsi_, &QPushButton::clicked, this, [this] { obsluhy_.dalsiRozjizdka(); });
    // The state is read at the click, so one button both pauses and resumes.
    connect(pauza_, &QPushButton::clicked, this,
            [this] { sluzba_.odpocet().pozastav(!sluzba_.odpocet().pozastaven()); });
    connect(delsi_, &QPushButton::clicked, this,
            [this] { sluzba_.odpocet().prodluz(PRODLOUZENI_S); });
    connect(hned_, &QPushButton::clicked, this, [this] { sluzba_.odpocet().preskoc(); });
    for (QPushButton* t : {dalsi_, pauza_, delsi_, hned_}) {
        pristi->addWidget(t);
    }
    svisle->addLayout(pristi);
    return rada;
}

QWidget* OknoVecera::vytvorZmeny() {
    auto* zmeny = new QWidget(this);
    auto* formular = new QFormLayout(zmeny);
    formular->setContentsMargins(0, 0, 0, 0);
    // Lists and text fields get stretch 1 and share the spare width; buttons get 0 and keep their
    // own size. The layout has no parent until addRow takes it over.
    const auto rada = [](std::initializer_list<QWidget*> prvky) {
        auto* r = new QHBoxLayout;
        for (QWidget* p : prvky) {
            r->addWidget(p, qobject_cast<QComboBox*>(p) || qobject_cast<QLineEdit*>(p) ? 1 : 0);
        }
        return r;
    };
    prichozi_ = new QComboBox(zmeny);
    prichozi_->setObjectName(QStringLiteral("prichozi"));
    // Editable, so that a walk-in missing from the roster can be typed in.
    prichozi_->setEditable(true);
    QPushButton* pridat = tlacitko(QStringLiteral("Přidat"), "pridat", zmeny);
    connect(pridat, &QPushButton::clicked, this, &OknoVecera::OnPridat);
    formular->addRow(QStringLiteral("Příchozí:"), rada({prichozi_, pridat}));
    ucastnik_ = new QComboBox(zmeny);
    ucastnik_->setObjectName(QStringLiteral("ucastnik"));
    // The pair ucastnik_ and druhy_ serves two buttons: swapping in the order of entrants, and
    // swapping channels in the heat chosen one row below.
    druhy_ = new QComboBox(zmeny);
    druhy_->setObjectName(QStringLiteral("druhy"));
    QPushButton* odstoupit = tlacitko(QStringLiteral("Odstoupil / vrátit"), "odstoupit", zmeny);
    QPushButton* prohodit = tlacitko(QStringLiteral("Prohodit s"), "prohodit", zmeny);
    connect(odstoupit, &QPushButton::clicked, this, &OknoVecera::OnOdstoupit);
    connect(prohodit, &QPushButton::clicked, this, &OknoVecera::OnProhodit);
    formular->addRow(QStringLiteral("Účastník:"), rada({ucastnik_, odstoupit, prohodit, druhy_}));
    neodjeta_ = new QComboBox(zmeny);
    neodjeta_->setObjectName(QStringLiteral("neodjeta"));
    QPushButton* kanaly = tlacitko(QStringLiteral("Prohodit kanály"), "kanaly", zmeny);
    connect(kanaly, &QPushButton::clicked, this, &OknoVecera::OnProhoditKanaly);
    formular->addRow(QStringLiteral("Rozjížďka:"), rada({neodjeta_, kanaly}));
    odjeta_ = new QComboBox(zmeny);
    odjeta_->setObjectName(QStringLiteral("odjeta"));
    duvod_ = new QLineEdit(zmeny);
    duvod_->setObjectName(QStringLiteral("duvod"));
    duvod_->setPlaceholderText(QStringLiteral("důvod"));
    QPushButton* zrusit = tlacitko(QStringLiteral("Zrušit rozjížďku"), "zrusit", zmeny);
    connect(zrusit, &QPushButton::clicked, this, &OknoVecera::OnZrusit);
    formular->addRow(QStringLiteral("Odjetá:"), rada({odjeta_, duvod_, zrusit}));
    return zmeny;
}

// What the call returns is kept and handed back in with the next item.
void OknoVecera::pridejPolozku(const QString& text, std::function<void()> akce) {
    nabidka_ = pridejDoNabidkyVysledku(*this, nabidka_, text, std::move(akce));
}

// Safe to call with no evening open: vecer() and cesta() are read only when otevren is true.
void OknoVecera::obnov() {
    const bool otevren = sluzba_.otevren();
    setWindowTitle(otevren ? QStringLiteral("Večer %1 (%2)")
                                 .arg(QString::fromStdString(sluzba_.vecer().nazev),
                                      QString::fromStdString(sluzba_.vecer().datum))
                           : QStringLiteral("Večer"));
    // Reads back the title just set, so setWindowTitle has to come before it.
    nazev_->setText(otevren ? windowTitle() + QStringLiteral(" – ") +
                                  QFileInfo(sluzba_.cesta()).fileName()
                            : QStringLiteral("Žádný večer"));
    prehled_->setHtml(htmlVecera(sluzba_));
    obnovOdpocet();
    obnovSeznamy();
}

void OknoVecera::obnovOdpocet() {
    // Empty when no heat can be run next, which has two causes told apart below: the evening is
    // finished, or the coming heat has no racers named yet.
    const auto pristi = sluzba_.pristi();
    QString text;
    if (!sluzba_.otevren()) {
        text.clear();
    } else if (!pristi) {
        text = sluzba_.stav().hotovo ? QStringLiteral("Večer je u konce.")
                                     : QStringLiteral("Příští rozjížďka zatím nemá závodníky.");
    } else {
        text = QString::fromStdString(
            textPristiRozjizdky(*pristi, [this](std::int64_t id) { return sluzba_.jmeno(id); }));
    }
    OdpocetRozjizdky& odpocet = sluzba_.odpocet();
    // The countdown is added to whatever text was chosen above: 25 seconds left and paused gives "
    // – start za 25 s (pozastaveno)".
    if (odpocet.bezi()) {
        text += QStringLiteral(" – start za %1 s%2")
                    .arg(odpocet.zbyva())
                    .arg(odpocet.pozastaven() ? QStringLiteral(" (pozastaveno)") : QString());
    }
    pristi_->setText(text);
    dalsi_->setEnabled(pristi.has_value());
    // The label names what a click will do, not the present state.
    pauza_->setText(odpocet.pozastaven() ? QStringLiteral("Pokračovat")
                                         : QStringLiteral("Pozastavit"));
    // A paused countdown has to count as running (bezi), or the button to resume it would be
    // disabled.
    for (QPushButton* t : {pauza_, delsi_, hned_}) {
        t->setEnabled(odpocet.bezi());
    }
}

void OknoVecera::obnovSeznamy() {
    // The two choices are remembered by id before the lists are cleared, because an entrant's
    // position may change between redraws.
    const std::int64_t prvni = vybrany(ucastnik_);
    const std::int64_t druhy = vybrany(druhy_);
    ucastnik_->clear();
    druhy_->clear();
    odjeta_->clear();
    neodjeta_->clear();
    if (!sluzba_.otevren()) {
        return;
    }
    for (const Ucastnik& u : sluzba_.vecer().ucastnici) {
        const QString text = QString::fromStdString(sluzba_.jmeno(u.id)) +
                             (u.odstoupil ? QStringLiteral(" (odstoupil)") : QString());
        // Ids are stored and later searched for as qlonglong; keep both sides the same type so
        // that findData can match them.
        ucastnik_->addItem(text, QVariant::fromValue<qlonglong>(u.id));
        druhy_->addItem(text, QVariant::fromValue<qlonglong>(u.id));
    }
    // findData gives -1 when the remembered racer is gone or none was chosen; max turns that into
    // 0, the first entrant.
    ucastnik_->setCurrentIndex(
        std::max(0, ucastnik_->findData(QVariant::fromValue<qlonglong>(prvni))));
    druhy_->setCurrentIndex(std::max(0, druhy_->findData(QVariant::fromValue<qlonglong>(druhy))));
    const auto& odjete = sluzba_.vecer().odjete;
    for (std::size_t i = 0; i < odjete.size(); ++i) {
        // The item's data is the index into odjete, which OnZrusit hands to the service. It is
        // valid only for the evening as it is now, hence the rebuilding on each change.
        odjeta_->addItem(QStringLiteral("Runda %1: %2 (%3)")
                             .arg(odjete[i].runda + 1)
                             .arg(QString::fromStdString(odjete[i].zaznam))
                             .arg(odjete[i].cisloZavodu),
                         QVariant::fromValue<qlonglong>(static_cast<qlonglong>(i)));
    }
    // Chooses the heat run last; with none run this is -1, no choice, and OnZrusit then does
    // nothing.
    odjeta_->setCurrentIndex(odjeta_->count() - 1);
    obnovNeodjete();
    // Filled only while empty, so a redraw neither asks for the roster again nor wipes a name
    // being typed.
    if (prichozi_->count() == 0 && obsluhy_.soupiska) {
        for (const Zavodnik& z : obsluhy_.soupiska()) {
            prichozi_->addItem(QString::fromStdString(z.jmeno),
                               QVariant::fromValue<qlonglong>(z.id));
        }
        // Without this the first racer of the roster would stand in the field and could be added
        // by mistake.
        prichozi_->setCurrentIndex(-1);
    }
}

// The heats not yet run that name their racers, the next one chosen.
void OknoVecera::obnovNeodjete() {
    const QVariant predtim = neodjeta_->currentData();
    neodjeta_->clear();
    const StavVecera& stav = sluzba_.stav();
    for (std::size_t r = 0; r < stav.rundy.size(); ++r) {
        const auto& plan = stav.rundy[r].plan.rozjizdky;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            // A round not yet seeded has no racers whose channels could be swapped, and a heat
            // already run can no longer change.
            if (plan[i].odjeta || !stav.rundy[r].nasazena) {
                continue;
            }
            // Both parts count from 0: round 2, place 3 gives 2 * 65536 + 3 = 131075. The place
            // must stay below VELIKOST_RUNDY, or it would spill into the round.
            const QVariant klic =
                QVariant::fromValue<qlonglong>(static_cast<qlonglong>(r * VELIKOST_RUNDY + i));
            neodjeta_->addItem(QStringLiteral("Runda %1: %2")
                                   .arg(r + 1)
                                   .arg(QString::fromStdString(nazevRozjizdky(plan[i].finale, i))),
                               klic);
        }
    }
    const int i = neodjeta_->findData(predtim);
    neodjeta_->setCurrentIndex(i >= 0 ? i : 0);
}

// 0 stands for no choice, so it cannot serve as a racer's id. For lists keyed from 0, such as
// odjeta_, callers test currentIndex instead.
std::int64_t OknoVecera::vybrany(const QComboBox* seznam) const {
    return seznam->currentIndex() < 0 ? 0 : seznam->currentData().toLongLong();
}

// Each message replaces the one before. Handlers call this directly, and the service's chyba
// signal arrives here too.
void OknoVecera::hlaseni(const QString& text) {
    stav_->setText(text);
}

QString OknoVecera::textHlaseni() const {
    return stav_->text();
}

QString OknoVecera::html() const {
    // Built afresh from the service, since QTextBrowser would give back its own rewritten HTML
    // instead of the text set.
    return htmlVecera(sluzba_);
}

// An empty chyba means success; only then is hotovo shown.
void OknoVecera::vysledek(const QString& chyba, const QString& hotovo) {
    hlaseni(chyba.isEmpty() ? hotovo : chyba);
}

void OknoVecera::OnOtevrit() {
    const QString cesta = dialogy_.otevritSoubor(FILTR);
    // A cancelled dialog gives an empty path, and then nothing changes, not even the status line.
    if (!cesta.isEmpty()) {
        vysledek(sluzba_.otevri(cesta), QStringLiteral("Večer otevřen."));
    }
}

// The program and entrants of another evening, for tonight: a new key, today's date, no heats.
void OknoVecera::OnNovy() {
    const QString zdroj = dialogy_.otevritSoubor(FILTR);
    if (zdroj.isEmpty()) {
        return;
    }
    // The source is read before the target is asked for, so an unusable file is reported without a
    // needless second dialog.
    NactenyVecer program = nactiVecer(zdroj.toStdString());
    if (!program.vecer) {
        hlaseni(QString::fromStdString(program.chyba));
        return;
    }
    const QString cil = dialogy_.ulozitSoubor(FILTR);
    if (cil.isEmpty()) {
        return;
    }
    Vecer vecer = std::move(*program.vecer);
    // The copy still carries the source's key and date; both are replaced so that it stands as an
    // evening of its own.
    vecer.klic = novyKlicVecera();
    vecer.datum = QDate::currentDate().toString(Qt::ISODate).toStdString();
    vecer.odjete.clear();
    vecer.zrusene.clear();
    // Entrants start afresh: one who withdrew from the source evening, or whose odRundy was later
    // than 1, is back from round 1.
    for (Ucastnik& u : vecer.ucastnici) {
        u.odRundy = 1;
        u.odstoupil = false;
    }
    vysledek(sluzba_.nastav(std::move(vecer), cil), QStringLiteral("Nový večer založen."));
}

FormularVecera* OknoVecera::formular() const {
    return formular_;
}

// A new evening built in the form; saved under a name chosen when it is complete.
void OknoVecera::OnFormular() {
    // A form already open is brought to the front with its entries kept, rather than a second one
    // being made.
    if (formular_) {
        formular_->show();
        formular_->raise();
        formular_->activateWindow();
        return;
    }
    // Without a roster handler the form opens with an empty list. The form is a child of this
    // window, so the captured this outlives it.
    formular_ = new FormularVecera(
        obsluhy_.soupiska ? obsluhy_.soupiska() : std::vector<Zavodnik>{},
        [this](Vecer vecer) {
            const QString cil = dialogy_.ulozitSoubor(FILTR);
            if (cil.isEmpty()) {
                // Cancelling must return a reason, because the form takes an empty text as
                // success.
                return QStringLiteral("Večer nebyl uložen: zvolte soubor.");
            }
            const QString chyba = sluzba_.nastav(std::move(vecer), cil);
            if (chyba.isEmpty()) {
                hlaseni(QStringLiteral("Nový večer založen."));
            }
            return chyba;
        },
        this);
    // Closing deletes the form, so formular_ must read as null afterwards for the test at the top
    // to hold.
    formular_->setAttribute(Qt::WA_DeleteOnClose);
    formular_->show();
}

void OknoVecera::OnExport() {
    if (!sluzba_.otevren()) {
        return;
    }
    const QString cesta = dialogy_.ulozitSoubor(QStringLiteral("CSV (*.csv)"));
    if (cesta.isEmpty()) {
        return;
    }
    // The whole text is made in memory first; the file is touched only by zapisSoubor, whose chyba
    // is empty on success.
    const std::string text = csvVecera(sluzba_.vecer(), sluzba_.stav(),
                                       [this](std::int64_t id) { return sluzba_.jmeno(id); });
    const std::string chyba = zapisSoubor(cesta.toStdString(), text).chyba;
    hlaseni(chyba.empty()
                ? QStringLiteral("Večer uložen do %1.").arg(cesta)
                : QStringLiteral("%1 nelze zapsat: %2.").arg(cesta, QString::fromStdString(chyba)));
}

// A racer of the roster, or a walk-in by a name the roster does not know yet, who enters it.
void OknoVecera::OnPridat() {
    const QString jmeno = prichozi_->currentText().trimmed();
    if (!sluzba_.otevren() || jmeno.isEmpty()) {
        return;
    }
    // findText matches the whole name and its letter case by default, so "jan" does not find "Jan"
    // and is handled as a newcomer.
    const int i = prichozi_->findText(jmeno);
    std::int64_t id = i >= 0 ? prichozi_->itemData(i).toLongLong() : 0;
    if (id == 0) {
        // Preset for the case without a novyZavodnik handler; with one, the handler may put its
        // own reason here. Id 0 means failure in both cases.
        QString chyba = QStringLiteral("databáze klubu není k dispozici");
        id = obsluhy_.novyZavodnik ? obsluhy_.novyZavodnik(jmeno.toStdString(), chyba) : 0;
        if (id == 0) {
            hlaseni(QStringLiteral("%1 nelze přidat do soupisky: %2.").arg(jmeno, chyba));
            return;
        }
        // Listed before entering the evening, so if the service refuses, another try finds the
        // racer and does not create them twice.
        prichozi_->addItem(jmeno, QVariant::fromValue<qlonglong>(id));
    }
    vysledek(sluzba_.pridejUcastnika(id, jmeno.toStdString()),
             QStringLiteral("%1 jede od příští rozjížďky.").arg(jmeno));
    // Clears the typed name too, whether or not the service accepted the racer.
    prichozi_->setCurrentIndex(-1);
}

void OknoVecera::OnOdstoupit() {
    const std::int64_t id = vybrany(ucastnik_);
    const Ucastnik* u = sluzba_.otevren() ? ucastnik(sluzba_.vecer(), id) : nullptr;
    if (u != nullptr) {
        // The wanted state is copied before odstup, which changes the evening that u points into;
        // the message then relies on the copy alone. A racer taking part withdraws, a withdrawn
        // one returns.
        const bool odstoupit = !u->odstoupil;
        vysledek(sluzba_.odstup(id, odstoupit),
                 odstoupit ? QStringLiteral("Odstoupil: nepojede žádnou další rozjížďku.")
                           : QStringLiteral("Vrátil se do večera."));
    }
}

void OknoVecera::OnProhodit() {
    // Nothing is checked here: a missing choice goes on as 0 and the same racer in both lists as
    // two equal ids. The service's answer decides the message.
    vysledek(sluzba_.prohod(vybrany(ucastnik_), vybrany(druhy_)),
             QStringLiteral("Prohozeno v pořadí účastníků."));
}

void OknoVecera::OnProhoditKanaly() {
    if (neodjeta_->currentIndex() < 0) {
        return;
    }
    // Undoes the packing of obnovNeodjete: 131075 / 65536 = 2 is the round, and the remainder 3 is
    // the place in it.
    const auto klic = static_cast<std::size_t>(neodjeta_->currentData().toLongLong());
    vysledek(sluzba_.prohodKanaly(klic / VELIKOST_RUNDY, klic % VELIKOST_RUNDY, vybrany(ucastnik_),
                                  vybrany(druhy_)),
             QStringLiteral("Kanály prohozeny."));
}

void OknoVecera::OnZrusit() {
    if (odjeta_->currentIndex() < 0) {
        return;
    }
    const QString duvod = duvod_->text().trimmed();
    // Spaces alone do not count as a reason. The heat stays as it was and the field is left for
    // the user to fill.
    if (duvod.isEmpty()) {
        hlaseni(QStringLiteral("Napište důvod zrušení rozjížďky."));
        return;
    }
    vysledek(sluzba_.zrus(static_cast<std::size_t>(odjeta_->currentData().toLongLong()),
                          duvod.toStdString()),
             QStringLiteral("Rozjížďka zrušena, pojede se znovu."));
    // Emptied after the attempt whatever its outcome, so the next cancellation needs a reason of
    // its own.
    duvod_->clear();
}

}  // namespace vorlenta
