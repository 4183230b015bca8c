#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "databaze.h"
#include "sezonavtestu.h"
#include "sluzbaserialu.h"
#include "ziveserialy.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

QString poradi(SluzbaSerialu& sluzba, std::int64_t id) {
    QString chyba;
    const auto definice = sluzba.serial(id, chyba);
    if (!definice) {
        return chyba;
    }
    const auto stav = sluzba.stav(*definice, chyba);
    return stav ? QString::fromStdString(textPoradi(stav->poradi, stav->jezdci)) : chyba;
}

}  // namespace

// The service's standings follow every change at once: a points system saved through it, and a
// result another connection changes (the history's writer correcting a race), which the
// service sees in the file's data version and announces, so that every view computes again.
class TestSluzbaSerialu : public QObject {
    Q_OBJECT
  private slots:
    void prepocetPoZmene() {
        QTemporaryDir slozka;
        const SezonaVTestu sezona = sezonaVTestu(slozka.path().toStdString());
        SluzbaSerialu sluzba(QString::fromStdString(sezona.historie), 0);
        QSignalSpy zmeny(&sluzba, &SluzbaSerialu::zmeneno);
        QCOMPARE(poradi(sluzba, sezona.definice.id), QString::fromUtf8(PORADI_SEZONY));

        // Another points system: announced, and the standings are the new ones.
        QString chyba;
        DefiniceSerialu definice = *sluzba.serial(sezona.definice.id, chyba);
        definice.bodovani.tabulka = {3, 2, 1};
        definice.bodovani.skrtat = 0;
        QVERIFY(sluzba.uloz(definice, chyba));
        QCOMPARE(zmeny.count(), 1);
        QCOMPARE(poradi(sluzba, definice.id),
                 QStringLiteral("1\tJan Novák\t11\t3\t1\t3\t3\t1\t0\n"
                                "2\tEva Černá\t11\t2\t3\t2\t1\t3\t0\n"
                                "3\tPetr Svoboda\t9\t1\t2\t0\t2\t2\t2\n"
                                "4\tTomáš Král\t3\t0\t0\t0\t0\t0\t3\n"
                                "5\tJana Dvořáková\t2\t0\t0\t1\t0\t0\t1\n"));

        // A correction by another connection: Eva wins the first evening instead of Jan.
        sluzba.over();
        QCOMPARE(zmeny.count(), 1);  // nothing changed meanwhile
        {
            Databaze jina(sezona.historie, Databaze::Rezim::zapis);
            jina.proved(
                "UPDATE vysledky SET poradi = 3 - poradi WHERE poradi IN (1, 2) AND zavod = "
                "(SELECT id FROM zavody WHERE zaznam LIKE 'zavod-2027-01-%')");
        }
        sluzba.over();
        QCOMPARE(zmeny.count(), 2);
        QCOMPARE(poradi(sluzba, definice.id),
                 QStringLiteral("1\tEva Černá\t12\t3\t3\t2\t1\t3\t0\n"
                                "2\tJan Novák\t10\t2\t1\t3\t3\t1\t0\n"
                                "3\tPetr Svoboda\t9\t1\t2\t0\t2\t2\t2\n"
                                "4\tTomáš Král\t3\t0\t0\t0\t0\t0\t3\n"
                                "5\tJana Dvořáková\t2\t0\t0\t1\t0\t0\t1\n"));
    }

    // The live page's standings are computed only while the page is read: the first reading
    // asks for them, a change while it is read is computed at once.
    void zivePoradiJenKdyzJeCteno() {
        QTemporaryDir slozka;
        const SezonaVTestu sezona = sezonaVTestu(slozka.path().toStdString());
        SluzbaSerialu sluzba(QString::fromStdString(sezona.historie), 0);
        ZiveSerialy zive(sluzba);
        const auto jan = [&zive] { return zive.json()->find("Jan Novák") != std::string::npos; };
        QVERIFY(!jan());
        QTRY_VERIFY(jan());

        QString chyba;
        DefiniceSerialu definice = *sluzba.serial(sezona.definice.id, chyba);
        definice.nazev = "Zimní pohár";
        QVERIFY(sluzba.uloz(definice, chyba));
        QVERIFY(zive.json()->find("Zimní pohár") != std::string::npos);
    }

    // A file that cannot be opened is a reason, never a box or a crash.
    void souborNelzeOtevrit() {
        QTemporaryDir slozka;
        const QString soubor = slozka.path() + QStringLiteral("/soubor");
        QFile(soubor).open(QIODevice::WriteOnly);
        SluzbaSerialu sluzba(soubor + QStringLiteral("/historie.sqlite"), 0);
        QString chyba;
        QVERIFY(!sluzba.serialy(chyba));
        QVERIFY(!chyba.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSluzbaSerialu)
#include "test_sluzbaserialu.moc"
