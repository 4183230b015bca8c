// The start sequence tick by tick: the main window's animation timer (10 ms), countdown timer
// (100 ms) and countdown window timer (100 ms) driven in steps of 10 ms of made-up time.

#include <QTest>
#include <deque>
#include <set>

#include "generatorzpozdeni.h"
#include "hlidacpohybu.h"
#include "oknoodpoctu.h"
#include "oknostartu.h"
#include "pevnezpozdeni.h"
#include "pohybokna.h"
#include "sekvencestartu.h"

namespace {

// A window on a 1920 x 1080 screen that records what the sequence asks of it.
class ZkusebniOkno : public OknoStartu {
  public:
    QRect ram = obdelnikZOkraju(770, 410, 1150, 670);
    bool minimalizovane = false;
    bool nehybne = false;  // a window manager that refuses every move
    bool animace = false;
    bool odpocet = false;
    std::set<int> odstartovane;
    std::deque<bool> odpovedi;
    QStringList udalosti;
    int nejvyssiDotazanyKanal = 0;

    QRect ramNaZacatkuTiku() const {
        return minimalizovane ? obdelnikZOkraju(-32000, -32000, -31840, -31972) : ram;
    }

    QSize obrazovka() const override { return {1920, 1080}; }
    void presun(const QRect& novy) override {
        if (!nehybne && !minimalizovane) {
            ram = novy;
        }
    }
    void zobrazMaximalizovane() override {
        minimalizovane = false;
        ram = QRect(0, 0, 1920, 1040);
        udalosti << QStringLiteral("maximalizovat");
    }
    void spustOdpocet() override { odpocet = true; }
    void zastavOdpocet() override { odpocet = false; }
    void zastavAnimaci() override { animace = false; }
    void zvuk(const QString& cesta) override { udalosti << cesta; }
    bool odstartovan(int kanal) const override {
        const_cast<ZkusebniOkno*>(this)->nejvyssiDotazanyKanal =
            std::max(nejvyssiDotazanyKanal, kanal);
        return odstartovane.count(kanal) > 0;
    }
    bool potvrdUlityStart(int kanal) override {
        udalosti << QStringLiteral("otazka %1").arg(kanal);
        const bool ano = !odpovedi.empty() && odpovedi.front();
        if (!odpovedi.empty()) {
            odpovedi.pop_front();
        }
        return ano;
    }
    void ulityStart(int kanal) override {
        odstartovane.erase(kanal);
        udalosti << QStringLiteral("ulityStart %1").arg(kanal);
    }
    void ukonciProgram() override {
        animace = odpocet = false;
        udalosti << QStringLiteral("konec");
    }
    void prepniNaZavod() override { udalosti << QStringLiteral("restart v nabidce"); }
    void vstupDoTabule() override { udalosti << QStringLiteral("tabule"); }
};

// The three timers of the start, in steps of 10 ms.
struct Zavod {
    explicit Zavod(int zpozdeni = 12) : generator(zpozdeni) {}

    ZkusebniOkno okno;
    OknoOdpoctu oknoOdpoctu{QIcon()};
    PevneZpozdeni generator;
    SekvenceStartu sekvence{okno, oknoOdpoctu.stav(), generator};
    int casMs = 0;
    int tikyAnimace = 0;
    int tikyOdpoctu = 0;
    bool startDan = false;

    void start() {
        okno.animace = true;
        sekvence.zacni();
    }

    void krok() {
        casMs += 10;
        if (okno.animace) {
            ++tikyAnimace;
            sekvence.OnAnimace(okno.ramNaZacatkuTiku());
        }
        if (casMs % 100 == 0) {
            // The two 100 ms timers have no fixed order; here the window's timer comes first.
            if (oknoOdpoctu.OnTimer()) {
                startDan = true;
                okno.udalosti << QStringLiteral("start");
            }
            if (okno.odpocet) {
                ++tikyOdpoctu;
                sekvence.OnOdpocet(okno.ramNaZacatkuTiku());
            }
        }
    }

    // Steps until the condition holds; false when it never does within a minute.
    template <typename Podminka>
    bool dokud(Podminka podminka) {
        for (int i = 0; i < 6000; ++i) {
            if (podminka()) {
                return true;
            }
            krok();
        }
        return false;
    }
};

}  // namespace

class TestSekvenceStartu : public QObject {
    Q_OBJECT
  private slots:
    void prvniZavod();
    void startovniSignalPoZpozdeni_data();
    void startovniSignalPoZpozdeni();
    void dvaUliteStartyVJednomTiku();
    void ulityStartNeKonciProgram();
    void prujezdPoSignaluNeniUlityStart();
    void restartBehemRustu();
    void oknoKtereNelzeUmistit();
};

// From the start-up window in the middle of the screen to the race view.
void TestSekvenceStartu::prvniZavod() {
    Zavod z;
    z.start();
    // The slide: 3 pixels a tick, 115 ticks, the last one beginning with the bottom edge at 1012.
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_ODPOCET; }));
    QCOMPARE(z.tikyAnimace, 115);
    QCOMPARE(z.okno.ram.bottom() + 1, 1015);
    QVERIFY(z.okno.odpocet);

    // The counter stands until the countdown window exists, then counts one a tick.
    QVERIFY(z.dokud([&] { return z.tikyOdpoctu == 1; }));
    QCOMPARE(z.sekvence.PocitadloOdpoctu, 0);
    QVERIFY(z.oknoOdpoctu.okno() == nullptr);
    QVERIFY(z.dokud([&] { return z.sekvence.PocitadloOdpoctu == 1; }));
    QVERIFY(z.oknoOdpoctu.okno() != nullptr);
    const int tikPriNule = z.tikyOdpoctu;
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_START_DAN; }));
    QCOMPARE(z.tikyOdpoctu - tikPriNule, 62);
    QCOMPARE(
        z.okno.udalosti,
        (QStringList{QStringLiteral("soubory/count1.wav"), QStringLiteral("soubory/count2.wav"),
                     QStringLiteral("soubory/count3.wav"), QStringLiteral("soubory/count4.wav"),
                     QStringLiteral("soubory/count5.wav"), QStringLiteral("soubory/start.wav")}));
    QVERIFY(!z.okno.odpocet);
    QCOMPARE(z.sekvence.PocitadloOdpoctu, 1);
    // The lights went dark in the tick of the signal, before the window goes.
    for (const QColor& barva : z.oknoOdpoctu.stav().BarvySvetel) {
        QCOMPARE(barva, StavOdpoctu::TMAVE_SVETLO);
    }
    QVERIFY(z.oknoOdpoctu.okno() != nullptr);
    QVERIFY(!z.startDan);

    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_RUST; }));
    QCOMPARE(z.okno.udalosti.last(), QStringLiteral("restart v nabidce"));
    const int tikPredRustem = z.tikyAnimace;
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_TABULE; }));
    QCOMPARE(z.tikyAnimace - tikPredRustem, 87);
    QCOMPARE(z.okno.ram, QRect(0, 0, 1920, 1080));
    QVERIFY(!z.okno.animace);
    QVERIFY(z.startDan);
    QCOMPARE(z.okno.udalosti.mid(6),
             (QStringList{QStringLiteral("restart v nabidce"), QStringLiteral("start"),
                          QStringLiteral("tabule")}));
}

void TestSekvenceStartu::startovniSignalPoZpozdeni_data() {
    QTest::addColumn<int>("zpozdeni");
    QTest::newRow("nejkratsi") << 5;
    QTest::newRow("nejdelsi") << 20;
}

// 0.5 to 2 seconds after the fifth light: 55 to 70 ticks after the counter was 0.
void TestSekvenceStartu::startovniSignalPoZpozdeni() {
    QFETCH(int, zpozdeni);
    Zavod z(zpozdeni);
    z.start();
    QVERIFY(z.dokud([&] { return z.sekvence.PocitadloOdpoctu == 1; }));
    const int tikPriNule = z.tikyOdpoctu;
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_START_DAN; }));
    QCOMPARE(z.tikyOdpoctu - tikPriNule, 50 + zpozdeni);
    QCOMPARE(z.sekvence.NahodneZpozdeni, zpozdeni);
}

// Asked in channel order within the one tick; Yes forgets the crossing and the countdown goes
// on from the same counter. A channel beyond the eight racers is never asked about.
void TestSekvenceStartu::dvaUliteStartyVJednomTiku() {
    Zavod z;
    z.start();
    QVERIFY(z.dokud([&] { return z.sekvence.PocitadloOdpoctu == 23; }));
    z.okno.udalosti.clear();
    z.okno.odstartovane = {5, 2, 9, 32};
    z.okno.odpovedi = {true, true};
    QVERIFY(z.dokud([&] { return z.sekvence.PocitadloOdpoctu == 24; }));
    QCOMPARE(z.okno.udalosti,
             (QStringList{QStringLiteral("otazka 2"), QStringLiteral("ulityStart 2"),
                          QStringLiteral("otazka 5"), QStringLiteral("ulityStart 5")}));
    QCOMPARE(z.okno.nejvyssiDotazanyKanal, 8);
    QVERIFY(z.okno.odpocet);
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_START_DAN; }));
}

void TestSekvenceStartu::ulityStartNeKonciProgram() {
    Zavod z;
    z.start();
    QVERIFY(z.dokud([&] { return z.sekvence.PocitadloOdpoctu == 15; }));
    z.okno.udalosti.clear();
    z.okno.odstartovane = {3, 4};
    z.okno.odpovedi = {false};
    for (int i = 0; i < 50; ++i) {
        z.krok();
    }
    QCOMPARE(z.okno.udalosti, (QStringList{QStringLiteral("otazka 3"), QStringLiteral("konec")}));
    QCOMPARE(z.sekvence.PocitadloOdpoctu, 15);
}

// Between the start signal and the removal of the countdown window the countdown timer has
// stopped: a crossing then is no false start.
void TestSekvenceStartu::prujezdPoSignaluNeniUlityStart() {
    Zavod z;
    z.start();
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_START_DAN; }));
    QVERIFY(!z.startDan);
    z.okno.odstartovane = {1};
    z.okno.udalosti.clear();
    QVERIFY(z.dokud([&] { return z.startDan; }));
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_TABULE; }));
    QVERIFY(!z.okno.udalosti.join(' ').contains(QStringLiteral("otazka")));
}

// The reset minimises the window: the slide takes one tick, a new countdown window comes, and
// the start signal shows the window maximised, from where it grows onto the screen.
void TestSekvenceStartu::restartBehemRustu() {
    Zavod z;
    z.start();
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_RUST; }));
    for (int i = 0; i < 20; ++i) {
        z.krok();
    }
    QCOMPARE(z.sekvence.FazeStartu, int(FAZE_RUST));
    // What the window does at a restart: the timers stop, the window is minimised.
    z.okno.animace = z.okno.odpocet = false;
    z.sekvence.restart();
    z.okno.minimalizovane = true;
    QCOMPARE(z.sekvence.PocitadloOdpoctu, 0);
    const QRect ramPredRestartem = z.okno.ram;
    z.okno.udalosti.clear();
    z.start();
    z.krok();
    QCOMPARE(z.sekvence.FazeStartu, int(FAZE_ODPOCET));
    QCOMPARE(z.okno.ram, ramPredRestartem);
    z.startDan = false;
    QVERIFY(z.dokud([&] { return z.oknoOdpoctu.okno() != nullptr; }));
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_TABULE && z.startDan; }));
    QCOMPARE(z.okno.ram, QRect(0, 0, 1920, 1080));
    QCOMPARE(z.okno.udalosti.filter(QStringLiteral("maximalizovat")).size(), 1);
}

// A window manager that refuses every move holds neither the countdown nor the race view back:
// the slide ends once the window stood still for HlidacPohybu::TIKU_NA_MISTE ticks, and the
// growth then shows the window maximised.
void TestSekvenceStartu::oknoKtereNelzeUmistit() {
    Zavod z;
    z.okno.nehybne = true;
    z.start();
    for (int tik = 0; tik <= HlidacPohybu::TIKU_NA_MISTE; ++tik) {
        QCOMPARE(z.sekvence.FazeStartu, int(FAZE_POSUN));
        z.krok();
    }
    QCOMPARE(z.sekvence.FazeStartu, int(FAZE_ODPOCET));
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_RUST; }));
    const int tikPredRustem = z.tikyAnimace;
    QVERIFY(z.dokud([&] { return z.sekvence.FazeStartu == FAZE_TABULE; }));
    QCOMPARE(z.tikyAnimace - tikPredRustem, HlidacPohybu::TIKU_NA_MISTE + 1);
    QCOMPARE(z.okno.udalosti.mid(z.okno.udalosti.size() - 2),
             (QStringList{QStringLiteral("maximalizovat"), QStringLiteral("tabule")}));
    QVERIFY(!z.okno.animace);
}

QTEST_MAIN(TestSekvenceStartu)
#include "test_sekvencestartu.moc"
