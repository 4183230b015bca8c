#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "hlaseni.h"
#include "hlavniokno.h"
#include "oknovtestu.h"
#include "prehranizaznamu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "skriptovanedialogy.h"
#include "testovacicasovace.h"
#include "ulozenehodnoty.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

const QString kHardwareNekomunikuje = QStringLiteral("Chyba: ") + hlaseni::HARDWARE_NEKOMUNIKUJE;

// Scripted answers; a hook runs while the question about a silent track unit is open, as the
// user would plug the cable back in before answering.
class DialogyZavodu : public SkriptovaneDialogy {
  public:
    std::function<void()> predOtazkouHardwaru;
    bool otazka(const QString& text, const QString& titulek, Ikona ikona) override {
        if (text == QString::fromUtf8(hlaseni::HARDWARE_NEKOMUNIKUJE) && predOtazkouHardwaru) {
            std::exchange(predOtazkouHardwaru, nullptr)();
        }
        return SkriptovaneDialogy::otazka(text, titulek, ikona);
    }
};

}  // namespace

class TestStartZavodu : public QObject {
    Q_OBJECT

    DialogyZavodu* dialogy_ = nullptr;
    TestovaciCasovace* casovace_ = nullptr;
    std::unique_ptr<QTemporaryDir> slozka_;
    std::unique_ptr<CHlavniOkno> okno_;

    QString slozkaZaznamu() const { return slozka_->filePath(QStringLiteral("zavody")); }

    // The window with the given settings (none: as at a first start).
    CHlavniOkno& noveOkno(const QString& slozkaZaznamu,
                          std::optional<Nastaveni> nastaveni = std::nullopt) {
        OknoVTestu o;
        auto dialogy = std::make_unique<DialogyZavodu>();
        dialogy_ = dialogy.get();
        o.zavislosti.dialogy = std::move(dialogy);
        o.zavislosti.slozkaZaznamu = slozkaZaznamu;
        o.nastaveni = std::move(nastaveni);
        okno_.reset(o.postav());
        casovace_ = o.casovace;
        return *okno_;
    }

    // Factory settings, and the given device as the port.
    CHlavniOkno& pripraveneOkno(const QString& port, const QString& slozka = {},
                                const std::string& rychlost = "CBR_57600") {
        Nastaveni nastaveni = tovarniSPortem(port);
        nastaveni[RYCHLOST_PRENOSU] = rychlost;
        return noveOkno(slozka.isEmpty() ? slozkaZaznamu() : slozka, nastaveni);
    }

    const StavZavodu& stav() const { return okno_->zavod().stav(); }

    // Channel 1 crosses at `cas`: a block is sent only after the previous poll's purge, the poll
    // timer ticks, and the poll that takes the block is waited for.
    bool projed(Pseudoterminal& terminal, long cas) {
        return test::projed(terminal, *okno_, *casovace_, {{.kanal = 1, .cas = cas}});
    }

    // The track unit falls silent (the next poll gets nothing before its read limit ticks) and
    // the user gives up: no poll is left running.
    bool ukonciCteni() {
        dialogy_->odpovedi.push_back(false);
        return casovace_->tikni(CASOVAC_CTENI) && casovace_->tikni(CASOVAC_LIMITU_CTENI) &&
               QTest::qWaitFor(
                   [&] {
                       return !okno_->casovace().bezi(CASOVAC_CTENI) &&
                              !okno_->rizeni().kanal().cteniBezi();
                   },
                   10000);
    }

    void overPrehrani() {
        QVERIFY(!okno_->cestaZaznamu().isEmpty());
        QCOMPARE(prehrajZaznam(okno_->cestaZaznamu()),
                 jakoVystupPrehravace(stav().TabulkaVysledku));
    }

  private slots:
    void init() {
        UlozeneHodnoty().smazCestuIniSouboru();
        slozka_ = std::make_unique<QTemporaryDir>();
        QVERIFY(slozka_->isValid());
    }
    void cleanup() {
        okno_.reset();
        slozka_.reset();
    }

    // Start with factory settings, laps through the real engine, the track unit falling silent,
    // a restart; the log replays to the window's table at every stage.
    void startKoloAZaznam() {
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        CHlavniOkno& okno = pripraveneOkno(terminal.slave());
        okno.nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        QVERIFY(dialogy_->zaznam.isEmpty());
        QAction* start = okno.nabidka().akce(PRIKAZ_START_ZAVODU);
        QCOMPARE(start->text(), QStringLiteral("Odpočet ..."));
        QVERIFY(!start->isEnabled());
        QVERIFY(okno.casovace().bezi(CASOVAC_CTENI));
        QCOMPARE(okno.casovace().interval(CASOVAC_CTENI), 350);
        // The start sequence begins; its timers are ticked by the tests of the start.
        QVERIFY(okno.casovace().bezi(CASOVAC_ANIMACE));
        QCOMPARE(okno.casovace().interval(CASOVAC_ANIMACE), 10);
        QVERIFY(okno.rizeni().kanal().jeOtevreny());

        const QStringList zaznamy = QDir(slozkaZaznamu()).entryList(QDir::Files);
        QCOMPARE(zaznamy.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral(R"(^zavod-\d{4}-\d\d-\d\d-\d{6}\.jsonl$)"))
                    .match(zaznamy.first())
                    .hasMatch());
        QCOMPARE(okno.cestaZaznamu(), QDir(slozkaZaznamu()).filePath(zaznamy.first()));
        std::vector<Udalost> udalosti = udalostiZaznamu(okno.cestaZaznamu());
        QCOMPARE(udalosti.size(), std::size_t(1));
        QCOMPARE(udalosti[0].druh, DruhUdalosti::nastaveni);
        QCOMPARE(udalosti[0].ini, okno.nastaveni().SestavTextNastaveni());

        QVERIFY(projed(terminal, 5000));  // the unit's clock
        // A track length changed during the countdown is in the log before the laps it counts
        // in. (From the start signal on the settings menu is closed.)
        dialogy_->dialogy.push_back([](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("edit1000"))->setText(QStringLiteral("40"));
            dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
            return dialog.result();
        });
        okno.nabidka().akce(PRIKAZ_DELKA_A_MERITKO)->trigger();
        QCOMPARE(okno.nastaveni()[DELKA_DRAHY], std::string("40"));
        dialogy_->zaznam.clear();
        QVERIFY(azKeStartu(okno, *casovace_));
        QVERIFY(projed(terminal, 9000));   // the start crossing
        QVERIFY(projed(terminal, 13500));  // lap 1
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("1"));
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_POSLEDNI_KOLO], std::string("0:04:500"));
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_RYCHLOST], std::string("1024"));
        QVERIFY(projed(terminal, 18000));
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("2"));
        QVERIFY(dialogy_->zaznam.isEmpty());
        overPrehrani();

        // "Ne": no more polls until the next start.
        QVERIFY(ukonciCteni());
        QCOMPARE(dialogy_->zaznam, QStringList{kHardwareNekomunikuje});
        const qsizetype cteni = pocet(udalostiZaznamu(okno.cestaZaznamu()), DruhUdalosti::cteni);
        QVERIFY(!casovace_->tikni(CASOVAC_CTENI));
        QVERIFY(!okno.rizeni().kanal().cteniBezi());
        QCOMPARE(pocet(udalostiZaznamu(okno.cestaZaznamu()), DruhUdalosti::cteni), cteni);
        overPrehrani();

        // Once the race is under way, Start is a restart: the race begins again on the same log.
        // A crossing before the lights counts as a false start, which "Ano" forgets: the race
        // begins with the first crossing after the start signal.
        dialogy_->odpovedi.push_back(true);
        okno.OnStartZavodu();
        QCOMPARE(dialogy_->zaznam.last(),
                 QStringLiteral("Varování: Skutečně si přejete závod restartovat?"));
        QVERIFY(!okno.rizeni().zahajen());
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("0"));
        QVERIFY(okno.casovace().bezi(CASOVAC_CTENI));
        QVERIFY(okno.rizeni().kanal().jeOtevreny());
        QVERIFY(projed(terminal, 17000));  // during the countdown
        dialogy_->odpovedi.push_back(true);
        QVERIFY(azKeStartu(okno, *casovace_));
        QVERIFY(dialogy_->zaznam.last().startsWith(QStringLiteral("Informace: Byl zaznamenán")));
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("0"));
        QVERIFY(projed(terminal, 21000));  // the start crossing after a restart
        QVERIFY(projed(terminal, 25000));
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("1"));
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_POSLEDNI_KOLO], std::string("0:04:000"));
        udalosti = udalostiZaznamu(okno.cestaZaznamu());
        QCOMPARE(pocet(udalosti, DruhUdalosti::restart), 1);
        QCOMPARE(pocet(udalosti, DruhUdalosti::nastaveni), 3);
        QVERIFY(ukonciCteni());
        overPrehrani();
        QCOMPARE(QDir(slozkaZaznamu()).entryList(QDir::Files), zaznamy);

        // The end of the program closes the log, once.
        const std::string tabulka = jakoVystupPrehravace(stav().TabulkaVysledku);
        const QString cesta = okno.cestaZaznamu();
        okno.close();
        okno_.reset();
        udalosti = udalostiZaznamu(cesta);
        QCOMPARE(udalosti.back().druh, DruhUdalosti::konec);
        QCOMPARE(pocet(udalosti, DruhUdalosti::konec), 1);
        QCOMPARE(prehrajZaznam(cesta), tabulka);
    }

    // The device goes away during a race and comes back: on "Ano" the port is opened again with
    // the same settings before the next poll, and the race goes on.
    void kratkeCteniAno() {
        const QString cesta = slozka_->filePath(QStringLiteral("jednotka"));
        auto terminal = std::make_unique<Pseudoterminal>();
        QVERIFY(QFile::link(terminal->slave(), cesta));
        CHlavniOkno& okno = pripraveneOkno(cesta, {}, "CBR_19200");
        okno.OnStartZavodu();
        QVERIFY(projed(*terminal, 5000));
        QVERIFY(azKeStartu(okno, *casovace_));

        dialogy_->predOtazkouHardwaru = [&] {
            terminal = std::make_unique<Pseudoterminal>();
            QFile::remove(cesta);
            QFile::link(terminal->slave(), cesta);
        };
        dialogy_->odpovedi.push_back(true);
        terminal.reset();
        QVERIFY(casovace_->tikni(CASOVAC_CTENI));
        QTRY_VERIFY_WITH_TIMEOUT(dialogy_->zaznam.contains(kHardwareNekomunikuje), 10000);
        QVERIFY(terminal);
        QVERIFY(okno.rizeni().kanal().jeOtevreny());
        QVERIFY(okno.casovace().bezi(CASOVAC_CTENI));
        QCOMPARE(terminal->atributy().c_cflag & CBAUD, tcflag_t(B19200));
        QVERIFY(projed(*terminal, 9000));
        QVERIFY(projed(*terminal, 13500));
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_POSLEDNI_KOLO], std::string("0:04:500"));
        QCOMPARE(dialogy_->zaznam, QStringList{kHardwareNekomunikuje});
        QVERIFY(ukonciCteni());
        const std::vector<Udalost> udalosti = udalostiZaznamu(okno.cestaZaznamu());
        QVERIFY(std::any_of(udalosti.begin(), udalosti.end(),
                            [](const Udalost& u) { return u.odpoved == std::optional(true); }));
        overPrehrani();
    }

    // A start that ends early starts nothing and creates no log.
    void startNezacne_data() {
        QTest::addColumn<bool>("uplneNastaveni");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QStringList>("hlaseni");
        QTest::newRow("zrušená kontrola")
            << false << QString()
            << QStringList{QStringLiteral("dialog: Nekompletní nastavení ..."),
                           QStringLiteral("Varování: Uživatel přerušil vykonávání právě "
                                          "probíhající akce.")};
        QTest::newRow("port nelze otevřít")
            << true << QStringLiteral("/dev/neexistuje")
            << QStringList{QStringLiteral("Chyba: Komunikační port nelze otevřít!")};
    }
    void startNezacne() {
        QFETCH(bool, uplneNastaveni);
        QFETCH(QString, port);
        QFETCH(QStringList, hlaseni);
        CHlavniOkno& okno = uplneNastaveni ? pripraveneOkno(port) : noveOkno(slozkaZaznamu());
        dialogy_->dialogy.push_back([](QDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("button2026"))->click();
            return dialog.result();
        });
        if (uplneNastaveni) {
            dialogy_->dialogy.clear();
        }
        okno.nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        QCOMPARE(dialogy_->zaznam, hlaseni);
        QCOMPARE(okno.nabidka().akce(PRIKAZ_START_ZAVODU)->text(),
                 QStringLiteral("&Start závodu ..."));
        QVERIFY(okno.nabidka().akce(PRIKAZ_START_ZAVODU)->isEnabled());
        for (int id = CASOVAC_ANIMACE; id <= CASOVAC_KONCE; ++id) {
            QCOMPARE(okno.casovace().bezi(id), id == CASOVAC_OKNA_ODPOCTU || id == CASOVAC_HODIN);
        }
        QVERIFY(!QDir(slozkaZaznamu()).exists());
        QVERIFY(okno.cestaZaznamu().isEmpty());
    }

    // Without a folder for logs the race goes on unrecorded, after one warning: a notice, no box.
    void zaznamNelzeVytvorit() {
        QFile prekazka(slozka_->filePath(QStringLiteral("soubor")));
        QVERIFY(prekazka.open(QIODevice::WriteOnly));
        prekazka.close();
        Pseudoterminal terminal;
        CHlavniOkno& okno =
            pripraveneOkno(terminal.slave(), prekazka.fileName() + QStringLiteral("/zavody"));
        okno.OnStartZavodu();
        QVERIFY(dialogy_->zaznam.isEmpty());
        QCOMPARE(okno.oznameni().zaznam().size(), 1);
        QVERIFY(okno.oznameni().zaznam().first().startsWith(
            QStringLiteral("Varování: Složku záznamů závodů \"")));
        QVERIFY(okno.cestaZaznamu().isEmpty());
        QVERIFY(okno.casovace().bezi(CASOVAC_CTENI));
        QVERIFY(projed(terminal, 5000));
        QVERIFY(azKeStartu(okno, *casovace_));
        QVERIFY(projed(terminal, 9000));
        QVERIFY(projed(terminal, 13500));
        QCOMPARE(stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("1"));
        QCOMPARE(okno.oznameni().zaznam().size(), 1);
        QVERIFY(ukonciCteni());
    }
};

VORLENTA_TEST_MAIN(TestStartZavodu)
#include "test_startzavodu.moc"
