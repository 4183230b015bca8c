// The countdown window and its handshake with the countdown: asked for by the first light step,
// created by the window timer, painted with the lights of the counter, removed at the start
// signal.

#include <QApplication>
#include <QImage>
#include <QTest>

#include "countdialog.h"
#include "oknoodpoctu.h"
#include "snimky.h"

namespace {

QColor barvaUprostred(const QImage& obrazek, const QRect& r) {
    return obrazek.pixelColor(r.center());
}

// Drives the light step and the window timer the way the main window's two timers do, up to
// the tick at which the geometry is complete.
void dojdiKeSvetlum(OknoOdpoctu& okno, QSize obrazovka) {
    StavOdpoctu& stav = okno.stav();
    QVERIFY(!stav.krokSvetel(obrazovka, 0));
    QCOMPARE(stav.PrikazOknaOdpoctu, int(StavOdpoctu::VYTVORIT));
    // Until the window timer has run, the countdown does not count.
    QVERIFY(!stav.krokSvetel(obrazovka, 0));
    QVERIFY(!okno.OnTimer());
    QVERIFY(okno.okno() != nullptr);
    QVERIFY(stav.krokSvetel(obrazovka, 0));
}

}  // namespace

class TestCountDialog : public QObject {
    Q_OBJECT
  private slots:
    void oknoVznikneAZmiziNaPozadani();
    void svetlaPodlePocitadla_data();
    void svetlaPodlePocitadla();
    void restartPocitaRozmeryZnovu();
};

void TestCountDialog::oknoVznikneAZmiziNaPozadani() {
    const QSize obrazovka(1920, 1080);
    OknoOdpoctu okno{QIcon()};
    dojdiKeSvetlum(okno, obrazovka);
    CCountDialog* dialog = okno.okno();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Právě probíhá odpočet startu ..."));
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(dialog->geometry(), QRect(24, 196, 1870, 378));
    QVERIFY(dialog->isVisible());
    QVERIFY(okno.stav().PrekreslitOdpocet);
    dialog->OnTimer();
    QApplication::processEvents();
    QVERIFY(!okno.stav().PrekreslitOdpocet);

    // The start signal asks for the window to go; its removal gives the start.
    okno.stav().PrikazOknaOdpoctu = StavOdpoctu::ZRUSIT;
    QVERIFY(okno.OnTimer());
    QVERIFY(okno.okno() == nullptr);
    QCOMPARE(okno.stav().PrikazOknaOdpoctu, int(StavOdpoctu::ZADNY));
    QVERIFY(!okno.OnTimer());
}

void TestCountDialog::svetlaPodlePocitadla_data() {
    QTest::addColumn<QSize>("obrazovka");
    QTest::addColumn<int>("pocitadlo");
    QTest::addColumn<int>("jasnych");
    QTest::newRow("1920x1080 0") << QSize(1920, 1080) << 0 << 0;
    QTest::newRow("1920x1080 30") << QSize(1920, 1080) << 30 << 3;
    QTest::newRow("1024x768 50") << QSize(1024, 768) << 50 << 5;
    QTest::newRow("1024x768 20") << QSize(1024, 768) << 20 << 2;
}

// What the window shows: a 10-pixel margin of the window's background, the grey outer frame,
// the black inner frame and the lights, bright from the left, with their black outline.
void TestCountDialog::svetlaPodlePocitadla() {
    QFETCH(QSize, obrazovka);
    QFETCH(int, pocitadlo);
    QFETCH(int, jasnych);

    OknoOdpoctu okno{QIcon()};
    dojdiKeSvetlum(okno, obrazovka);
    QVERIFY(okno.stav().krokSvetel(obrazovka, pocitadlo));
    // A counter that is not a multiple of 10 changes nothing.
    okno.stav().PrekreslitOdpocet = false;
    QVERIFY(okno.stav().krokSvetel(obrazovka, pocitadlo + 1));
    QVERIFY(!okno.stav().PrekreslitOdpocet);

    CCountDialog* dialog = okno.okno();
    const QImage obrazek = dialog->grab().toImage();
    ulozSnimek(obrazek, QStringLiteral("odpocet-%1x%2-%3")
                            .arg(obrazovka.width())
                            .arg(obrazovka.height())
                            .arg(pocitadlo));
    const GeometrieSvetel g = geometrieSvetel(obrazovka);
    QCOMPARE(obrazek.size(), g.okno.size());
    const auto vKlientu = [&](const QRect& r) { return doKlientu(r, g.okno, obrazek.size()); };
    QCOMPARE(obrazek.pixelColor(4, 4), dialog->palette().color(QPalette::Window));
    const QRect ramec = vKlientu(g.ramec);
    QCOMPARE(obrazek.pixelColor(ramec.topLeft() + QPoint(1, 1)), StavOdpoctu::VNEJSI_RAMEC);
    const QRect vnitrni = vKlientu(g.vnitrniRamec);
    QCOMPARE(obrazek.pixelColor(vnitrni.topLeft() + QPoint(1, 1)), StavOdpoctu::VNITRNI_RAMEC);
    for (int j = 0; j < POCET_SVETEL; ++j) {
        const QRect svetlo = vKlientu(g.svetla[static_cast<std::size_t>(j)]);
        QCOMPARE(barvaUprostred(obrazek, svetlo),
                 j < jasnych ? StavOdpoctu::JASNE_SVETLO : StavOdpoctu::TMAVE_SVETLO);
        // The outline is 5 pixels wide on the circle.
        QCOMPARE(obrazek.pixelColor(svetlo.center().x(), svetlo.y() + 1),
                 StavOdpoctu::VNITRNI_RAMEC);
    }
}

// A new countdown asks for a new window before it counts.
void TestCountDialog::restartPocitaRozmeryZnovu() {
    const QSize obrazovka(1024, 768);
    OknoOdpoctu okno{QIcon()};
    dojdiKeSvetlum(okno, obrazovka);
    okno.stav().PrikazOknaOdpoctu = StavOdpoctu::ZRUSIT;
    QVERIFY(okno.OnTimer());
    okno.stav().restart();
    dojdiKeSvetlum(okno, obrazovka);
    QCOMPARE(okno.okno()->geometry(), QRect(16, 127, 992, 204));
}

QTEST_MAIN(TestCountDialog)
#include "test_countdialog.moc"
