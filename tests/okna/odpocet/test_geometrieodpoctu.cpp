// The numbers of the start lights and of the window's slide and growth, for the screens users
// have.

#include <QTest>

#include "geometriesvetel.h"
#include "hlidacpohybu.h"
#include "pohybokna.h"

namespace {

using Okraje = std::array<int, 4>;
using Cisla = std::array<int, 5>;  // g, sp, y, r, m

Okraje okraje(const QRect& r) {
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

QRect zOkraju(const Okraje& o) {
    return obdelnikZOkraju(o[0], o[1], o[2], o[3]);
}

}  // namespace

Q_DECLARE_METATYPE(Okraje)
Q_DECLARE_METATYPE(Cisla)

class TestGeometrieOdpoctu : public QObject {
    Q_OBJECT
  private slots:
    void svetla_data();
    void svetla();
    void svetlaRozsvecujePocitadlo();
    void posun_data();
    void posun();
    void posunMinimalizovanehoKonciHned();
    void rust();
    void rustKNaCeleObrazovceADalsiTik();
    void oknoKtereSeNehneKonciPosunIRust();
};

void TestGeometrieOdpoctu::svetla_data() {
    QTest::addColumn<QSize>("obrazovka");
    QTest::addColumn<Cisla>("cisla");
    QTest::addColumn<Okraje>("ramec");
    QTest::addColumn<Okraje>("vnitrni");
    QTest::addColumn<Okraje>("prvni");
    QTest::addColumn<Okraje>("posledni");
    QTest::addColumn<Okraje>("okno");
    // In the window's client area: the outer frame, the inner frame and the first light.
    QTest::addColumn<Okraje>("ramecVKlientu");
    QTest::addColumn<Okraje>("vnitrniVKlientu");
    QTest::addColumn<Okraje>("prvniVKlientu");

    QTest::newRow("1920x1080") << QSize(1920, 1080) << Cisla{320, 53, 225, 13, 19}
                               << Okraje{34, 206, 1884, 564} << Okraje{40, 212, 1878, 558}
                               << Okraje{53, 225, 373, 545} << Okraje{1545, 225, 1865, 545}
                               << Okraje{24, 196, 1894, 574} << Okraje{10, 10, 1860, 368}
                               << Okraje{16, 16, 1854, 362} << Okraje{29, 29, 349, 349};
    QTest::newRow("1024x768") << QSize(1024, 768) << Cisla{158, 39, 150, 9, 13}
                              << Okraje{26, 137, 998, 321} << Okraje{30, 141, 994, 317}
                              << Okraje{39, 150, 197, 308} << Okraje{827, 150, 985, 308}
                              << Okraje{16, 127, 1008, 331} << Okraje{10, 10, 982, 194}
                              << Okraje{14, 14, 978, 190} << Okraje{23, 23, 181, 181};
    // The width decides: a = 118 is below SH - 470 = 130.
    QTest::newRow("800x600") << QSize(800, 600) << Cisla{118, 35, 86, 6, 9}
                             << Okraje{26, 77, 774, 213} << Okraje{29, 80, 771, 210}
                             << Okraje{35, 86, 153, 204} << Okraje{647, 86, 765, 204}
                             << Okraje{16, 67, 784, 223} << Okraje{10, 10, 758, 146}
                             << Okraje{13, 13, 755, 143} << Okraje{19, 19, 137, 137};
    // The height decides: a = 158 is capped at SH - 470 = 130.
    QTest::newRow("1024x600") << QSize(1024, 600) << Cisla{130, 62, 80, 7, 10}
                              << Okraje{52, 70, 970, 220} << Okraje{55, 73, 967, 217}
                              << Okraje{62, 80, 192, 210} << Okraje{830, 80, 960, 210}
                              << Okraje{42, 60, 980, 230} << Okraje{10, 10, 928, 160}
                              << Okraje{13, 13, 925, 157} << Okraje{20, 20, 150, 150};
}

void TestGeometrieOdpoctu::svetla() {
    QFETCH(QSize, obrazovka);
    QFETCH(Cisla, cisla);
    QFETCH(Okraje, ramec);
    QFETCH(Okraje, vnitrni);
    QFETCH(Okraje, prvni);
    QFETCH(Okraje, posledni);
    QFETCH(Okraje, okno);
    QFETCH(Okraje, ramecVKlientu);
    QFETCH(Okraje, vnitrniVKlientu);
    QFETCH(Okraje, prvniVKlientu);

    const GeometrieSvetel g = geometrieSvetel(obrazovka);
    QCOMPARE((Cisla{g.prumer, g.mezera, g.vrsek, g.okraj, g.vnejsiOkraj}), cisla);
    QCOMPARE(okraje(g.ramec), ramec);
    QCOMPARE(okraje(g.vnitrniRamec), vnitrni);
    QCOMPARE(okraje(g.svetla.front()), prvni);
    QCOMPARE(okraje(g.svetla.back()), posledni);
    QCOMPARE(okraje(g.okno), okno);
    // The window has no border: its client area is as large as the window.
    const QSize klient = g.okno.size();
    QCOMPARE(okraje(doKlientu(g.ramec, g.okno, klient)), ramecVKlientu);
    QCOMPARE(okraje(doKlientu(g.vnitrniRamec, g.okno, klient)), vnitrniVKlientu);
    QCOMPARE(okraje(doKlientu(g.svetla.front(), g.okno, klient)), prvniVKlientu);
    // The lights sit side by side, one gap apart, and all inside the inner frame.
    for (std::size_t j = 1; j < g.svetla.size(); ++j) {
        QCOMPARE(g.svetla[j].x() - (g.svetla[j - 1].x() + g.svetla[j - 1].width()), g.mezera);
        QVERIFY(g.vnitrniRamec.contains(g.svetla[j]));
    }
}

void TestGeometrieOdpoctu::svetlaRozsvecujePocitadlo() {
    const auto jasna = [](int pocitadlo) {
        QString s;
        for (int j = 0; j < POCET_SVETEL; ++j) {
            s += svetloJasne(j, pocitadlo) ? QLatin1Char('X') : QLatin1Char('.');
        }
        return s;
    };
    QCOMPARE(jasna(0), QStringLiteral("....."));
    QCOMPARE(jasna(9), QStringLiteral("....."));
    QCOMPARE(jasna(10), QStringLiteral("X...."));
    QCOMPARE(jasna(30), QStringLiteral("XXX.."));
    QCOMPARE(jasna(50), QStringLiteral("XXXXX"));
}

void TestGeometrieOdpoctu::posun_data() {
    QTest::addColumn<QSize>("obrazovka");
    QTest::addColumn<Okraje>("uvodniOkno");
    QTest::addColumn<int>("krok");
    QTest::addColumn<int>("spodekPoslednihoTiku");  // the bottom edge the last tick begins with
    // 380 x 260 centred; the slide ends at the first tick that begins less than 70 pixels above
    // the screen's bottom edge.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << Okraje{770, 410, 1150, 670} << 3 << 1012;
    QTest::newRow("1024x768") << QSize(1024, 768) << Okraje{322, 254, 702, 514} << 2 << 700;
    QTest::newRow("800x600") << QSize(800, 600) << Okraje{210, 170, 590, 430} << 2 << 532;
    QTest::newRow("1024x600") << QSize(1024, 600) << Okraje{322, 170, 702, 430} << 2 << 532;
}

// Each tick tests the rectangle it began with, but moves the window first.
void TestGeometrieOdpoctu::posun() {
    QFETCH(QSize, obrazovka);
    QFETCH(Okraje, uvodniOkno);
    QFETCH(int, krok);
    QFETCH(int, spodekPoslednihoTiku);

    QRect okno = zOkraju(uvodniOkno);
    int tiky = 0;
    for (;;) {
        const QRect zacatek = okno;
        okno = posunDolu(okno, obrazovka);
        ++tiky;
        QCOMPARE(okno.y() - zacatek.y(), krok);
        QCOMPARE(okno.size(), zacatek.size());
        if (konecPosunu(zacatek, obrazovka)) {
            break;
        }
        QVERIFY(tiky < 1000);
    }
    QCOMPARE(okraje(okno)[3] - krok, spodekPoslednihoTiku);
    QCOMPARE(tiky, (spodekPoslednihoTiku - uvodniOkno[3]) / krok + 1);
    QVERIFY(!konecPosunu(zOkraju(uvodniOkno).translated(0, (tiky - 2) * krok), obrazovka));
}

// After a restart the window is minimised, and the slide takes one tick.
void TestGeometrieOdpoctu::posunMinimalizovanehoKonciHned() {
    const QRect minimalizovane = obdelnikZOkraju(-32000, -32000, -31840, -31972);
    QVERIFY(jeMinimalizovane(minimalizovane));
    QVERIFY(konecPosunu(minimalizovane, {1920, 1080}));
    QVERIFY(!jeMinimalizovane(obdelnikZOkraju(-8, -8, 1928, 1088)));
}

void TestGeometrieOdpoctu::rust() {
    const QSize obrazovka(1920, 1080);
    // 9 pixels a tick on every side.
    QCOMPARE(okraje(rustOkna(obdelnikZOkraju(770, 755, 1150, 1015), obrazovka)),
             (Okraje{761, 746, 1159, 1024}));
    // The screen's edges stop it: the left and top at 0, the right and bottom at SW and SH.
    QCOMPARE(okraje(rustOkna(obdelnikZOkraju(5, 4, 1915, 1075), obrazovka)),
             (Okraje{0, 0, 1920, 1080}));
    QCOMPARE(okraje(rustOkna(obdelnikZOkraju(100, 900, 500, 1078), obrazovka)),
             (Okraje{91, 891, 509, 1080}));
    // 1024 x 768: 5 pixels a tick.
    QCOMPARE(okraje(rustOkna(obdelnikZOkraju(322, 443, 702, 703), {1024, 768})),
             (Okraje{317, 438, 707, 708}));
    // On the screen already: the same rectangle again.
    QCOMPARE(okraje(rustOkna(obdelnikZOkraju(0, 0, 1920, 1080), obrazovka)),
             (Okraje{0, 0, 1920, 1080}));
}

// From where the slide leaves it, the window reaches the screen in 86 ticks; the test uses the
// rectangle the tick began with, so the race view begins at the 87th.
void TestGeometrieOdpoctu::rustKNaCeleObrazovceADalsiTik() {
    const QSize obrazovka(1920, 1080);
    QRect okno = obdelnikZOkraju(770, 755, 1150, 1015);
    int tiky = 0;
    int tikyDoObrazovky = 0;
    for (;;) {
        const QRect zacatek = okno;
        okno = rustOkna(okno, obrazovka);
        ++tiky;
        if (tikyDoObrazovky == 0 && naCeleObrazovce(okno, obrazovka)) {
            tikyDoObrazovky = tiky;
        }
        if (naCeleObrazovce(zacatek, obrazovka)) {
            break;
        }
        QVERIFY(tiky < 1000);
    }
    QCOMPARE(tikyDoObrazovky, 86);
    QCOMPARE(tiky, 87);
}

// A window that stays where it is for many ticks ends the slide and the growth; one that a
// window manager moves a few ticks late does not.
void TestGeometrieOdpoctu::oknoKtereSeNehneKonciPosunIRust() {
    const QRect drzene = obdelnikZOkraju(770, 410, 1150, 670);
    HlidacPohybu hlidac;
    hlidac.zacni();
    for (int tik = 0; tik < HlidacPohybu::TIKU_NA_MISTE; ++tik) {
        QVERIFY(!hlidac.stoji(drzene));
    }
    QVERIFY(hlidac.stoji(drzene));
    hlidac.zacni();
    for (int tik = 0; tik < HlidacPohybu::TIKU_NA_MISTE - 1; ++tik) {
        QVERIFY(!hlidac.stoji(drzene));
    }
    QVERIFY(!hlidac.stoji(drzene.translated(0, 3)));  // the move came late, but it came
    // A window that moves is never taken for one that stands.
    hlidac.zacni();
    QVERIFY(!hlidac.stoji(drzene));
    QVERIFY(!hlidac.stoji(drzene.translated(0, 3)));
    QVERIFY(!hlidac.stoji(drzene.translated(0, 6)));
    // A new slide forgets the last one.
    hlidac.zacni();
    QVERIFY(!hlidac.stoji(drzene.translated(0, 6)));
}

QTEST_GUILESS_MAIN(TestGeometrieOdpoctu)
#include "test_geometrieodpoctu.moc"
