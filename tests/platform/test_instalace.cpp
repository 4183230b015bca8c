// What the program needs of its installation: the faces it carries, its files found from any
// working folder, and a help page that opens even without a desktop browser.

#include <QFontDatabase>
#include <QFontInfo>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include "kontrolainstalace.h"
#include "pismaprogramu.h"
#include "prehravaczvuku.h"
#include "prostreditestu.h"
#include "snimky.h"
#include "systemovyprohlizec.h"
#include "umistenisouboru.h"

using namespace vorlenta;

namespace {

const QString kZdroje = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../resources");
const QString kNapoveda = kZdroje + QStringLiteral("/soubory/Napoveda.htm");

// A working folder and a data folder of the test's own, with the desktop's data path set to
// the latter; both are given back when the test ends.
class Prostredi {
  public:
    Prostredi() : predtim_(QDir::currentPath()), datovaCesta_(qgetenv("XDG_DATA_DIRS")) {
        QDir(data_.path()).mkpath(QStringLiteral("vorlenta/soubory"));
        qputenv("XDG_DATA_DIRS", data_.path().toUtf8());
        QDir::setCurrent(pracovni_.path());
    }
    ~Prostredi() {
        QDir::setCurrent(predtim_);
        qputenv("XDG_DATA_DIRS", datovaCesta_);
    }
    Prostredi(const Prostredi&) = delete;
    Prostredi& operator=(const Prostredi&) = delete;

    // Puts a copy of a file of resources/soubory/ into the working or the data folder.
    QString vPracovni(const QString& nazev) { return kopiruj(pracovni_.path(), nazev); }
    QString vDatech(const QString& nazev) {
        return kopiruj(data_.filePath(QStringLiteral("vorlenta")), nazev);
    }
    // The data folder holds all of resources/soubory/.
    void vsechnoVDatech() {
        QDir(data_.path()).rmdir(QStringLiteral("vorlenta/soubory"));
        QVERIFY(QFile::link(kZdroje + QStringLiteral("/soubory"),
                            data_.filePath(QStringLiteral("vorlenta/soubory"))));
    }

  private:
    static QString kopiruj(const QString& slozka, const QString& nazev) {
        QDir(slozka).mkpath(QStringLiteral("soubory"));
        const QString cil = slozka + QStringLiteral("/soubory/") + nazev;
        QFile::copy(kZdroje + QStringLiteral("/soubory/") + nazev, cil);
        return cil;
    }

    QString predtim_;
    QByteArray datovaCesta_;
    QTemporaryDir pracovni_;
    QTemporaryDir data_;
};

}  // namespace

class TestInstalace : public QObject {
    Q_OBJECT
  private slots:
    // Both faces, regular and bold, whatever the machine has; the application font is the sans.
    void nesenaPisma() {
        QVERIFY(PismaProgramu::zaregistruj());
        for (const QString& rodina : {PismaProgramu::bezpatkove(), PismaProgramu::patkove()}) {
            QVERIFY2(QFontDatabase::families().contains(rodina), qPrintable(rodina));
            QVERIFY(QFontDatabase::styles(rodina).contains(QStringLiteral("Bold")));
            QFont tucne(rodina, 12, QFont::Bold);
            QCOMPARE(QFontInfo(tucne).family(), rodina);
            QVERIFY(QFontInfo(tucne).bold());
        }
        QCOMPARE(QFontInfo(QApplication::font()).family(), PismaProgramu::bezpatkove());
    }

    // The working folder first, then beside the executable, then the installed data.
    void poradiHledani() {
        Prostredi prostredi;
        const QString zvuk = QStringLiteral("soubory/beep.wav");
        QCOMPARE(UmisteniSouboru::najdi(zvuk), zvuk);  // found nowhere: unchanged
        const QString vDatech = prostredi.vDatech(QStringLiteral("beep.wav"));
        QCOMPARE(UmisteniSouboru::najdi(zvuk), vDatech);
        prostredi.vPracovni(QStringLiteral("beep.wav"));
        QCOMPARE(UmisteniSouboru::najdi(zvuk), zvuk);
        // This test program stands for a file beside the executable.
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(UmisteniSouboru::najdi(program), QCoreApplication::applicationFilePath());
        QCOMPARE(UmisteniSouboru::najdi(vDatech), vDatech);
    }

    // The help page never comes from the working folder; found nowhere, the path beside the
    // executable is what the browser gets.
    void napovedaVedleProgramu() {
        Prostredi prostredi;
        const QString stranka = QStringLiteral("soubory/Napoveda.htm");
        prostredi.vPracovni(QStringLiteral("Napoveda.htm"));
        QCOMPARE(UmisteniSouboru::najdiVedleProgramu(stranka),
                 QCoreApplication::applicationDirPath() + QLatin1Char('/') + stranka);
        const QString vDatech = prostredi.vDatech(QStringLiteral("Napoveda.htm"));
        QCOMPARE(UmisteniSouboru::najdiVedleProgramu(stranka), vDatech);
    }

    // A program started from the desktop menu plays its sounds from the installed data.
    void zvukZInstalovanychDat() {
        Prostredi prostredi;
        const QString vDatech = prostredi.vDatech(QStringLiteral("start.wav"));
        int pipnuti = 0;
        PrehravacZvuku prehravac([&] { ++pipnuti; });
        prehravac.prehraj(QStringLiteral("soubory/start.wav"));
        QCOMPARE(pipnuti, 0);
        const auto hraje = prehravac.findChildren<QSoundEffect*>();
        QCOMPARE(hraje.size(), 1);
        QCOMPARE(hraje.constFirst()->source().toLocalFile(), vDatech);
        QCOMPARE(prehravac.posledni(), QStringLiteral("soubory/start.wav"));
    }

    void kontrolaInstalace() {
        Prostredi prostredi;
        QString vypis;
        QTextStream chybi(&vypis);
        QCOMPARE(KontrolaInstalace::proved(chybi), 1);
        QVERIFY(vypis.contains(QStringLiteral("soubory/go.wav: nenalezen\n")));
        prostredi.vsechnoVDatech();
        vypis.clear();
        QTextStream vse(&vypis);
        QCOMPARE(KontrolaInstalace::proved(vse), 0);
        QVERIFY(!vypis.contains(QStringLiteral("nenalezen")));
        QCOMPARE(vypis.count(QLatin1Char('\n')), KontrolaInstalace::zvuky().size() + 1);
        QVERIFY(vypis.contains(QStringLiteral("soubory/Napoveda.htm: ")));
    }

    // No opener on the machine, or one that finds nothing to show the page with: the program's
    // own window shows it.
    void napovedaBezProhlizece_data() {
        QTest::addColumn<QString>("otevirac");
        QTest::newRow("žádný otevírač") << QStringLiteral("vorlenta-zadny-otevirac");
        QTest::newRow("otevírač selže") << QStringLiteral("false");
    }
    void napovedaBezProhlizece() {
        QFETCH(QString, otevirac);
        SystemovyProhlizec prohlizec(otevirac);
        prohlizec.otevri(kNapoveda);
        QTRY_VERIFY(prohlizec.vlastniOkno() != nullptr);
        OknoNapovedy* okno = prohlizec.vlastniOkno();
        QVERIFY(okno->isVisible());
        QCOMPARE(okno->windowTitle(), QStringLiteral("Vorlenta – nápověda k základnímu programu"));
        QVERIFY(okno->toPlainText().contains(
            QStringLiteral("Základní program modelové autodráhy Vorlenta")));
        QVERIFY(!okno->testAttribute(Qt::WA_QuitOnClose));
        ulozSnimek(*okno, QStringLiteral("napoveda"));
        // A second request reuses the window; a missing page says where it was looked for.
        prohlizec.otevri(QStringLiteral("/neexistuje/Napoveda.htm"));
        QTRY_VERIFY(okno->toPlainText().contains(QStringLiteral("/neexistuje/Napoveda.htm")));
        QCOMPARE(prohlizec.vlastniOkno(), okno);
        QCOMPARE(okno->windowTitle(), QStringLiteral("Nápověda"));
    }
};

VORLENTA_TEST_MAIN(TestInstalace)
#include "test_instalace.moc"
