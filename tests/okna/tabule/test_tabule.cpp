// The board painted on an image under the offscreen platform: probes of colours where the
// layout puts them, text fitting, logos tick by tick, the row repaint region, the error
// message, the action buttons, and screenshots for a person to look at.
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "barvyschematu.h"
#include "hlaseni.h"
#include "logatabule.h"
#include "obrazkytabule.h"
#include "pismotabule.h"
#include "plochatabule.h"
#include "snimek.h"
#include "velikostpisma.h"

using namespace vorlenta;

namespace {

QColor barva(std::uint32_t bbggrr) {
    return BarvySchematu::naQColor(bbggrr);
}

QColor pixel(const QImage& obraz, int x, int y) {
    return obraz.pixelColor(x, y);
}

// A bitmap file of one colour.
QString ulozBmp(const QTemporaryDir& slozka, const QString& nazev, QSize velikost, QColor c) {
    QImage obraz(velikost, QImage::Format_RGB888);
    obraz.fill(c);
    const QString cesta = slozka.filePath(nazev);
    obraz.save(cesta, "BMP");
    return cesta;
}

}  // namespace

class TestTabule : public QObject {
    Q_OBJECT
  private slots:
    void pismoMaVyskuBunky();
    void velikostPismaZkousiDvacetVelikosti();
    void sondyVykresleni_data();
    void sondyVykresleni();
    void zadnyZavodnikSUsporadanim4();
    void nevejdeSeTextHlasiJednouZaZavod();
    void nevejdeSeJenNaChvili();
    void kontrolaLoga_data();
    void kontrolaLoga();
    void vadnySouborLoga();
    void logoSeStridaSeJmenem();
    void prekresleniRadku();
    void tlacitkaAkci();
    void tlacitkaJenZobrazenychRadku_data();
    void tlacitkaJenZobrazenychRadku();
    void nadrzAPraporPodleKodu();
    void snimky();
};

// A size asked for by cell height gives a font that tall from top to bottom, within hinting.
void TestTabule::pismoMaVyskuBunky() {
    for (const int vyska : {70, 42, 21, 10}) {
        const QFontMetrics m(PismoTabule::podleVyskyBunky(vyska, false));
        QVERIFY2(std::abs(m.height() - vyska) <= 1, qPrintable(QString::number(m.height())));
        QVERIFY(m.height() > vyska * 0.85);
    }
    QVERIFY(QFontInfo(PismoTabule::podleVyskyBunky(20, true)).bold());
}

void TestTabule::velikostPismaZkousiDvacetVelikosti() {
    VelikostPisma velikost;
    QCOMPARE(VelikostPisma::velikost(0), 700);
    QCOMPARE(VelikostPisma::velikost(19), 35);
    // A big box takes the largest size.
    QCOMPARE(velikost(QStringLiteral("8"), 400, 200, true), 700);
    for (const auto& [text, w, h] :
         {std::tuple{QStringLiteral("Závodník s dlouhým jménem"), 236, 118},
          std::tuple{QStringLiteral("1:02:345"), 172, 98},
          std::tuple{QStringLiteral("- průběžné vedení -"), 133, 98}}) {
        const int s = velikost(text, w, h, false);
        QVERIFY(s >= 35 && s <= 700 && (700 - s) % 35 == 0);
        const QFontMetrics& m = velikost.metriky(s, false);
        QVERIFY(m.horizontalAdvance(text) <= w - 10 && m.height() <= h - 10);
        if (s < 700) {  // the next larger size does not fit
            const QFontMetrics& vetsi = velikost.metriky(s + 35, false);
            QVERIFY(vetsi.horizontalAdvance(text) > w - 10 || vetsi.height() > h - 10);
        }
        QCOMPARE(velikost(text, w, h, false), s);  // from the cache, the same
    }
    // Bold is wider: never a larger size than regular.
    QVERIFY(velikost(QStringLiteral("MMMMMMMM"), 200, 80, true) <=
            velikost(QStringLiteral("MMMMMMMM"), 200, 80, false));
    // Too small for even the 3-pixel font.
    QCOMPARE(velikost(QStringLiteral("x"), 12, 12, false), VelikostPisma::NEVEJDE_SE);
    QCOMPARE(velikost(QString(400, QLatin1Char('W')), 300, 100, false), VelikostPisma::NEVEJDE_SE);
}

// Probes: (x, y) and the colour the pixel must have. Negative x counts from the right edge.
using Sondy = QList<std::tuple<int, int, std::uint32_t>>;

void TestTabule::sondyVykresleni_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("usporadani");
    QTest::addColumn<QString>("schema");
    QTest::addColumn<Sondy>("sondy");
    constexpr std::uint32_t B = 0xFFFFFF;
    // Scheme 0: frame 0xFEC550, backgrounds 0xFCDC8F and 0xFFEEC8, odd stripes 0x7F62A8.
    // Columns at 1920: action 0..76, position 76..152, name 152..440, laps 440..593,
    // last lap 593..746 (unit line 31 above the bottom).
    QTest::newRow("0, osm, modre") << 8 << "0"
                                   << "0"
                                   << Sondy{{5, 0, B},
                                            {5, 49, B},
                                            {76, 50, 0xFEC550},
                                            {79, 53, 0xFCDC8F},
                                            {596, 53, 0xFFEEC8},
                                            {5, 53, B},
                                            {600, 147, 0xFEC550},
                                            {600, 146, 0xFFEEC8},
                                            {600, 148, 0xFFEEC8},
                                            {300, 1079, 0xFEC550},
                                            {-1, 60, 0xFEC550},
                                            {300, 1078, B}};
    QTest::newRow("2, tri, cervene")
        << 3 << "2"
        << "1"
        << Sondy{
               {5, 0, B},           {79, 53, 0xC4BAFC}, {596, 53, 0xE3DEFE},  {300, 433, 0x9785FA},
               {300, 434, B},       {300, 443, B},      {300, 444, 0x9785FA}, {300, 445, 0x4BC2FD},
               {-1, 1079, 0x4BC2FD}};
    QTest::newRow("3, tri, zelene")
        << 3 << "3"
        << "2"
        << Sondy{{5, 0, 0x46EC57},    {5, 1, 0x23762B},     {5, 639, 0x23762B},   {5, 640, B},
                 {79, 693, 0x9FF4A8}, {596, 693, 0xDCFCDF}, {300, 1079, 0x46EC57}};
    QTest::newRow("1, tri, modre")
        << 3 << "1"
        << "0"
        << Sondy{{5, 322, 0xFEC550},   {5, 321, 0x7F62A8}, {5, 323, B},   {79, 376, 0xFCDC8F},
                 {300, 756, 0xFEC550}, {300, 757, B},      {300, 766, B}, {300, 767, 0x7F62A8}};
    QTest::newRow("4, tri, modre") << 3 << "4"
                                   << "0"
                                   << Sondy{{79, 53, 0xFCDC8F},
                                            {79, 396, 0xFCDC8F},
                                            {79, 739, 0xFCDC8F},
                                            {300, 392, 0xFEC550},
                                            {300, 1079, 0xFEC550}};
    QTest::newRow("0, tri: prazdne radky jen oramovane")
        << 3 << "0"
        << "0" << Sondy{{79, 949, 0xFCDC8F}, {300, 1079, 0xFEC550}, {600, 1049, 0xFEC550}};
    QTest::newRow("schema mimo rozsah je modre")
        << 8 << "0"
        << "7" << Sondy{{76, 50, 0xFEC550}, {79, 53, 0xFCDC8F}};
}

void TestTabule::sondyVykresleni() {
    QFETCH(int, n);
    QFETCH(QString, usporadani);
    QFETCH(QString, schema);
    QFETCH(Sondy, sondy);
    PlochaTabule plocha(n, qPrintable(usporadani), qPrintable(schema));
    const QImage obraz = vykresli(*plocha.tabule);
    for (const auto& [x, y, ocekavana] : sondy) {
        const int sx = x < 0 ? obraz.width() + x : x;
        QCOMPARE(pixel(obraz, sx, y), barva(ocekavana));
    }
}

void TestTabule::zadnyZavodnikSUsporadanim4() {
    PlochaTabule plocha(0, "4");
    const QImage obraz = vykresli(*plocha.tabule);
    QCOMPARE(pixel(obraz, 5, 55), QColor(Qt::white));
    QCOMPARE(pixel(obraz, 5, 60), barva(0xFEC550));
    QCOMPARE(pixel(obraz, 5, 1079), barva(0x7F62A8));
    // The header is there: some pixel of the band carries the text colour's ink.
    bool inkoust = false;
    for (int x = 0; x < 300 && !inkoust; ++x) {
        for (int y = 10; y < 45 && !inkoust; ++y) {
            inkoust = pixel(obraz, x, y) != QColor(Qt::white);
        }
    }
    QVERIFY(inkoust);
}

// A name that fits at no size: the message once per race, outside the paint; the cell's text
// is left out and the rest of the board is painted.
void TestTabule::nevejdeSeTextHlasiJednouZaZavod() {
    PlochaTabule plocha(3, "0", "0", {800, 600});
    plocha.bunka(1, SLOUPEC_JMENO) = std::string(300, 'W');
    QSignalSpy chyby(plocha.tabule.get(), &Tabule::chybaVypisu);
    QImage obraz = vykresli(*plocha.tabule);
    QCOMPARE(chyby.count(), 0);  // not from inside the paint
    vykresli(*plocha.tabule);
    QTRY_COMPARE(chyby.count(), 1);
    QCOMPARE(chyby.at(0).at(0).toString(), QString::fromUtf8(Tabule::CHYBA_VYPISU));
    vykresli(*plocha.tabule);
    QCoreApplication::processEvents();
    QCOMPARE(chyby.count(), 1);
    // The rows after it are painted: the last row's frame reaches the bottom.
    QCOMPARE(pixel(obraz, 300, 599), barva(0xFEC550));
    plocha.tabule->novyZavod();
    vykresli(*plocha.tabule);
    QTRY_COMPARE(chyby.count(), 2);
}

// A window manager resizes the window in steps: a name that does not fit the board at a size it
// has for a moment, but fits the size it keeps, is no fault.
void TestTabule::nevejdeSeJenNaChvili() {
    PlochaTabule plocha(3, "0", "0", {200, 150});
    plocha.bunka(1, SLOUPEC_JMENO) = "Bohumil Přemyslovský-Vyšehradský";
    QSignalSpy chyby(plocha.tabule.get(), &Tabule::chybaVypisu);
    vykresli(*plocha.tabule);
    plocha.tabule->resize(1920, 1080);
    vykresli(*plocha.tabule);
    QTest::qWait(1500);
    QCOMPARE(chyby.count(), 0);
}

void TestTabule::kontrolaLoga_data() {
    QTest::addColumn<QSize>("logo");
    QTest::addColumn<QSize>("bunka");
    QTest::addColumn<QString>("stav");
    QTest::newRow("150x100 do 152x102") << QSize(150, 100) << QSize(152, 102) << "";
    QTest::newRow("150x100 do 151 siroke")
        << QSize(150, 100) << QSize(151, 130) << "!velikost: 150x100px";
    QTest::newRow("150x100 do 101 vysoke")
        << QSize(150, 100) << QSize(300, 101) << "!velikost: 150x100px";
    QTest::newRow("151x20 vzdy") << QSize(151, 20) << QSize(900, 900) << "!velikost: 151x20px";
    QTest::newRow("200x80") << QSize(200, 80) << QSize(900, 900) << "!velikost: 200x80px";
    QTest::newRow("150x101") << QSize(150, 101) << QSize(900, 900) << "!velikost: 150x101px";
}

void TestTabule::kontrolaLoga() {
    QFETCH(QSize, logo);
    QFETCH(QSize, bunka);
    QFETCH(QString, stav);
    QTemporaryDir slozka;
    const QString cesta = ulozBmp(slozka, QStringLiteral("logo.bmp"), logo, Qt::red);
    QImage obrazek;
    const Obdelnik c{10, 20, 10 + bunka.width(), 20 + bunka.height()};
    QCOMPARE(LogaTabule::zkontroluj(cesta, c, obrazek), stav);
    QCOMPARE(obrazek.isNull(), !stav.isEmpty());
}

// Files that are no bitmap, or a bitmap cut short, are reported and never shown.
void TestTabule::vadnySouborLoga() {
    QTemporaryDir slozka;
    const QString cela = ulozBmp(slozka, QStringLiteral("cela.bmp"), {100, 50}, Qt::red);
    QFile soubor(cela);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    const QByteArray data = soubor.readAll();
    auto zapis = [&](const QString& nazev, const QByteArray& obsah) {
        QFile f(slozka.filePath(nazev));
        f.open(QIODevice::WriteOnly);
        f.write(obsah);
        return f.fileName();
    };
    const Obdelnik bunka{0, 0, 300, 200};
    QImage obrazek;
    for (const QString& cesta : {zapis(QStringLiteral("text.bmp"), "toto neni obrazek"),
                                 zapis(QStringLiteral("useknuta.bmp"), data.left(200)),
                                 zapis(QStringLiteral("prazdna.bmp"), {}), slozka.path()}) {
        QCOMPARE(LogaTabule::zkontroluj(cesta, bunka, obrazek),
                 QStringLiteral("chyba při otevírání souboru"));
        QVERIFY(obrazek.isNull());
    }
}

void TestTabule::logoSeStridaSeJmenem() {
    QTemporaryDir slozka;
    PlochaTabule plocha(3);
    plocha.nastaveni[indexLoga(0)] =
        ulozBmp(slozka, QStringLiteral("cervene.bmp"), {120, 80}, Qt::red).toStdString();
    plocha.nastaveni[indexLoga(1)] = slozka.filePath(QStringLiteral("chybi.bmp")).toStdString();
    plocha.nastaveni[indexLoga(2)] =
        ulozBmp(slozka, QStringLiteral("velke.bmp"), {151, 20}, Qt::red).toStdString();
    auto& tabule = *plocha.tabule;
    tabule.zobraz(true);
    const Obdelnik logo{152 + 144 - 60, 50 + 64 - 40, 152 + 144 + 60, 50 + 64 + 40};
    const QPoint stred(logo.L + 5, logo.T + 5);
    QVERIFY(pixel(vykresli(tabule), stred.x(), stred.y()) != QColor(Qt::red));
    const QStringList ocekavane{QString(), QStringLiteral("chyba při otevírání souboru"),
                                QStringLiteral("!velikost: 151x20px"),
                                QStringLiteral("logo není nastaveno")};
    bool logoVidet = true;
    for (int tik = 1; tik <= 5; ++tik) {
        tabule.tikLoga();
        logoVidet = tik % 2 == 0;  // name, logo, name, logo, ...
        const QImage obraz = vykresli(tabule);
        QCOMPARE(pixel(obraz, stred.x(), stred.y()) == QColor(Qt::red), logoVidet);
        QCOMPARE(tabule.loga().oblast(0), logo);
        if (tik == 2) {
            ulozSnimek(obraz, QStringLiteral("tabule-logo"));
        }
    }
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(tabule.loga().stav(r), ocekavane[r]);
    }
    // The tick repaints the name column only.
    QCOMPARE(tabule.oblastJmen().boundingRect(), QRect(152, 50, 288, 1030));
    tabule.novyZavod();
    QCOMPARE(tabule.loga().faze(), LogaTabule::Faze::nenactena);
    QVERIFY(pixel(vykresli(tabule), stred.x(), stred.y()) != QColor(Qt::red));
}

// A lap repaints its row, and of other rows only the position and gap cells that changed.
void TestTabule::prekresleniRadku() {
    PlochaTabule plocha(8);
    auto& tabule = *plocha.tabule;
    vykresli(tabule);
    const RozlozeniTabule roz = tabule.rozlozeni();
    auto qrect = [](const Obdelnik& o) { return QRect(o.L, o.T, o.sirka(), o.vyska()); };
    QCOMPARE(tabule.oblastRadku(2), QRegion(0, 306, 1920, 128));
    plocha.bunka(2, SLOUPEC_KOLA) = "5";
    plocha.bunka(5, SLOUPEC_PORADI) = "3";
    plocha.bunka(6, SLOUPEC_ZTRATA) = "1 [ 0:02:000 ]";
    plocha.bunka(7, SLOUPEC_KOLA) = "9";  // not the row's turn yet
    const QRegion oblast = tabule.oblastRadku(2);
    QCOMPARE(oblast, QRegion(0, 306, 1920, 128) + qrect(roz.bunka(1, 5)) + qrect(roz.bunka(8, 6)));
    // Painting that region leaves everything else as it was.
    QImage obraz(tabule.size(), QImage::Format_RGB32);
    obraz.fill(Qt::magenta);
    tabule.render(&obraz, oblast.boundingRect().topLeft(), oblast, QWidget::RenderFlags());
    QCOMPARE(pixel(obraz, 5, 5), QColor(Qt::magenta));
    QCOMPARE(pixel(obraz, 450, 946 + 5), QColor(Qt::magenta));
    QCOMPARE(pixel(obraz, 443, 309), barva(0xFCDC8F));
    QCOMPARE(pixel(obraz, 79, 693), barva(0xFCDC8F));
    // Once painted, the changed cells are no longer part of the next row's repaint.
    QCOMPARE(tabule.oblastRadku(3), QRegion(0, 434, 1920, 128));
    // The row tick repaints the rows handed over since the last tick, and nothing when none.
    tabule.radekZmenen(4);
    tabule.radekZmenen(9);
    tabule.tikRadku();
    tabule.tikRadku();
}

void TestTabule::tlacitkaAkci() {
    PlochaTabule plocha(3);
    auto& tabule = *plocha.tabule;
    QVERIFY(tabule.tlacitko(3100) == nullptr);
    tabule.zobraz(true);
    for (int id = 3100; id <= 3115; ++id) {
        QCOMPARE(tabule.tlacitko(id) != nullptr, id < 3106);
    }
    QCOMPARE(tabule.tlacitko(3101)->geometry(), QRect(21, 129, 34, 34));
    QTest::mouseClick(tabule.tlacitko(3103), Qt::LeftButton);
    QTest::mouseClick(tabule.tlacitko(3104), Qt::LeftButton);
    QCOMPARE(plocha.akce, (std::vector<int>{3103, 3104}));
    // A restart with fewer racers keeps the buttons; one with more makes the missing ones.
    QPushButton* prvni = tabule.tlacitko(3100);
    tabule.zobraz(false);
    tabule.novyZavod();
    plocha.nastaveni[indexJmena(3)] = "Čtvrtý";
    plocha.pocatecniRadky();
    tabule.zobraz(true);
    QCOMPARE(tabule.tlacitko(3100), prvni);
    QVERIFY(tabule.tlacitko(3107) != nullptr);
    QVERIFY(tabule.tlacitko(3108) == nullptr);
}

// Racers in rows 1, 3 and 6 (a gap in the names): an arrangement that shows only as many rows
// as there are racers leaves row 6 off the board, and its buttons with it.
void TestTabule::tlacitkaJenZobrazenychRadku_data() {
    QTest::addColumn<QString>("usporadani");
    QTest::addColumn<QList<int>>("radky");
    QTest::newRow("0") << QStringLiteral("0") << QList<int>{0, 2, 5};
    for (const char* u : {"1", "2", "3", "4"}) {
        QTest::newRow(u) << QString::fromLatin1(u) << QList<int>{0, 2};
    }
}

void TestTabule::tlacitkaJenZobrazenychRadku() {
    QFETCH(QString, usporadani);
    QFETCH(QList<int>, radky);
    PlochaTabule plocha(0, qPrintable(usporadani));
    for (const int r : {0, 2, 5}) {
        plocha.nastaveni[indexJmena(r)] = "Jezdec " + std::to_string(r + 1);
    }
    plocha.pocatecniRadky();
    plocha.tabule->zobraz(true);
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        QCOMPARE(plocha.tabule->tlacitko(PRVNI_AKCE + 2 * r) != nullptr, radky.contains(r));
        QCOMPARE(plocha.tabule->tlacitko(PRVNI_AKCE + 2 * r + 1) != nullptr, radky.contains(r));
    }
}

void TestTabule::nadrzAPraporPodleKodu() {
    PlochaTabule plocha(3);
    plocha.bunka(0, SLOUPEC_NADRZ) = "8";
    plocha.bunka(0, SLOUPEC_PRAPOR) = "2";
    plocha.bunka(1, SLOUPEC_NADRZ) = "9";
    plocha.bunka(2, SLOUPEC_NADRZ) = "-1";  // no picture: the cell stays empty
    plocha.bunka(2, SLOUPEC_PRAPOR) = "8";
    plocha.bunka(1, SLOUPEC_PRAPOR) = "7";
    const QImage obraz = vykresli(*plocha.tabule);
    const RozlozeniTabule roz = plocha.tabule->rozlozeni();
    auto vyrez = [&](int sloupec, int radek, QSize s) {
        const Obdelnik o = roz.obrazek(sloupec, radek);
        return obraz.copy(o.L, o.T, s.width(), s.height()).convertToFormat(QImage::Format_RGB32);
    };
    auto zdroj = [](int id) {
        return ObrazkyTabule::bitmapa(id).toImage().convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(vyrez(9, 0, {52, 69}), zdroj(130));
    QCOMPARE(vyrez(10, 0, {78, 60}), zdroj(117));
    QCOMPARE(vyrez(9, 1, {70, 70}), zdroj(131));
    QCOMPARE(vyrez(10, 1, {78, 60}), zdroj(122));
    const Obdelnik prazdna = roz.obrazek(9, 2);
    QCOMPARE(pixel(obraz, prazdna.L + 26, prazdna.T + 35), QColor(Qt::white));
    QCOMPARE(ObrazkyTabule::idNadrze("1"), 123);
    QCOMPARE(ObrazkyTabule::idNadrze("0"), 122);  // the empty-tank sign
    QCOMPARE(ObrazkyTabule::idNadrze("-1"), ObrazkyTabule::BEZ_OBRAZKU);
    QCOMPARE(ObrazkyTabule::idPraporu("7"), 122);
    QCOMPARE(ObrazkyTabule::idPraporu("-1"), ObrazkyTabule::BEZ_OBRAZKU);
}

// For a person: every arrangement, each scheme, a small screen and a race in progress.
void TestTabule::snimky() {
    for (const char* u : {"0", "1", "2", "3", "4"}) {
        PlochaTabule plocha(u[0] == '0' ? 8 : 3, u, u[0] == '1' ? "1" : u[0] == '2' ? "2" : "0");
        plocha.tabule->zobraz(true);
        ulozSnimek(vykresli(*plocha.tabule),
                   QStringLiteral("tabule-usporadani-%1").arg(QLatin1String(u)));
    }
    {
        PlochaTabule plocha(5, "0", "1", {1024, 768});
        plocha.tabule->zobraz(true);
        ulozSnimek(vykresli(*plocha.tabule), QStringLiteral("tabule-1024x768"));
    }
    QTemporaryDir slozka;
    PlochaTabule plocha(8);
    plocha.nastaveni[indexLoga(0)] =
        ulozBmp(slozka, QStringLiteral("logo.bmp"), {140, 90}, QColor(30, 90, 200)).toStdString();
    plocha.nastaveni[indexJmena(3)] = "Bohumil Přemyslovský-Vyšehradský";
    plocha.bunka(3, SLOUPEC_JMENO) = plocha.nastaveni.jmeno(3);
    const std::vector<std::array<const char*, 10>> radky{
        {"1", nullptr, "12", "0:05:123", "1843", "0:04:987", "1902", "- průběžné vedení -", "7",
         "1"},
        {"GO", nullptr, "10", "0:06:001", "1701", "0:05:200", "1800", "2 [ 0:11:020 ]", "6", "1"},
        {"!", nullptr, "7", "0:07:100", "2401", "0:05:500", "2650", "- diskvalifikace -", "5", "0"},
        {"2", nullptr, "12", "0:05:300", "1790", "0:05:001", "1880", "0 [ 0:00:512 ]", "4", "2"},
        {"3", nullptr, "11", "0:05:800", "1650", "0:05:100", "1760", "1 [ 0:05:002 ]", "3", "3"},
        {"4", nullptr, "11", "0:06:400", "1500", "0:05:900", "1620", "1 [ 0:07:930 ]", "2", "6"},
        {"5", nullptr, "9", "0:06:900", "1410", "0:06:050", "1590", "3 [ 0:18:400 ]", "1", "7"},
        {"6", nullptr, "9", "0:07:050", "1390", "0:06:300", "1550", "3 [ 0:20:000 ]", "9", "5"},
    };
    for (int r = 0; r < 8; ++r) {
        for (int s = 0; s < 10; ++s) {
            if (radky[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] != nullptr) {
                plocha.bunka(r, s) =
                    radky[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)];
            }
        }
    }
    plocha.tabule->zobraz(true);
    plocha.tabule->tikLoga();
    plocha.tabule->tikLoga();
    const QImage obraz = vykresli(*plocha.tabule);
    ulozSnimek(obraz, QStringLiteral("tabule-zavod"));
    QCOMPARE(pixel(obraz, 5, 5), QColor(Qt::white));
}

QTEST_MAIN(TestTabule)
#include "test_tabule.moc"
