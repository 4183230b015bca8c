
#include <QAbstractButton>
#include <QDBusConnection>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include "celysoubor.h"
#include "jedinyprogram.h"
#include "prehravaczvuku.h"
#include "prostreditestu.h"
#include "qtcasovace.h"
#include "qtdialogy.h"
#include "signalyukonceni.h"
#include "systemovausporaenergie.h"
#include "ulozenehodnoty.h"

using namespace vorlenta;

namespace {

// Waits for the modal box, notes what it shows and clicks the button with the given text.
struct Odpoved {
    QString titulek;
    QString text;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QStringList tlacitka;
    bool modalni = false;
    bool naVrchu = false;
    QWidget* vlastnik = nullptr;
    Qt::TextFormat format = Qt::AutoText;  // of the label that shows the text
    QString zobrazeny;                     // what that label holds

    // Must be called before the box is opened, because opening it blocks the caller. The zero
    // timer fires once an event loop runs, which is then the box's own. The lambda holds this, so
    // the object has to outlive the click.
    void klikniPozdeji(const QString& tlacitko) {
        QTimer::singleShot(0, [this, tlacitko] { klikni(tlacitko); });
    }

    void klikni(const QString& tlacitko) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(10, [this, tlacitko] { klikni(tlacitko); });
            return;
        }
        titulek = box->windowTitle();
        text = box->text();
        ikona = box->icon();
        modalni = box->isModal();
        naVrchu = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        vlastnik = box->parentWidget();
        if (const auto* popisek = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            format = popisek->textFormat();
            zobrazeny = popisek->text();
        }
        for (QAbstractButton* b : box->buttons()) {
            tlacitka << b->text().remove(QLatin1Char('&'));
        }
        for (QAbstractButton* b : box->buttons()) {
            if (b->text().remove(QLatin1Char('&')) == tlacitko) {
                b->click();
                return;
            }
        }
        box->reject();
    }
};

}  // namespace

// The desktop's screen saver as a test plays it: each inhibition gets the next cookie.
class Setric : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
  public:
    QStringList volani;

  public slots:
    // Slot name and argument types form the D-Bus method that callers match, so changing them
    // breaks the call. Counting up before returning makes the first cookie 1, and the log lines
    // can be tied together by it: the second Inhibit is ended by "UnInhibit 2".
    uint Inhibit(const QString& aplikace, const QString& duvod) {
        volani << QStringLiteral("Inhibit %1: %2").arg(aplikace, duvod);
        return ++cookie_;
    }
    void UnInhibit(uint cookie) { volani << QStringLiteral("UnInhibit %1").arg(cookie); }

  private:
    uint cookie_ = 0;
};

class TestPlatforma : public QObject {
    Q_OBJECT

  private slots:
    // The input is label|patterns| pairs; the expected Qt form joins them with ;; and puts the
    // patterns in brackets after the label, replacing any already there. Each pattern is listed as
    // written, in lower case and in upper case without repeats: *.Bmp gives three forms, *.ini
    // two, and *.* just one.
    void filtrSouboru_data() {
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("qt");
        QTest::newRow("ini") << "Konfigurační soubory (*.ini)|*.ini|"
                             << "Konfigurační soubory (*.ini *.INI)";
        QTest::newRow("bez vzoru v popisu") << "Výsledky|*.csv|"
                                            << "Výsledky (*.csv *.CSV)";
        QTest::newRow("dva") << "Obrázky (*.bmp)|*.bmp;*.dib|Vše|*.*|"
                             << "Obrázky (*.bmp *.BMP *.dib *.DIB);;Vše (*.*)";
        QTest::newRow("velkymi pismeny") << "Obrázky|*.Bmp|"
                                         << "Obrázky (*.Bmp *.bmp *.BMP)";
    }
    void filtrSouboru() {
        QFETCH(QString, filtr);
        QFETCH(QString, qt);
        QCOMPARE(QtDialogy::filtrQt(filtr), qt);
    }

    void otazkaCesky_data() {
        QTest::addColumn<QString>("tlacitko");
        QTest::addColumn<bool>("vysledek");
        QTest::newRow("Ano") << "Ano" << true;
        QTest::newRow("Ne") << "Ne" << false;
    }
    void otazkaCesky() {
        QFETCH(QString, tlacitko);
        QFETCH(bool, vysledek);
        QWidget okno;
        QtDialogy dialogy(&okno);
        Odpoved odpoved;
        odpoved.klikniPozdeji(tlacitko);
        QCOMPARE(dialogy.otazka(QStringLiteral("Hardware nekomunikuje! Přejete si pokračovat?"),
                                QStringLiteral("Chyba"), Ikona::varovani),
                 vysledek);
        QCOMPARE(odpoved.titulek, QStringLiteral("Chyba"));
        QCOMPARE(odpoved.text, QStringLiteral("Hardware nekomunikuje! Přejete si pokračovat?"));
        QCOMPARE(odpoved.ikona, QMessageBox::Warning);
        QCOMPARE(odpoved.tlacitka.size(), 2);
        QVERIFY(odpoved.tlacitka.contains(QStringLiteral("Ano")));
        QVERIFY(odpoved.tlacitka.contains(QStringLiteral("Ne")));
        QVERIFY(odpoved.modalni);
        QVERIFY(odpoved.naVrchu);  // above the countdown's lights, which are on top too
        QCOMPARE(odpoved.vlastnik, &okno);

        // The boxes of a minimised window would be hidden with it: such a box stands alone.
        okno.showMinimized();
        // Clears the labels and the owner left by the first box; without this the owner would
        // still be &okno.
        odpoved = Odpoved{};
        odpoved.klikniPozdeji(tlacitko);
        dialogy.otazka(QStringLiteral("?"), QStringLiteral("Otázka"), Ikona::otazka);
        QCOMPARE(odpoved.vlastnik, nullptr);
    }

    void zprava() {
        QWidget okno;
        QtDialogy dialogy(&okno);
        Odpoved odpoved;
        odpoved.klikniPozdeji(QStringLiteral("OK"));
        dialogy.zprava(QStringLiteral("Komunikační port nelze otevřít!"), QStringLiteral("Chyba"),
                       Ikona::chyba);
        QCOMPARE(odpoved.ikona, QMessageBox::Critical);
        QCOMPARE(odpoved.tlacitka.size(), 1);
    }

    // Names, file names and errors come from outside: a box shows them as they are, never as
    // markup (a name in angle brackets vanished, tags and pictures were rendered).
    void textBoxuJakJe_data() {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<bool>("otazka");
        QTest::newRow("v lomenych zavorkach") << "<Honza>" << true;
        QTest::newRow("znacky a obrazek") << R"(<b>x</b><img src="/tmp/x.png">)" << true;
        QTest::newRow("entita") << "Tom &amp; Jerry" << false;
        QTest::newRow("odkaz") << R"(<a href="http://x">klikni</a>)" << false;
        QTest::newRow("soubor") << "/home/<uzivatel>/závod.ini" << false;
    }
    void textBoxuJakJe() {
        QFETCH(QString, jmeno);
        QFETCH(bool, otazka);
        QWidget okno;
        QtDialogy dialogy(&okno);
        Odpoved odpoved;
        odpoved.klikniPozdeji(otazka ? QStringLiteral("Ano") : QStringLiteral("OK"));
        const QString text = QStringLiteral("Byl zaznamenán ulitý start [") + jmeno +
                             QStringLiteral("]. Přejete si pokračovat?");
        if (otazka) {
            dialogy.otazka(text, QStringLiteral("Otázka"), Ikona::otazka);
        } else {
            dialogy.zprava(text, QStringLiteral("Chyba"), Ikona::chyba);
        }
        QCOMPARE(odpoved.format, Qt::PlainText);
        QCOMPARE(odpoved.zobrazeny, text);
    }

    // A dialog opened while the board stays on top comes in front of it: it stands on top as
    // the main window does; once closed, the main window is in front again. A dialog of an
    // ordinary window stays ordinary.
    void dialogPredTabuli_data() {
        QTest::addColumn<bool>("hlavniNaVrchu");
        QTest::newRow("tabule na vrchu") << true;
        QTest::newRow("obycejne okno") << false;
    }
    void dialogPredTabuli() {
        QFETCH(bool, hlavniNaVrchu);
        QWidget hlavni;
        hlavni.setWindowFlag(Qt::WindowStaysOnTopHint, hlavniNaVrchu);
        hlavni.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hlavni));
        QtDialogy dialogy(&hlavni);
        QDialog dialog(&hlavni);
        bool naVrchu = !hlavniNaVrchu;
        QTimer::singleShot(0, &dialog, [&] {
            naVrchu = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            dialog.accept();
        });
        QCOMPARE(dialogy.spustDialog(dialog), int(QDialog::Accepted));
        QCOMPARE(naVrchu, hlavniNaVrchu);
        QVERIFY(!dialog.isVisible());
        if (hlavniNaVrchu) {
            QTRY_COMPARE(QApplication::activeWindow(), &hlavni);
        }
    }

    void zvukChybiNeboJeVadny() {
        QTemporaryDir slozka;
        int pipnuti = 0;
        PrehravacZvuku prehravac([&] { ++pipnuti; });
        QSignalSpy dohral(&prehravac, &PrehravacZvuku::dohral);
        prehravac.prehraj(slozka.filePath(QStringLiteral("neni.wav")));
        // A missing file must beep before prehraj returns, as no event loop runs in between. The
        // damaged one exists and may be found out only while loading, so its beep is waited for
        // below. The single dohral is counted over both requests.
        QCOMPARE(pipnuti, 1);
        QVERIFY(!prehravac.hraje());
        QFile vadny(slozka.filePath(QStringLiteral("vadny.wav")));
        QVERIFY(vadny.open(QIODevice::WriteOnly));
        vadny.write("toto neni zvuk");
        vadny.close();
        prehravac.prehraj(vadny.fileName());
        QTRY_COMPARE(pipnuti, 2);
        QVERIFY(!prehravac.hraje());
        QCOMPARE(dohral.count(), 1);
        QCOMPARE(prehravac.posledni(), vadny.fileName());
        QCOMPARE(prehravac.pocetPozadavku(), 2);
    }

    // Sounds come by paths relative to the working folder; the newest cuts the one playing, and
    // the end is told once, of the sound that played to its end.
    void novyZvukPreruseStary() {
        const QString predtim = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../resources")));
        int pipnuti = 0;
        PrehravacZvuku prehravac([&] { ++pipnuti; });
        QSignalSpy dohral(&prehravac, &PrehravacZvuku::dohral);
        prehravac.prehraj(QStringLiteral("soubory/count1.wav"));
        prehravac.prehraj(QStringLiteral("soubory/start.wav"));
        QVERIFY(prehravac.hraje());
        // The folder is put back while the sound is still playing, so the relative path must have
        // been resolved by then.
        QDir::setCurrent(predtim);
        // The effect that was cut may disappear only once the event loop runs, hence the wait for
        // a single child before its source is checked.
        QTRY_COMPARE(prehravac.findChildren<QSoundEffect*>().size(), 1);
        const QSoundEffect* hraje = prehravac.findChildren<QSoundEffect*>().constFirst();
        QVERIFY(hraje->source().toLocalFile().endsWith(QStringLiteral("soubory/start.wav")));
        QCOMPARE(prehravac.posledni(), QStringLiteral("soubory/start.wav"));
        QTRY_COMPARE(dohral.count(), 1);
        QVERIFY(!prehravac.hraje());
        QCOMPARE(pipnuti, 0);
    }

    void ulozenaCesta() {
        UlozeneHodnoty hodnoty;
        // The store outlives the process, so a value left by an earlier run is removed first.
        hodnoty.smazCestuIniSouboru();
        QCOMPARE(hodnoty.cestaIniSouboru(), QString());
        hodnoty.ulozCestuIniSouboru(QStringLiteral("/tmp/závod.ini"));
        // A new object reads the path back, which shows that it was stored and not just kept in
        // hodnoty.
        QCOMPARE(UlozeneHodnoty().cestaIniSouboru(), QStringLiteral("/tmp/závod.ini"));
        // Reads the store directly to pin down the key and the application name. The qttest check
        // below confirms that the file lies in the test-mode folder that main switched on.
        const QSettings ulozene(QStringLiteral("Tamerix"), QStringLiteral("test_platforma"));
        QCOMPARE(ulozene.value(QStringLiteral("Setting/iniFilePath")).toString(),
                 QStringLiteral("/tmp/závod.ini"));
        QVERIFY(ulozene.fileName().contains(QStringLiteral("qttest")));
        hodnoty.smazCestuIniSouboru();
        QCOMPARE(hodnoty.cestaIniSouboru(), QString());
    }

    // With no desktop to ask, power saving reports the failure and the program goes on.
    void usporaBezPlochy() {
        // Static because a message handler is a plain function pointer, so its lambda cannot
        // capture a local list.
        static QStringList hlaseni;
        hlaseni.clear();
        const QtMessageHandler puvodni = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& zprava) { hlaseni << zprava; });
        {
            // The inner block ends the object while the handler is still installed. The one
            // expected message is therefore that of the failed pozastav; neither obnov nor the
            // destructor may add another.
            SystemovaUsporaEnergie uspora;
            QVERIFY(!uspora.pozastav());
            uspora.obnov();
        }
        qInstallMessageHandler(puvodni);
        QCOMPARE(hlaseni.size(), 1);
        QVERIFY(hlaseni.constFirst().startsWith(QStringLiteral("Inhibit = ")));
    }

    // A desktop of our own on a private bus, answering only when the event loop runs: the
    // inhibition is asked for without waiting, a release asked for before the cookie came is
    // sent once it comes, and the object's end gives back what it holds.
    void usporaNaSbernici() {
        QProcess sbernice;
        // Without forking, the daemon stays the child of this QProcess, so the kill at the end
        // reaches it. It prints its address as the first line of output, which both connections
        // then use.
        sbernice.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address")});
        if (!sbernice.waitForStarted()) {
            QSKIP("dbus-daemon is not installed");
        }
        QVERIFY(sbernice.waitForReadyRead(5000));
        const QString adresa = QString::fromLocal8Bit(sbernice.readLine()).trimmed();
        // Desktop and program get separate named connections to the same bus, both served by this
        // thread. A call from one is answered only when the event loop runs, which is what lets
        // the test catch the moment before the cookie arrives.
        QDBusConnection plocha = QDBusConnection::connectToBus(adresa, QStringLiteral("plocha"));
        QVERIFY(plocha.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        Setric setric;
        QVERIFY(plocha.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &setric,
                                      QDBusConnection::ExportAllSlots));
        const QDBusConnection program =
            QDBusConnection::connectToBus(adresa, QStringLiteral("program"));
        {
            SystemovaUsporaEnergie uspora(program);
            QVERIFY(uspora.pozastav());
            // No event loop has run since the request, so an empty log shows that pozastav
            // returned without waiting for an answer.
            QVERIFY(setric.volani.isEmpty());
            uspora.obnov();
            QTRY_COMPARE(setric.volani,
                         (QStringList{QStringLiteral("Inhibit test_platforma: Probíhá závod"),
                                      QStringLiteral("UnInhibit 1")}));
            // Asking twice must send one Inhibit: the log grows from two entries to three, not
            // four. The destructor's UnInhibit 2 then makes the fourth.
            QVERIFY(uspora.pozastav());
            QVERIFY(uspora.pozastav());
            QTRY_COMPARE(setric.volani.size(), 3);
            QTest::qWait(50);  // the cookie usually arrives; a release waits for it if not
        }
        QTRY_COMPARE(setric.volani.size(), 4);
        QCOMPARE(setric.volani.last(), QStringLiteral("UnInhibit 2"));
        QDBusConnection::disconnectFromBus(QStringLiteral("plocha"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        sbernice.kill();
        // Waits for the daemon to end, so that the QProcess is not destroyed while its process is
        // running.
        sbernice.waitForFinished();
    }

    // The windows' writer says why a file could not be written, on stderr, naming the file;
    // what it writes and how is the plain writer's (test_zapissouboru).
    void celySoubor() {
        QTemporaryDir slozka;
        const QString cesta = slozka.filePath(QStringLiteral("zavod.ini"));
        QVERIFY(zapisCelySoubor(cesta, "Závodník"));
        QFile zapsany(cesta);
        QVERIFY(zapsany.open(QIODevice::ReadOnly));
        // One byte per letter is expected, á as E1 and í as ED, so the eight letters make eight
        // bytes. The letters v and k after the escapes are not hex digits and so end them.
        QCOMPARE(zapsany.readAll(), QByteArray("Z\xE1vodn\xEDk"));

        static QStringList hlaseni;
        hlaseni.clear();
        const QtMessageHandler puvodni = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& zprava) { hlaseni << zprava; });
        // The folder neni does not exist, so the write fails. The result is kept until the old
        // handler is back, so a failed check is reported normally.
        const bool zapsano =
            zapisCelySoubor(slozka.filePath(QStringLiteral("neni/zavod.ini")), "novy");
        qInstallMessageHandler(puvodni);
        QVERIFY(!zapsano);
        QCOMPARE(hlaseni,
                 QStringList{QStringLiteral("Soubor \"%1\" nelze zapsat: No such file or directory")
                                 .arg(slozka.filePath(QStringLiteral("neni/zavod.ini")))});
    }

    // Real timers tick their own handler only; ids outside 1..POCET do nothing.
    void casovace() {
        // Declared before the timers so that it is destroyed after them, as their handlers refer
        // to it.
        QList<int> tiky;
        QtCasovace casovace;
        // Goes one past the last valid id on purpose; the handler registered there would add a
        // foreign number to tiky if it ever ran.
        for (int id = 1; id <= Casovace::POCET + 1; ++id) {
            casovace.obsluhuj(id, [&tiky, id] { tiky << id; });
        }
        casovace.spust(3, 5);
        casovace.spust(Casovace::POCET + 1, 5);
        QVERIFY(casovace.bezi(3));
        QVERIFY(!casovace.bezi(Casovace::POCET + 1));
        QCOMPARE(casovace.interval(3), 5);
        // Two ticks show that the timer repeats and is not a single shot.
        QTRY_VERIFY(tiky.size() >= 2);
        casovace.zastav(3);
        QVERIFY(!casovace.bezi(3));
        QVERIFY(std::all_of(tiky.begin(), tiky.end(), [](int id) { return id == 3; }));
        casovace.spust(3, 1000);
        QCOMPARE(casovace.interval(3), 1000);
    }

    // A signal that ends the program reaches the event loop as the number it was; once the
    // handling goes, the signal's earlier handling is back.
    void signalyUkonceni_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void signalyUkonceni() {
        QFETCH(int, signal);
        struct sigaction predtim {};
        ::sigaction(signal, nullptr, &predtim);
        {
            SignalyUkonceni signaly;
            QSignalSpy ukonceni(&signaly, &SignalyUkonceni::ukonceni);
            QCOMPARE(::raise(signal), 0);
            QVERIFY(ukonceni.wait(5000));
            QCOMPARE(ukonceni.size(), 1);
            QCOMPARE(ukonceni[0][0].toInt(), signal);
        }
        struct sigaction potom {};
        ::sigaction(signal, nullptr, &potom);
        QVERIFY(potom.sa_handler == predtim.sa_handler);
    }

    // One program per data folder: a second on the same folder may not start and asks the first
    // to the front; one on another folder starts; once the first is gone, the folder is free.
    void jedinyProgram() {
        QTemporaryDir domov;
        const QString data = domov.filePath(QStringLiteral("data/Tamerix/vorlenta"));
        auto prvni = std::make_unique<JedinyProgram>(data);
        QVERIFY(prvni->zaber());
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/vorlenta.zamek")));
        QSignalSpy vyzva(prvni.get(), &JedinyProgram::vyzva);
        JedinyProgram druhy(data);
        QVERIFY(!druhy.zaber());
        QVERIFY(vyzva.wait(5000));
        JedinyProgram jinde(domov.filePath(QStringLiteral("jinde")));
        QVERIFY(jinde.zaber());
        prvni.reset();
        JedinyProgram dalsi(data);
        QVERIFY(dalsi.zaber());
    }
};

int main(int argc, char* argv[]) {
    // This and the bus address come before any code that looks up settings paths or opens the
    // session bus, since Qt keeps the session connection once it is made.
    QStandardPaths::setTestModeEnabled(true);
    // No desktop session: power saving must fail cleanly instead of touching a real one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/neexistuje/bus");
    QApplication aplikace(argc, argv);
    vorlenta::ProstrediAplikace prostredi;
    TestPlatforma test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_platforma.moc"
