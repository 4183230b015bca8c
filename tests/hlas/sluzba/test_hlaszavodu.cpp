// The voice in a race: what arrives on the race feed, what is said and in what order. One thing
// at a time, the finish and the race's state before records and records before laps, a lap call
// dropped once the racer has crossed again, nothing during the start lights and nothing while a
// race sound plays.
#include <QtTest>
#include <algorithm>
#include <functional>

#include "hlaszavodu.h"
#include "mluvci.h"
#include "prenoszavodu.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "rizenivtestu.h"

using namespace vorlenta;

namespace {

// Says nothing aloud: keeps what it was given and ends a phrase when the test says so.
class ZapisovyMluvci : public Mluvci {
  public:
    // Only the text is kept, and dorekl is not emitted here, so the voice counts as speaking until
    // the test calls dorekni().
    void rekni(const Fraze& fraze) override { receno.append(QString::fromStdString(fraze.text())); }
    void zastav() override { ++zastaveno; }
    void priprav(const std::vector<CastFraze>& casti) override {
        pripraveno += static_cast<int>(casti.size());
    }
    // Stands for the end of a spoken phrase. The signal frees the voice for the next one, so a
    // test decides exactly what arrives while a phrase is still being said.
    void dorekni() { emit dorekl(); }

    QStringList receno;
    int zastaveno = 0;
    // Counts pieces rather than calls: two calls with three pieces each give 6.
    int pripraveno = 0;
};

// A race of four laps as the feed gives it out: one snapshot per input, with its reports.
struct ZavodVTestu {
    // prenos, mluvci and zvukHraje must stay declared before hlas, which is built from references
    // to the first two and a lambda reading the third. The lambda captures this, so a copy of the
    // struct would still read the original's flag.
    PrenosZavodu prenos;
    ZapisovyMluvci mluvci;
    bool zvukHraje = false;
    HlasZavodu hlas{prenos, mluvci, [this] { return zvukHraje; }};
    // Kept from one input to the next; the helpers change it and vydej() sends it out whole.
    SnimekZavodu s;
    std::array<int, POCET_ZAVODNIKU> prujezd{};  // when each racer last crossed
    // One rising counter serves both crossings and report times, so a crossing is numbered below
    // the reports it causes.
    int vstupy = 0;

    ZavodVTestu() {
        // With no pause after a sound, a phrase held back by it can come within the same step,
        // which merely processes pending events.
        hlas.nastavPauzuPoZvuku(0);
        MoznostiHlasu moznosti;
        moznosti.zapnuto = true;
        // Lap calls are chosen for row 1 alone; laps of rows 0 and 2 still count towards the lead,
        // the record and the finish.
        moznosti.kolaZavodniku[1] = true;
        hlas.nastav(moznosti);
        s.pocetKol = 4;
        s.zavodnici[0].jmeno = "Jiří Novák";
        s.zavodnici[1].jmeno = "Kateřina Dvořáková";
        s.zavodnici[2].jmeno = "Tomáš Černý";
    }

    void vydej(std::vector<Deni> deni = {}) {
        // The old reports are replaced even when there are no new ones, so a report goes out with
        // one input and is not repeated by the next.
        s.deni = std::move(deni);
        for (Deni& d : s.deni) {
            // Reports of one input get rising times in list order: with vstupy at 7, a lap and its
            // finish get 8 and 9.
            d.t = ++vstupy;
        }
        prenos.vydej(s);
    }
    // Positions by laps, then by who crossed first; a disqualified racer has none.
    void seradit() {
        std::vector<int> rady;
        for (int r = 0; r < 3; ++r) {
            if (!s.zavodnici[r].diskvalifikovan) {
                rady.push_back(r);
            }
            // Everyone is cleared to 0 first, and the racers still in the race are numbered from 1
            // below, so a disqualified racer ends with 0.
            s.zavodnici[r].poradi = 0;
        }
        // More laps go first; with equal laps the lower crossing number wins. Racers with neither
        // laps nor crossings compare equal, and the stable sort leaves them in row order.
        std::stable_sort(rady.begin(), rady.end(), [&](int a, int b) {
            return s.zavodnici[a].kola != s.zavodnici[b].kola
                       ? s.zavodnici[a].kola > s.zavodnici[b].kola
                       : prujezd[a] < prujezd[b];
        });
        for (std::size_t i = 0; i < rady.size(); ++i) {
            s.zavodnici[rady[i]].poradi = static_cast<int>(i) + 1;
        }
    }
    void odpocet() {
        // The new number marks a new race. Laps, positions and flags are cleared with it, while
        // names, roster identity and the lap limit stay.
        ++s.cisloZavodu;
        s.faze = FazeZavodu::odpocet;
        s.typ = TypZavodu::naKola;
        for (auto& z : s.zavodnici) {
            z.kola = z.poradi = 0;
            z.diskvalifikovan = z.vCili = false;
        }
        vydej();
    }
    void start() {
        s.faze = FazeZavodu::bezi;
        vydej({{.druh = DruhDeni::start}});
    }
    void kolo(int r, int ms, bool nejlepsiZavodu = false) {
        // A reference into the snapshot, so z.poradi below is the position seradit() has just set.
        // The lap and the crossing must be recorded before sorting, and sorting must come before
        // the report is built.
        ZavodnikSnimku& z = s.zavodnici[r];
        ++z.kola;
        prujezd[r] = ++vstupy;
        seradit();
        std::vector<Deni> deni = {{.druh = DruhDeni::kolo,
                                   .radek = r,
                                   .kolo = z.kola,
                                   .casKola = ms,
                                   .poradi = z.poradi,
                                   .nejlepsiZavodu = nejlepsiZavodu}};
        // Equality gives the finish once, on the lap that reaches the limit. It travels in the
        // same input as that lap, after it, so the voice has to put the finish first by itself.
        if (z.kola == s.pocetKol) {
            z.vCili = true;
            deni.push_back({.druh = DruhDeni::cil, .radek = r, .kolo = z.kola});
        }
        vydej(std::move(deni));
    }
    void racer(DruhDeni druh, int r) {
        // Disqualification sets the flag and any other kind clears it, which is how navrat brings
        // a racer back. Sorting follows because the others' positions depend on who is still in.
        s.zavodnici[r].diskvalifikovan = druh == DruhDeni::diskvalifikace;
        seradit();
        vydej({{.druh = druh, .radek = r}});
    }
    void zavod(DruhDeni druh) { vydej({{.druh = druh}}); }
    // Only a report is sent; laps and positions in the snapshot are left as they are.
    void penalizace(DruhDeni druh, int r, DruhPenalizace druhPenalizace, std::int32_t pocet) {
        vydej({{.druh = druh, .radek = r, .pocet = pocet, .druhPenalizace = druhPenalizace}});
    }
    void zvuk(bool hraje) {
        // The flag changes before the voice is told, so it already finds silence when zvukDohral()
        // makes it look. The beginning of a sound is not announced: the voice learns of it by
        // asking the lambda.
        zvukHraje = hraje;
        if (!hraje) {
            hlas.zvukDohral();
        }
    }
    void zbyva(std::int64_t ms) {
        // Overrides the type set by odpocet(), so a race against the clock begins with the first
        // call of this method. The input carries no reports; the remaining time alone has to
        // trigger the call.
        s.typ = TypZavodu::naCas;
        s.zbyvaMs = ms;
        vydej();
    }
};

struct Krok {
    const char* co;
    std::function<void(ZavodVTestu&)> udalost;
    // An empty list is a check too: the step must say nothing.
    QStringList receno;  // what this step makes the voice say, in order
};

}  // namespace

class TestHlasZavodu : public QObject {
    Q_OBJECT
  private slots:
    // A racer of the club's roster is said as the roster's pronunciation gives, and placed in
    // the roster's gender whatever the name suggests.
    void vyslovnostARodZeSoupisky() {
        ZavodVTestu z;
        // With a single lap, each racer's first crossing is also the finish, so the three come in
        // as first, second and third.
        z.s.pocetKol = 1;
        // Pronunciation and gender are set separately: row 1 gets both, row 2 only a gender and is
        // therefore still said by its own name.
        z.s.zavodnici[1].identita = {.vyslovnost = "Sáša Malá", .rod = RodZavodnika::muzsky};
        z.s.zavodnici[2].identita = {.rod = RodZavodnika::zensky};
        z.odpocet();
        z.start();
        z.kolo(0, 4500, true);
        z.kolo(1, 4600);
        z.kolo(2, 4700);
        // Ends more phrases than there are finishes, because the record and other calls also wait
        // their turn. The checks below look for phrases anywhere in the list.
        for (int i = 0; i < 8; ++i) {
            z.mluvci.dorekni();
        }
        // The masculine "druhý" comes from the roster; the name in the snapshot would suggest
        // "druhá".
        QVERIFY2(z.mluvci.receno.contains(QStringLiteral("Sáša Malá v cíli, druhý.")),
                 qPrintable(z.mluvci.receno.join(QLatin1Char('|'))));
        QVERIFY(z.mluvci.receno.contains(QStringLiteral("Tomáš Černý v cíli, třetí.")));
        QVERIFY(!z.mluvci.receno.join(QLatin1Char('|')).contains(QStringLiteral("Kateřina")));
    }

    void coSeRikaAVJakemPoradi() {
        using Z = ZavodVTestu;
        // All steps run on one race, in order, and each relies on the laps, waiting calls and
        // unfinished phrase left by those before it. Adding or moving a step changes what the
        // later ones say.
        const std::vector<Krok> kroky = {
            {"start lights with their sounds",
             [](Z& z) {
                 z.odpocet();
                 z.zvuk(true);
             },
             {}},
            {"the start, its sound playing", [](Z& z) { z.start(); }, {}},
            {"Novák's first lap while the start sound plays",
             [](Z& z) { z.kolo(0, 4500, true); },
             {}},
            {"the start sound ends", [](Z& z) { z.zvuk(false); }, {"Vede Jiří Novák."}},
            {"Dvořáková's first lap, faster, while the voice speaks",
             [](Z& z) { z.kolo(1, 4300, true); },
             {}},
            {"the leader's laps to go come before the record",
             [](Z& z) { z.mluvci.dorekni(); },
             {"Zbývají tři kola."}},
            {"then the record, which tells her lap's time",
             [](Z& z) { z.mluvci.dorekni(); },
             {"Nejrychlejší kolo: Kateřina Dvořáková, čtyři celé tři."}},
            {"two more laps of hers before the voice is free",
             [](Z& z) {
                 // Laps two and three of four arrive while the record is being said. They give her
                 // the lead, replace the waiting laps to go with the last lap, and leave only the
                 // 4450 lap to be called.
                 z.kolo(1, 4400);
                 z.kolo(1, 4450);
             },
             {}},
            {"the new leader first",
             [](Z& z) { z.mluvci.dorekni(); },
             {"Vede Kateřina Dvořáková."}},
            {"then only the newest laps to go",
             [](Z& z) { z.mluvci.dorekni(); },
             {"Poslední kolo!"}},
            {"Novák's lap sound plays as the phrase ends",
             [](Z& z) {
                 // The sound must begin before the phrase ends; otherwise the end of the phrase
                 // would let her waiting lap out at once.
                 z.zvuk(true);
                 z.kolo(0, 4600);
                 z.mluvci.dorekni();
             },
             {}},
            {"the sound ends: her third lap, the second one dropped",
             [](Z& z) { z.zvuk(false); },
             {"Kateřina Dvořáková, čtyři celé čtyřicet pět."}},
            {"a track call",
             [](Z& z) {
                 z.mluvci.dorekni();
                 z.zavod(DruhDeni::preruseni);
             },
             {"Závod přerušen!"}},
            {"the race goes on",
             [](Z& z) {
                 z.mluvci.dorekni();
                 z.zavod(DruhDeni::pokracovani);
             },
             {"Závod pokračuje."}},
            {"the race director's penalties and warning, and one taken back",
             [](Z& z) {
                 // Each report is preceded by the end of the previous phrase, so the voice is free
                 // and all four are said within this step.
                 z.mluvci.dorekni();
                 z.penalizace(DruhDeni::penalizace, 2, DruhPenalizace::cas, 5);
                 z.mluvci.dorekni();
                 z.penalizace(DruhDeni::penalizace, 0, DruhPenalizace::kola, 1);
                 z.mluvci.dorekni();
                 z.penalizace(DruhDeni::penalizace, 1, DruhPenalizace::varovani, 0);
                 z.mluvci.dorekni();
                 z.penalizace(DruhDeni::zruseniPenalizace, 2, DruhPenalizace::cas, 5);
             },
             {"Penalizace pět sekund: Tomáš Černý.", "Penalizace jedno kolo: Jiří Novák.",
              "Varování: Kateřina Dvořáková.", "Penalizace zrušena: Tomáš Černý."}},
            {"her finish and Černý out while the voice speaks",
             [](Z& z) {
                 // Her fourth lap, hence lap and finish in one input. The voice is still busy with
                 // the withdrawn penalty, so finish, disqualification and lap all wait and come
                 // out in that order.
                 z.kolo(1, 4350);
                 z.racer(DruhDeni::diskvalifikace, 2);
             },
             {}},
            {"the finish first",
             [](Z& z) { z.mluvci.dorekni(); },
             {"Kateřina Dvořáková v cíli, první."}},
            {"then the disqualification",
             [](Z& z) { z.mluvci.dorekni(); },
             {"Diskvalifikace: Tomáš Černý."}},
            {"then her last lap",
             [](Z& z) { z.mluvci.dorekni(); },
             {"Kateřina Dvořáková, čtyři celé třicet pět."}},
            {"Černý back, Novák's finish",
             [](Z& z) {
                 z.mluvci.dorekni();
                 z.racer(DruhDeni::navrat, 2);
                 // Novák's third and fourth laps; the second of them reaches the limit and brings
                 // his finish.
                 z.kolo(0, 4700);
                 z.kolo(0, 4700);
                 z.mluvci.dorekni();
             },
             {"Návrat do závodu: Tomáš Černý.", "Jiří Novák v cíli, druhý."}},
            {"Černý's laps are no calls: his were not chosen",
             [](Z& z) {
                 z.mluvci.dorekni();
                 for (int kolo = 1; kolo < 4; ++kolo) {
                     z.kolo(2, 4800);
                 }
             },
             {}},
            {"Černý's finish, then a track call waits while it is said",
             [](Z& z) {
                 z.kolo(2, 4900);
                 z.zavod(DruhDeni::preruseni);
             },
             {"Tomáš Černý v cíli, třetí."}},
            {"the next race forgets what waits and stops the voice",
             [](Z& z) {
                 // Černý's finish is still being said and the interruption waits. The countdown
                 // drops both, so the dorekni() after it has nothing left to release.
                 z.odpocet();
                 z.mluvci.dorekni();
             },
             {}},
            {"a race against the clock: past two minutes to go",
             [](Z& z) {
                 z.start();
                 // Still above two minutes, so silent; the call comes when the next input, 119
                 // 900, has passed 120 000.
                 z.zbyva(121'000);
                 z.zbyva(119'900);
             },
             {"Zbývají dvě minuty."}},
            {"past one minute and half a minute",
             [](Z& z) {
                 z.mluvci.dorekni();
                 z.zbyva(61'000);
                 z.zbyva(59'000);
                 z.mluvci.dorekni();
                 z.zbyva(31'000);
                 z.zbyva(29'000);
             },
             {"Zbývá jedna minuta.", "Zbývá třicet sekund."}},
            {"the time is up",
             [](Z& z) {
                 z.mluvci.dorekni();
                 z.zbyva(0);
                 // A repeated zero must not say the end of time again.
                 z.zbyva(0);
             },
             {"Čas vypršel."}},
            {"a qualifying: three finish in one input, in channel order, each said with the "
             "position the table gives",
             [](Z& z) {
                 z.mluvci.dorekni();
                 z.odpocet();
                 z.start();
                 // Set after odpocet(), which would put the lap race type back.
                 z.s.typ = TypZavodu::kvalifikace;
                 // Positions are given by hand instead of by seradit(). Rows 0, 1, 2 are third,
                 // first and second, so the reports go out in row order but must be said as rows
                 // 1, 2, 0.
                 const int poradi[] = {3, 1, 2};
                 std::vector<Deni> cile;
                 for (int r = 0; r < 3; ++r) {
                     z.s.zavodnici[r].poradi = poradi[r];
                     z.s.zavodnici[r].vCili = true;
                     cile.push_back({.druh = DruhDeni::cil, .radek = r});
                 }
                 z.vydej(std::move(cile));
             },
             {"Kateřina Dvořáková v cíli, první."}},
            {"in the order of the table",
             [](Z& z) {
                 z.mluvci.dorekni();
                 z.mluvci.dorekni();
             },
             {"Tomáš Černý v cíli, druhý.", "Jiří Novák v cíli, třetí."}},
        };

        ZavodVTestu zavod;
        for (const Krok& krok : kroky) {
            // Only what was added after this point belongs to the step.
            const qsizetype predtim = zavod.mluvci.receno.size();
            krok.udalost(zavod);
            // Lets calls waiting in the event loop run before the step is judged.
            QCoreApplication::processEvents();
            QCOMPARE(zavod.mluvci.receno.mid(predtim), krok.receno);
        }
        // The dropped call is Dvořáková's second lap, overtaken by her third. Her first does not
        // count, as the record had told its time.
        QCOMPARE(zavod.hlas.fronta().zahozenaKola(), 1);
        // There are three countdowns, but only the second one comes while a phrase is being said.
        QCOMPARE(zavod.mluvci.zastaveno, 1);   // the next race's start
        QVERIFY(zavod.mluvci.pripraveno > 0);  // names and fixed pieces made ready
    }

    // The feed of a real race (the controller, its engine and log): a finish is said with the
    // racer's position in the table when it is said. Adam's finish is said, first. Cyril passes
    // Bára on the last lap and is second; while the voice still speaks, a lap added to Bára (the
    // lap she missed lies before her last crossing) puts her in the finish ahead of both: Cyril
    // is third when his finish is said.
    void poradiVCiliJakoVTabulce() {
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        test::RizeniVTestu p(terminal.slave());
        p.nastaveni[indexJmena(0)] = "Adam";
        p.nastaveni[indexJmena(1)] = "Bára";
        p.nastaveni[indexJmena(2)] = "Cyril";
        p.nastaveni[POCET_KOL] = "2";
        ZapisovyMluvci mluvci;
        HlasZavodu hlas(p.rizeni.prenos(), mluvci, [] { return false; });
        hlas.nastavPauzuPoZvuku(0);
        MoznostiHlasu moznosti;
        moznosti.zapnuto = true;
        hlas.nastav(moznosti);
        QVERIFY(p.rizeni.zahaj());
        QVERIFY(p.projed(terminal, 1000, 1000, 1) && p.projed(terminal, 1000, 1000, 2) &&
                p.projed(terminal, 1000, 1000, 3));
        p.rizeni.start();
        // The first crossing after the start opens lap one, so two laps take three crossings: Adam
        // has 2000, 6000 and 10000 and finishes, while Bára and Cyril still have one lap to go.
        for (const auto& [kanal, cas] : {std::pair{1, 2000},
                                         {2, 2000},
                                         {3, 2000},
                                         {1, 6000},
                                         {2, 6500},
                                         {3, 7000},
                                         {1, 10000}}) {
            QVERIFY(p.projed(terminal, cas, cas, kanal));
        }
        // Stops as soon as Adam's finish has been given to the voice and leaves that phrase
        // unfinished, so Cyril's finish has to wait. The limit of five turns a missing phrase into
        // a failed check instead of an endless loop.
        for (int i = 0; i < 5 && !mluvci.receno.contains(QStringLiteral("Adam v cíli, první."));
             ++i) {
            mluvci.dorekni();
        }
        QCOMPARE(mluvci.receno.last(), QStringLiteral("Adam v cíli, první."));
        QVERIFY(p.projed(terminal, 10400, 10400, 3));
        QCOMPARE(p.rizeni.snimek()->zavodnici[2].poradi, 2);
        // Channels count from 1 and rows from 0: channel 2 is Bára, zavodnici[1]. With the added
        // lap she has two, and her last crossing at 6500 is earlier than Adam's 10000 and Cyril's
        // 10400.
        p.rizeni.opravaKola(2, 1);
        const SnimekZavodu& s = *p.rizeni.snimek();
        QCOMPARE(s.zavodnici[1].poradi, 1);
        QCOMPARE(s.zavodnici[0].poradi, 2);
        QCOMPARE(s.zavodnici[2].poradi, 3);
        for (int i = 0; i < 10; ++i) {
            mluvci.dorekni();
        }
        // Finishes from separate inputs keep the order in which they arrived, Cyril before Bára,
        // and only the position is taken when the phrase is said. Adam's phrase is not repeated
        // although he is now second.
        QCOMPARE(mluvci.receno.filter(QStringLiteral("v cíli")),
                 (QStringList{QStringLiteral("Adam v cíli, první."),
                              QStringLiteral("Cyril v cíli, třetí."),
                              QStringLiteral("Bára v cíli, první.")}));
    }
};

VORLENTA_TEST_MAIN(TestHlasZavodu)
#include "test_hlaszavodu.moc"
