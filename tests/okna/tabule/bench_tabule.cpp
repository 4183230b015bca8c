// The board's paints on the offscreen raster, as the race view does them: the whole board, one
// racer's row after a lap, the name column at the logo tick, and a poll's way from its bytes to
// the repainted row. Eight racers with long names and logos.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "blokcteni.h"
#include "nastaveni.h"
#include "tabule.h"
#include "tichyhost.h"
#include "zavod.h"

namespace vorlenta {
namespace {

const char* const JMENA[] = {"Bohumil Přemyslovský-Vyšehradský",
                             "Jaroslava Nepomucká-Dlouhá",
                             "Ctibor Šťastný z Lipé",
                             "Květoslava Řeháčková",
                             "Vratislav Žďárský",
                             "Ludmila Čechová-Holá",
                             "Břetislav Kouřimský",
                             "Zdeňka Plzeňská-Nováková"};

// The engine's reports, kept for the next snapshot as the race controller keeps them.
struct HostSPrenosem : TichyHost {
    std::vector<Deni> zpravy;
    void deni(const Deni& d) override { zpravy.push_back(d); }
};

// A race of eight on the full scoreboard: the board paints from the feed's snapshots.
struct ZavodNaTabuli {
    QTemporaryDir slozka;
    Nastaveni nastaveni;
    HostSPrenosem host;
    Zavod zavod{host, nastaveni};
    std::unique_ptr<Tabule> tabule;
    long kolo = 0;

    explicit ZavodNaTabuli(QSize velikost) {
        nastaveni.nastavTovarni();
        nastaveni[POCET_KOL] = "1000000";
        for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
            nastaveni[indexJmena(r)] = JMENA[r];
            QImage logo(150, 100, QImage::Format_RGB888);
            logo.fill(QColor(30 * r, 120, 255 - 30 * r));
            const QString cesta = slozka.filePath(QStringLiteral("logo%1.bmp").arg(r));
            logo.save(cesta, "BMP");
            nastaveni[indexLoga(r)] = cesta.toStdString();
        }
        zavod.vyplnPocatecniRadky();
        std::vector<test::Prujezd> synchronizace;
        for (int kanal = 1; kanal <= POCET_KANALU; ++kanal) {
            synchronizace.push_back({kanal, 1000});
        }
        zavod.cteni(0, test::blokCteni(synchronizace, zavod.stav().ZaznamKanalu));
        zavod.start(0);
        zavod.tabule(0);
        std::vector<test::Prujezd> startovni;
        for (int kanal = 1; kanal <= POCET_ZAVODNIKU; ++kanal) {
            startovni.push_back({kanal, 1500});
        }
        zavod.cteni(0, test::blokCteni(startovni, zavod.stav().ZaznamKanalu));
        tabule = std::make_unique<Tabule>(nastaveni, [](int) {});
        predejRadky();
        tabule->resize(velikost);
        tabule->zobraz(true);
        QApplication::processEvents();
        for (int i = 0; i < 8; ++i) {
            jedKolo();
        }
        tabule->tikLoga();
        QApplication::processEvents();
    }

    // A lap of every racer, each with its own time, so texts change as in a race.
    void jedKolo() {
        std::vector<test::Prujezd> prujezdy;
        ++kolo;
        for (int kanal = 1; kanal <= POCET_ZAVODNIKU; ++kanal) {
            prujezdy.push_back({kanal, 1500 + 4000 * kolo + 37 * kanal + (kolo * kanal) % 211});
        }
        zavod.cteni(0, test::blokCteni(prujezdy, zavod.stav().ZaznamKanalu));
        predejRadky();
        tabule->tikRadku();
        QApplication::processEvents();
    }

    // What the race controller does after an input: the snapshot with the reports goes out.
    void predejRadky() {
        tabule->snimek(std::make_shared<const SnimekZavodu>(
            sestavSnimek(zavod, nastaveni, {}, std::exchange(host.zpravy, {}))));
    }

    // One racer's lap in one poll block.
    std::string blokKola(int kanal) {
        ++kolo;
        return test::blokCteni({{kanal, 1500 + 4000 * kolo + (kolo * 13) % 307}},
                               zavod.stav().ZaznamKanalu);
    }
};

void celaTabule(benchmark::State& stav, QSize velikost) {
    ZavodNaTabuli z(velikost);
    for (auto _ : stav) {
        z.tabule->repaint();
    }
}

void BM_CelaTabule1920(benchmark::State& stav) {
    celaTabule(stav, {1920, 1080});
}
BENCHMARK(BM_CelaTabule1920)->Unit(benchmark::kMillisecond);

void BM_CelaTabule3840(benchmark::State& stav) {
    celaTabule(stav, {3840, 2160});
}
BENCHMARK(BM_CelaTabule3840)->Unit(benchmark::kMillisecond);

// The repaint of a row whose lap just changed its texts (new sizes to fit each time).
void BM_RadekPoKole(benchmark::State& stav) {
    ZavodNaTabuli z({1920, 1080});
    int kanal = 1;
    for (auto _ : stav) {
        stav.PauseTiming();
        z.zavod.cteni(0, z.blokKola(kanal));
        const int radek = kanal - 1;
        kanal = kanal % POCET_ZAVODNIKU + 1;
        stav.ResumeTiming();
        z.tabule->repaint(z.tabule->oblastRadku(radek));
    }
}
BENCHMARK(BM_RadekPoKole)->Unit(benchmark::kMillisecond);

// The logo tick: the name column, alternately names and logos.
void BM_SloupecJmen(benchmark::State& stav) {
    ZavodNaTabuli z({1920, 1080});
    for (auto _ : stav) {
        z.tabule->tikLoga();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SloupecJmen)->Unit(benchmark::kMillisecond);

// From a poll's bytes to the row on screen: the engine decodes the block and processes the
// lap, the row goes to the board, the row tick repaints it. The program adds to this at most
// the row timer's 10 ms period.
void BM_OdCteniPoRadek(benchmark::State& stav) {
    ZavodNaTabuli z({1920, 1080});
    int kanal = 1;
    for (auto _ : stav) {
        stav.PauseTiming();
        const std::string blok = z.blokKola(kanal);
        kanal = kanal % POCET_ZAVODNIKU + 1;
        stav.ResumeTiming();
        z.zavod.cteni(0, blok);
        z.predejRadky();
        z.tabule->tikRadku();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OdCteniPoRadek)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlenta

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplikace(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
