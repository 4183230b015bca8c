// The notices of the capabilities as the main window shows them: a strip beside the race, never a
// box in its way. The history that cannot be written warns while the race runs, and the space
// bar stops the race all the same; the offer of logs the history lacks waits for the race to end;
// notices stack and wait for room.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include "hlavniokno.h"
#include "oknovtestu.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "radekoznameni.h"
#include "schopnosthistorie.h"
#include "sluzbahistorie.h"
#include "snimky.h"
#include "souborhistorie.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

const QString VAROVANI_HISTORIE = QStringLiteral("Varování: Do historie závodů \"");
const QString NABIDKA = QStringLiteral("Otázka: Závody z 1 záznamu závodů nejsou v historii");

bool zacinaNa(const QStringList& texty, const QString& zacatek) {
    return std::any_of(texty.begin(), texty.end(),
                       [&](const QString& t) { return t.startsWith(zacatek); });
}

QPushButton* tlacitko(const PasOznameni& pas, const QString& nazev) {
    return pas.findChild<QPushButton*>(nazev);
}

}  // namespace

class TestOznameni : public QObject {
    Q_OBJECT

    QString data() const {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }

  private slots:
    // A folder where the history's file should be: the history cannot be written and says so
    // once the race begins. The notice stands above the board, which is laid out below it, and
    // takes neither the keyboard nor the mouse: the space bar stops the race and lets it go on.
    void varovaniHistorieAMezernik() {
        QVERIFY(QDir().mkpath(SluzbaHistorie::souborVeSlozce(data())));
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        OknoVTestu o;
        o.schopnosti.historie = true;
        o.nastaveni = tovarniSPortem(terminal.slave());
        std::unique_ptr<CHlavniOkno> okno(o.postav());
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        okno->OnStartZavodu();
        QVERIFY(azNaTabuli(*okno, *o.casovace));
        QVERIFY(projed(terminal, *okno, *o.casovace, {{.kanal = 1, .cas = 5000}}));
        QTRY_VERIFY(zacinaNa(okno->oznameni().zobrazene(), VAROVANI_HISTORIE));
        QVERIFY(o.dialogy->zaznam.isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const PasOznameni& pas = okno->oznameni();
        QVERIFY(pas.isVisible());
        QVERIFY(okno->tabule().geometry().top() > pas.geometry().bottom());
        ulozSnimek(*okno, QStringLiteral("oznameni-tabule"));

        QTest::keyClick(okno->windowHandle(), Qt::Key_Space);
        QVERIFY(okno->rizeni().snimek()->prerusen);
        // Closing the notice takes no focus from the board: the next space bar is the race's.
        QPushButton* zavrit = tlacitko(pas, QStringLiteral("zavrit"));
        QVERIFY(zavrit);
        QTest::mouseClick(zavrit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QTRY_VERIFY(!pas.isVisible());
        QTest::keyClick(okno->windowHandle(), Qt::Key_Space);
        QVERIFY(!okno->rizeni().snimek()->prerusen);
        QCOMPARE(okno->tabule().geometry().top(), okno->menuBar()->geometry().bottom() + 1);
        QCOMPARE(pas.zaznam().size(), 1);  // said once
        QVERIFY(QDir(SluzbaHistorie::souborVeSlozce(data())).removeRecursively());
    }

    // A log the history lacks: its offer comes only while no race runs. Asked before the start,
    // it goes out of view with the countdown and comes back when the race has ended; "Ano"
    // adds the race.
    void nabidkaCekaNaKonecZavodu() {
        QTemporaryDir zaznamy;
        QVERIFY(QFile::copy(QStringLiteral(VORLENTA_TESTY_ZAZNAMU "/kola.jsonl"),
                            zaznamy.filePath(QStringLiteral("zavod-2026-12-15-093012.jsonl"))));
        Pseudoterminal terminal;
        OknoVTestu o;
        o.schopnosti.historie = true;
        o.zavislosti.slozkaZaznamu = zaznamy.path();
        o.nastaveni = tovarniSPortem(terminal.slave());
        o.nastaveni->operator[](POCET_KOL) = std::string("1");
        for (int r = 1; r < POCET_ZAVODNIKU; ++r) {
            o.nastaveni->operator[](indexJmena(r)) = std::string();
        }
        std::unique_ptr<CHlavniOkno> okno(o.postav());
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        const PasOznameni& pas = okno->oznameni();
        QTRY_VERIFY(zacinaNa(pas.zobrazene(), NABIDKA));
        ulozSnimek(*okno, QStringLiteral("oznameni-otazka"));

        okno->OnStartZavodu();
        QVERIFY(pas.zobrazene().isEmpty());
        QVERIFY(azNaTabuli(*okno, *o.casovace));
        for (const long cas : {5000, 9000}) {
            QVERIFY(projed(terminal, *okno, *o.casovace, {{.kanal = 1, .cas = cas}}));
            QVERIFY(pas.zobrazene().isEmpty());
        }
        QVERIFY(projed(terminal, *okno, *o.casovace, {{.kanal = 1, .cas = 13000}}));
        QCOMPARE(okno->rizeni().snimek()->faze, FazeZavodu::skoncil);
        QVERIFY(zacinaNa(pas.zobrazene(), NABIDKA));
        QCOMPARE(pas.zaznam().size(), 1);
        QVERIFY(o.dialogy->zaznam.isEmpty());

        QTest::mouseClick(tlacitko(pas, QStringLiteral("ano")), Qt::LeftButton);
        QTRY_VERIFY(pas.zobrazene().isEmpty());
        auto* historie = okno->schopnost<SchopnostHistorie>();
        QVERIFY(historie);
        historie->historie().pockej();
        auto databaze = otevriKeCteni(SluzbaHistorie::souborVeSlozce(data()).toStdString());
        QVERIFY(databaze);
        QVERIFY(databaze->hodnota("SELECT count(*) FROM zavody WHERE zaznam = "
                                  "'zavod-2026-12-15-093012.jsonl'") > 0);
    }

    // Up to three notices stand at once; the next waits for a row to close. A question waits
    // while a race runs and lets the notices behind it by; the same notice twice is one row.
    void radyACekani() {
        PasOznameni pas;
        pas.resize(600, 10);
        pas.nastavZavodBezi(true);
        bool odpoved = false;
        pas.zeptejSe(QStringLiteral("Doplnit?"), QStringLiteral("Otázka"),
                     [&](bool ano) { odpoved = ano; });
        for (const char* text : {"první", "druhé", "druhé", "třetí", "čtvrté"}) {
            pas.oznam(QString::fromUtf8(text), QStringLiteral("Hlas"), Ikona::varovani);
        }
        QCOMPARE(pas.zobrazene(),
                 (QStringList{QStringLiteral("Hlas: první"), QStringLiteral("Hlas: druhé"),
                              QStringLiteral("Hlas: třetí")}));
        QVERIFY(pas.vyskaPro(600) > 0);
        QTest::mouseClick(tlacitko(pas, QStringLiteral("zavrit")), Qt::LeftButton);
        QTRY_COMPARE(pas.zobrazene(),
                     (QStringList{QStringLiteral("Hlas: druhé"), QStringLiteral("Hlas: třetí"),
                                  QStringLiteral("Hlas: čtvrté")}));
        pas.nastavZavodBezi(false);
        while (tlacitko(pas, QStringLiteral("zavrit"))) {
            QTest::mouseClick(tlacitko(pas, QStringLiteral("zavrit")), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        QCOMPARE(pas.zobrazene(), QStringList{QStringLiteral("Otázka: Doplnit?")});
        QTest::mouseClick(tlacitko(pas, QStringLiteral("ano")), Qt::LeftButton);
        QVERIFY(odpoved);
        QTRY_COMPARE(pas.vyskaPro(600), 0);
        QCOMPARE(pas.zaznam().size(), 5);
    }

    // What a notice shows comes from outside (names, files, errors): as it is, never as markup.
    void textJakJe() {
        PasOznameni pas;
        const QString text = QStringLiteral(R"(<b>x</b><img src="/tmp/x.png"> <Honza>)");
        pas.oznam(text, QStringLiteral("Chyba"), Ikona::chyba);
        auto* popisek = pas.findChild<QLabel*>(QStringLiteral("textOznameni"));
        QVERIFY(popisek);
        QCOMPARE(popisek->textFormat(), Qt::PlainText);
        QCOMPARE(popisek->text(), QStringLiteral("Chyba: ") + text);
        for (const QWidget* w : pas.findChildren<QWidget*>()) {
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
    }
};

VORLENTA_TEST_MAIN(TestOznameni)
#include "test_oznameni.moc"
