// The club evening in the main window, tick by tick: three entrants on two channels, a round of
// groups by the entrants' order (the worse group first) over two laps, then a final of the two
// best. Each heat ends, the board shows the next one and "Další rozjížďka" starts it without a
// question or a settings dialog; the evening's file keeps every heat, and its rebuild from the
// race log is what the window showed, and so is the history built from that log.
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSpinBox>
#include <QtTest>

#include "databaze.h"
#include "formularvecera.h"
#include "hlavniokno.h"
#include "obnovahistorie.h"
#include "obrazovkatabule.h"
#include "oknovecera.h"
#include "oknovtestu.h"
#include "prepocetvecera.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "schopnostklubu.h"
#include "schopnostvecera.h"
#include "snimky.h"
#include "souborhistorie.h"
#include "souborvecera.h"
#include "soupiska.h"
#include "stavjson.h"
#include "strankaobrazovek.h"
#include "testovacihodiny.h"
#include "ulozenehodnoty.h"
#include "veceryzezaznamu.h"

using namespace vorlenta;
using namespace vorlenta::test;

class TestVecerOkna : public QObject {
    Q_OBJECT

    Pseudoterminal terminal_;
    QTemporaryDir slozka_;
    std::unique_ptr<CHlavniOkno> okno_;
    TestovaciCasovace* c_ = nullptr;
    SkriptovaneDialogy* d_ = nullptr;
    TestovaciHodiny* h_ = nullptr;
    std::int64_t t0_ = 0;
    std::vector<std::int64_t> ids_;

    const SnimekZavodu& snimek() const { return *okno_->rizeni().snimek(); }
    SchopnostVecera& vecer() const { return *okno_->schopnost<SchopnostVecera>(); }
    QString souborVecera() const { return slozka_.filePath(QStringLiteral("vecer.json")); }

    bool projed(std::int64_t t, const std::vector<Prujezd>& prujezdy) {
        h_->nastav(t0_ + t);
        return test::projed(terminal_, *okno_, *c_, prujezdy);
    }

    // "Další rozjížďka" to the board with the racers of channels 1..n over the line.
    bool dalsiRozjizdka(int n, std::int64_t jednotka) {
        const bool prvni = !okno_->rizeni().zahajen();
        okno_->nabidka().akce(PRIKAZ_DALSI_ROZJIZDKA)->trigger();
        t0_ = h_->ted();
        return azNaTabuli(*okno_, *c_) &&
               (!prvni || projed(500, prujezdyKanalu(n, jednotka - 1000))) &&
               projed(1000, prujezdyKanalu(n, jednotka));
    }

    // Two laps for the n racers, channel 1 the fastest.
    bool dojed(int n, std::int64_t jednotka) {
        for (int kolo = 1; kolo <= 2; ++kolo) {
            if (!projed(1000 + kolo * 5000, prujezdyKanalu(n, jednotka + kolo * 5000, 100))) {
                return false;
            }
        }
        // A heat ends without the question whether to save its results: they are kept.
        const auto otazek = d_->zaznam.size();
        return snimek().faze == FazeZavodu::skoncil && c_->tikni(CASOVAC_KONCE) &&
               d_->zaznam.size() == otazek;
    }

    Vecer klubovyVecer() const {
        Vecer v{.klic = "test-vecer", .nazev = "Úterní večer", .datum = "2027-01-19", .kanalu = 2};
        for (const std::int64_t id : ids_) {
            v.ucastnici.push_back({.id = id});
        }
        v.rundy = {{.typ = TypZavodu::naKola,
                    .kol = 2,
                    .format = FormatRozjizdek::podlePoradi,
                    .poradi = PravidloPoradi::body},
                   {.typ = TypZavodu::naKola,
                    .kol = 2,
                    .format = FormatRozjizdek::finale,
                    .nejvyseFinale = 1,
                    .poradi = PravidloPoradi::finale}};
        return v;
    }

    // The history built from the log knows each heat; a file from before the evenings learns
    // them from the logs; the championship over the history's evenings ranks as the evening.
    void historieVecera() {
        const std::string cesta = slozka_.filePath(QStringLiteral("historie.sqlite")).toStdString();
        OtevrenaHistorie historie = otevriHistorii(cesta);
        QVERIFY(historie.databaze);
        Databaze& db = *historie.databaze;
        QCOMPARE(pridejZaznam(db, okno_->cestaZaznamu().toStdString()).pridano, 3);
        const auto rozjizdky = [&db] {
            QStringList radky;
            vorlenta::Prikaz dotaz = db.prikaz(
                "SELECT z.vecer || ' ' || z.runda || '/' || z.rozjizdka || coalesce(z.finale, '') "
                "|| ': ' || group_concat(v.kanal || '=' || v.ucastnik, ' ') FROM zavody z "
                "JOIN vysledky v ON v.zavod = z.id GROUP BY z.id ORDER BY z.id");
            while (dotaz.radek()) {
                radky << QString::fromStdString(dotaz.text(0));
            }
            return radky.join(QStringLiteral("; "));
        };
        const QString ocekavane = QStringLiteral(
                                      "test-vecer 1/1: 1=%3; test-vecer 1/2: 1=%1 2=%2; "
                                      "test-vecer 2/1A: 1=%1 2=%3")
                                      .arg(ids_[0])
                                      .arg(ids_[1])
                                      .arg(ids_[2]);
        QCOMPARE(rozjizdky(), ocekavane);
        QCOMPARE(db.prikaz("SELECT nazev || ' ' || datum FROM vecery").radek(), true);

        db.proved(
            "UPDATE zavody SET vecer = NULL, runda = NULL, rozjizdka = NULL, finale = NULL;"
            "UPDATE vysledky SET ucastnik = NULL; DELETE FROM vecery;"
            "INSERT INTO vecery_k_doplneni SELECT DISTINCT zaznam FROM zavody");
        QCOMPARE(doplnVecery(db, slozka_.filePath(QStringLiteral("zavody")).toStdString()), 3);
        QCOMPARE(rozjizdky(), ocekavane);
        QCOMPARE(db.hodnota("SELECT count(*) FROM vecery_k_doplneni"), 0);
        QCOMPARE(doplnVecery(db, slozka_.filePath(QStringLiteral("zavody")).toStdString()), 0);
        historie.databaze.reset();

        QProcess nastroj;
        nastroj.start(QStringLiteral(VECER_PROGRAM),
                      {QStringLiteral("serie"), QString::fromStdString(cesta)});
        QVERIFY(nastroj.waitForFinished(10000));
        QCOMPARE(nastroj.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(nastroj.readAllStandardOutput()),
                 QStringLiteral("1\tAdam Bílý\t10\t10\n2\tCyril Dvořák\t8\t8\n"
                                "3\tBára Černá\t6\t6\n"));
    }

  private slots:
    void initTestCase() {
        QVERIFY(terminal_.platny());
        OknoVTestu o;
        o.schopnosti.klub = true;
        o.schopnosti.vecer = true;
        auto hodiny = std::make_unique<TestovaciHodiny>(1000);
        h_ = hodiny.get();
        o.zavislosti.hodiny = std::move(hodiny);
        o.zavislosti.slozkaZaznamu = slozka_.filePath(QStringLiteral("zavody"));
        o.nastaveni = tovarniSPortem(terminal_.slave());
        okno_.reset(o.postav());
        okno_->setAttribute(Qt::WA_DeleteOnClose, false);
        c_ = o.casovace;
        d_ = o.dialogy;
        okno_->show();
        QString chyba;
        Soupiska* soupiska = okno_->schopnost<SchopnostKlubu>()->soupiska(chyba);
        QVERIFY2(soupiska, qPrintable(chyba));
        for (const char* jmeno : {"Adam Bílý", "Bára Černá", "Cyril Dvořák"}) {
            ids_.push_back(soupiska->pridej({.jmeno = jmeno}));
        }
    }

    void cleanupTestCase() { okno_.reset(); }

    void zRozjizdkyDoRozjizdky() {
        const Nastaveni vPlatnosti = okno_->nastaveni();
        QCOMPARE(vecer().sluzba().nastav(klubovyVecer(), souborVecera()), QString());
        QSignalSpy konec(&vecer().sluzba(), &SluzbaVecera::vecerSkoncil);
        okno_->nabidka().akce(PRIKAZ_KLUBOVY_VECER)->trigger();
        QVERIFY(vecer().okno() && vecer().okno()->isVisible());
        // The feed carries the evening before any race: the live page shows the first heat.
        QTRY_VERIFY(snimek().vecer && snimek().vecer->pristiCislo == 1);

        // The worse group first: Cyril alone.
        QVERIFY(dalsiRozjizdka(1, 2000));
        QCOMPARE(snimek().zavodnici[0].jmeno, std::string("Cyril Dvořák"));
        QVERIFY(snimek().zavodnici[1].jmeno.empty());
        QVERIFY(snimek().rozjizdka);
        QCOMPARE(snimek().rozjizdka->rozjizdka, 1);
        QVERIFY(!vecer().pas()->isVisible());
        QVERIFY(dojed(1, 2000));

        // Kept, and the board shows the next heat.
        QCOMPARE(nactiVecer(souborVecera().toStdString()).vecer->odjete.size(), std::size_t(1));
        c_->tikni(CASOVAC_RADKU);
        QVERIFY(vecer().pas()->isVisible());
        QCOMPARE(vecer().pas()->text(),
                 QStringLiteral("Příští rozjížďka 2 ze 3: 1 Adam Bílý, 2 Bára Černá"));
        ulozSnimek(*okno_, QStringLiteral("vecer-pristi-rozjizdka"));
        // The live state (and so the broker) tells the same from the next input on.
        QVERIFY(projed(20000, {}));
        const JsonZive zive = stavJson(snimek());
        QCOMPARE(QString::fromStdString(zive["vecer"]["pristi"]["text"].get<std::string>()),
                 vecer().pas()->text());
        QCOMPARE(zive["vecer"]["poradi_rundy"]["poradi"][0]["jmeno"].get<std::string>(),
                 std::string("Cyril Dvořák"));

        // One command: no question, no dialog, the lights and the board.
        const auto otazek = d_->zaznam.size();
        QVERIFY(dalsiRozjizdka(2, 30000));
        QCOMPARE(d_->zaznam.size(), otazek);
        QCOMPARE(snimek().cisloZavodu, 2);
        QCOMPARE(snimek().zavodnici[1].jmeno, std::string("Bára Černá"));
        QVERIFY(dojed(2, 30000));

        // The final of the best two of the round: Adam and Cyril each won their heat (equal
        // points and count-back: the entrants' order), Bára was second.
        QCOMPARE(vecer().pas()->text(),
                 QStringLiteral("Příští rozjížďka 3 ze 3: 1 Adam Bílý, 2 Cyril Dvořák"));
        QCOMPARE(konec.count(), 0);
        QVERIFY(dalsiRozjizdka(2, 60000));
        QCOMPARE(snimek().rozjizdka->finale, 0);
        QVERIFY(dojed(2, 60000));
        QVERIFY(vecer().sluzba().stav().hotovo);
        QCOMPARE(konec.count(), 1);  // the evening's end, once
        QVERIFY(!vecer().pas()->isVisible());
        QVERIFY(okno_->nastaveni() == vPlatnosti);
        QVERIFY(vecer().okno()->html().contains(QStringLiteral("Výsledek večera")));
        ulozSnimek(*vecer().okno(), QStringLiteral("vecer-okno"));

        // Its rebuild from the race log: the heats and the result the window showed.
        const NactenyVecer soubor = nactiVecer(souborVecera().toStdString());
        QVERIFY(soubor.vecer);
        QCOMPARE(soubor.vecer->odjete.size(), std::size_t(3));
        const PrepocetVecera prepocet =
            prepocitejVecer(*soubor.vecer, {okno_->cestaZaznamu().toStdString()});
        QCOMPARE(QString::fromStdString(prepocet.chyba), QString());
        QVERIFY(stejneOdjete(prepocet.vecer, *soubor.vecer));
        const StavVecera stav = stavVecera(prepocet.vecer, odjeteRund(prepocet.vecer));
        QCOMPARE(stav.vysledek.size(), std::size_t(3));
        QCOMPARE(stav.vysledek[0].ucastnik, ids_[0]);
        QCOMPARE(stav.vysledek[0].ucastnik, vecer().sluzba().stav().vysledek[0].ucastnik);
        historieVecera();
    }

    // A new evening built in the form from the roster, then two racers of the next heat change
    // channels in the window: the board's band and the heat's start follow.
    void formularAVymenaKanalu() {
        vecer().OnVecer();
        OknoVecera& okno = *vecer().okno();
        okno.OnFormular();
        FormularVecera* formular = okno.formular();
        QVERIFY(formular && formular->isVisible());
        auto* ucastnici = formular->findChild<QListWidget*>(QStringLiteral("ucastnici"));
        QCOMPARE(ucastnici->count(), 3);
        formular->OnUlozit();
        QCOMPARE(formular->textHlaseni(), QStringLiteral("Zaškrtněte účastníky večera."));
        for (int i = 0; i < ucastnici->count(); ++i) {
            ucastnici->item(i)->setCheckState(Qt::Checked);
        }
        // Cyril first in the seeding.
        ucastnici->setCurrentRow(2);
        formular->OnNahoru(-1);
        formular->OnNahoru(-1);
        formular->findChild<QSpinBox*>(QStringLiteral("kanalu"))->setValue(2);
        formular->findChild<QLineEdit*>(QStringLiteral("nazev"))->setText(QStringLiteral("Středa"));
        ulozSnimek(*formular, QStringLiteral("vecer-formular"));
        const QString cesta = slozka_.filePath(QStringLiteral("streda.json"));
        d_->soubory.push_back(cesta);
        formular->OnUlozit();
        QCOMPARE(vecer().sluzba().cesta(), cesta);
        const Vecer& v = vecer().sluzba().vecer();
        QCOMPARE(v.nazev, std::string("Středa"));
        QCOMPARE(v.kanalu, 2);
        QCOMPARE(v.ucastnici.size(), std::size_t(3));
        QCOMPARE(v.ucastnici[0].id, ids_[2]);
        QCOMPARE(v.rundy.size(), vychoziProgram().size());
        QCOMPARE(v.rundy[2].postup, 1);
        QVERIFY(v.odjete.empty());
        QVERIFY(nactiVecer(cesta.toStdString()).vecer);

        // The practice's groups by the entrants' order, the worse first: Bára alone, then
        // Cyril and Adam; Adam and Cyril change channels in that second heat.
        okno.findChild<QComboBox*>(QStringLiteral("ucastnik"))->setCurrentIndex(0);  // Cyril
        okno.findChild<QComboBox*>(QStringLiteral("druhy"))->setCurrentIndex(1);     // Adam
        auto* neodjete = okno.findChild<QComboBox*>(QStringLiteral("neodjeta"));
        QCOMPARE(neodjete->currentText(), QStringLiteral("Runda 1: Rozjížďka 1"));
        neodjete->setCurrentIndex(1);
        okno.OnProhoditKanaly();
        QCOMPARE(okno.textHlaseni(), QStringLiteral("Kanály prohozeny."));
        const RozjizdkaRundy& druha = vecer().sluzba().stav().rundy[0].plan.rozjizdky[1];
        QCOMPARE(*druha.mista[0].ucastnik, ids_[0]);
        QCOMPARE(*druha.mista[1].ucastnik, ids_[2]);
        QCOMPARE(nactiVecer(cesta.toStdString()).vecer->vymeny.size(), std::size_t(1));
        neodjete->setCurrentIndex(0);
        okno.OnProhoditKanaly();
        QCOMPARE(okno.textHlaseni(), QStringLiteral("Oba jezdci musí jet v téže rozjížďce."));
        ulozSnimek(okno, QStringLiteral("vecer-vymena-kanalu"));
    }

    // The board's screen on the page "Obrazovky": a screen not connected now stays chosen and
    // the board takes the primary one meanwhile; with one screen the evening's window comes in
    // front of the board.
    void obrazovky() {
        UlozeneHodnoty().ulozMoznost(QString::fromLatin1(STRANKA_OBRAZOVEK),
                                     QString::fromLatin1(KLIC_OBRAZOVKY_TABULE),
                                     QStringLiteral("HDMI-9"));
        QCOMPARE(obrazovkaTabule(), QGuiApplication::primaryScreen());
        QCOMPARE(obrazovkaObsluhy(), nullptr);
        std::unique_ptr<StrankaObrazovek> stranka(new StrankaObrazovek);
        auto* vyber = stranka->findChild<QComboBox*>(QStringLiteral("obrazovkaTabule"));
        QCOMPARE(vyber->currentText(), QStringLiteral("HDMI-9 (nepřipojena)"));
        QCOMPARE(vyber->count(), static_cast<int>(QGuiApplication::screens().size()) + 2);
        vyber->setCurrentIndex(1);
        stranka->uloz();
        QCOMPARE(UlozeneHodnoty()
                     .moznost(QString::fromLatin1(STRANKA_OBRAZOVEK),
                              QString::fromLatin1(KLIC_OBRAZOVKY_TABULE))
                     .toString(),
                 QGuiApplication::primaryScreen()->name());
        vecer().OnVecer();
        QVERIFY(vecer().okno()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

VORLENTA_TEST_MAIN(TestVecerOkna)
#include "test_vecer_okna.moc"
