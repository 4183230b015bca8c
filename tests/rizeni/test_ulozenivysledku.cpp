// The end of a race and its results file: written whole in Windows-1250 or not at all, kept
// beside the race log before any question, and a failed write never the end of the user's
// chance to save.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "casovace.h"
#include "kodovani.h"
#include "koneczavodu.h"
#include "skriptovanedialogy.h"
#include "testovacicasovace.h"

using vorlenta::SkriptovaneDialogy;
using vorlenta::TestovaciCasovace;

namespace {

const std::string TEXT = "\"Jméno závodníka:\",\"Celkové pořadí:\"\r\n\"Žofie, Řehoř\",\"1\"";

QByteArray obsah(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("(nelze číst)");
}

QByteArray cp1250(const std::string& utf8) {
    return QByteArray::fromStdString(vorlenta::utf8NaCp1250(utf8));
}

const QString OTAZKA = QStringLiteral("Otázka: Závod již skončil. Přejete si výsledky uložit");
const QString DIALOG = QStringLiteral("ulozit bez dotazu: CSV (oddělený čárkou) (*.csv)|*.csv|");
const QString CHYBA = QStringLiteral("Chyba: Chyba pri vytváření herních výsledků!");

// Scripted answers that note, at the question, whether what must come before it has come.
class DialogyKonce : public SkriptovaneDialogy {
  public:
    std::function<bool()> priOtazce;
    bool priOtazceSplneno = false;
    bool otazka(const QString& text, const QString& titulek, vorlenta::Ikona ikona) override {
        priOtazceSplneno = priOtazce();
        return SkriptovaneDialogy::otazka(text, titulek, ikona);
    }
};

}  // namespace

class TestUlozeniVysledku : public QObject {
    Q_OBJECT
  private slots:
    void zapisNahradiSouborCely();
    void nezdarNicNezkazi();
    void odpovedi_data();
    void odpovedi();
    void vysledkyVedleZaznamu();
    void konecZavodu_data();
    void konecZavodu();
};

void TestUlozeniVysledku::zapisNahradiSouborCely() {
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("vysledky.csv"));
    QFile stary(cesta);
    QVERIFY(stary.open(QIODevice::WriteOnly));
    stary.write(QByteArray(5000, 'x'));
    stary.close();
    QVERIFY(KonecZavodu::zapisVysledky(cesta, TEXT));
    QCOMPARE(obsah(cesta), cp1250(TEXT));
    QVERIFY(!obsah(cesta).endsWith("\r\n"));
}

// A path that cannot be written: no file, no temporary left over, the old file as it was.
void TestUlozeniVysledku::nezdarNicNezkazi() {
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("soubor"));
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("puvodni");
    f.close();
    QVERIFY(!KonecZavodu::zapisVysledky(soubor + QStringLiteral("/vysledky.csv"), TEXT));
    // A folder where the file should be.
    QVERIFY(QDir(slozka.path()).mkdir(QStringLiteral("vysledky.csv")));
    QVERIFY(!KonecZavodu::zapisVysledky(slozka.filePath(QStringLiteral("vysledky.csv")), TEXT));
    QCOMPARE(obsah(soubor), QByteArray("puvodni"));
    QCOMPARE(QDir(slozka.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             (QStringList{QStringLiteral("soubor"), QStringLiteral("vysledky.csv")}));
}

void TestUlozeniVysledku::odpovedi_data() {
    QTest::addColumn<QList<bool>>("odpovedi");
    QTest::addColumn<QStringList>("soubory");  // "@" stands for the folder of the test
    QTest::addColumn<QStringList>("zaznam");
    QTest::addColumn<QString>("ulozeno");

    QTest::newRow("Ne") << QList<bool>{false} << QStringList{} << QStringList{OTAZKA} << QString();
    QTest::newRow("zrušeno") << QList<bool>{true} << QStringList{QString()}
                             << QStringList{OTAZKA, DIALOG} << QString();
    QTest::newRow("uloženo") << QList<bool>{true} << QStringList{QStringLiteral("@/a.csv")}
                             << QStringList{OTAZKA, DIALOG} << QStringLiteral("@/a.csv");
    // After the error the dialog comes again, as long as it takes.
    QTest::newRow("chyba, pak uloženo")
        << QList<bool>{true}
        << QStringList{QStringLiteral("@/chybi/a.csv"), QStringLiteral("@/chybi/b.csv"),
                       QStringLiteral("@/b.csv")}
        << QStringList{OTAZKA, DIALOG, CHYBA, DIALOG, CHYBA, DIALOG} << QStringLiteral("@/b.csv");
    QTest::newRow("chyba, pak zrušeno")
        << QList<bool>{true} << QStringList{QStringLiteral("@/chybi/a.csv"), QString()}
        << QStringList{OTAZKA, DIALOG, CHYBA, DIALOG} << QString();
}

void TestUlozeniVysledku::odpovedi() {
    QFETCH(QList<bool>, odpovedi);
    QFETCH(QStringList, soubory);
    QFETCH(QStringList, zaznam);
    QFETCH(QString, ulozeno);

    QTemporaryDir slozka;
    SkriptovaneDialogy dialogy;
    dialogy.odpovedi.assign(odpovedi.begin(), odpovedi.end());
    for (QString& soubor : soubory) {
        dialogy.soubory.push_back(soubor.replace(QLatin1Char('@'), slozka.path()));
    }
    ulozeno.replace(QLatin1Char('@'), slozka.path());

    QCOMPARE(KonecZavodu::ulozVysledky(dialogy, TEXT), ulozeno);
    QCOMPARE(dialogy.zaznam, zaznam);
    if (!ulozeno.isEmpty()) {
        QCOMPARE(obsah(ulozeno), cp1250(TEXT));
    }
    const QStringList csv = QDir(slozka.path()).entryList({QStringLiteral("*.csv")});
    QCOMPARE(csv.size(), ulozeno.isEmpty() ? 0 : 1);
}

void TestUlozeniVysledku::vysledkyVedleZaznamu() {
    QCOMPARE(KonecZavodu::cestaVysledkuZavodu(
                 QStringLiteral("/d/zavody/zavod-2026-12-15-093012.jsonl"), 2),
             QStringLiteral("/d/zavody/zavod-2026-12-15-093012-2.csv"));
    QCOMPARE(
        KonecZavodu::cestaVysledkuZavodu(QStringLiteral("/d/zavod-2026-12-15-093012-3.jsonl"), 1),
        QStringLiteral("/d/zavod-2026-12-15-093012-3-1.csv"));
    QCOMPARE(KonecZavodu::cestaVysledkuZavodu(QString(), 1), QString());
}

// The race-end timer's ticks with the race as it stands: nothing while it goes on; once it is
// over the timer stops, the results are kept beside the log, and only then comes the question.
void TestUlozeniVysledku::konecZavodu_data() {
    QTest::addColumn<QString>("zaznam");  // the race log; "@" stands for the folder of the test
    QTest::addColumn<QString>("automaticke");
    QTest::newRow("vedle záznamu") << QStringLiteral("@/zavod-2026-12-15-093012.jsonl")
                                   << QStringLiteral("@/zavod-2026-12-15-093012-2.csv");
    QTest::newRow("bez záznamu") << QString() << QString();
    QTest::newRow("složka záznamu chybí")
        << QStringLiteral("@/chybi/zavod-2026-12-15-093012.jsonl") << QString();
}

void TestUlozeniVysledku::konecZavodu() {
    QFETCH(QString, zaznam);
    QFETCH(QString, automaticke);
    QTemporaryDir slozka;
    zaznam.replace(QLatin1Char('@'), slozka.path());
    automaticke.replace(QLatin1Char('@'), slozka.path());
    DialogyKonce dialogy;
    TestovaciCasovace casovace;
    KonecZavodu konec(dialogy, casovace);
    dialogy.priOtazce = [&] {
        return !casovace.bezi(vorlenta::CASOVAC_KONCE) &&
               (automaticke.isEmpty() || obsah(automaticke) == cp1250(TEXT));
    };
    konec.hlidej();
    QCOMPARE(casovace.interval(vorlenta::CASOVAC_KONCE), 800);

    konec.OnKonecZavodu(false, TEXT, 2, zaznam);
    QVERIFY(casovace.bezi(vorlenta::CASOVAC_KONCE));
    QVERIFY(dialogy.zaznam.isEmpty());
    QVERIFY(konec.automatickeVysledky().isEmpty());

    dialogy.odpovedi.push_back(false);
    konec.OnKonecZavodu(true, TEXT, 2, zaznam);
    QCOMPARE(dialogy.zaznam, QStringList{OTAZKA});
    QVERIFY(dialogy.priOtazceSplneno);
    QVERIFY(!casovace.bezi(vorlenta::CASOVAC_KONCE));
    QCOMPARE(konec.automatickeVysledky(), automaticke);
    const QStringList csv = QDir(slozka.path()).entryList({QStringLiteral("*.csv")});
    QCOMPARE(csv.size(), automaticke.isEmpty() ? 0 : 1);

    // A restart after the race view stops the look-out again.
    konec.hlidej();
    konec.restart();
    QVERIFY(!casovace.bezi(vorlenta::CASOVAC_KONCE));
}

QTEST_GUILESS_MAIN(TestUlozeniVysledku)
#include "test_ulozenivysledku.moc"
