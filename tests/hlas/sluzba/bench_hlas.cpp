// How soon a lap is heard: from the poll that brings the lap to the race to the first samples of
// its phrase leaving the voice's player, with every piece already rendered. A real race
// controller on a pseudo-terminal, the real voice (espeak-ng's pieces, the player on the default
// audio output). Prints figures; no limits are checked. Without an audio output it starts a
// private PulseAudio sound server with a null sink, where the pulseaudio program is there.
//
// Three figures: the voice's own way with no race sound playing; the same with the race's lap
// sound (soubory/nextRounds.wav), which the voice waits for; and espeak-ng's time for one
// piece, which a phrase with a piece never rendered before adds.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "hlaszavodu.h"
#include "mluvciespeak.h"
#include "percentily.h"
#include "rizenivtestu.h"
#include "tvurcefrazi.h"

using namespace vorlenta;

namespace {

struct Souhrn {
    double median = 0;
    double p90 = 0;
    double nejvic = 0;
};

Souhrn souhrn(const std::vector<double>& hodnoty) {
    return {test::percentil(hodnoty, 0.5), test::percentil(hodnoty, 0.9),
            test::percentil(hodnoty, 1)};
}

// A sound server of our own when the machine has no audio output (a build machine).
class SoukromyZvukovyServer {
  public:
    bool spust(const QString& slozka) {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty()) {
            return false;
        }
        const QString zasuvka = slozka + QStringLiteral("/native");
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(zasuvka));
        proces_.setStandardOutputFile(QProcess::nullDevice());
        proces_.setStandardErrorFile(QProcess::nullDevice());
        proces_.start(program,
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                       QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
                       QStringLiteral("--load=module-null-sink sink_name=bench"),
                       QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 "
                                      "socket=") +
                           zasuvka});
        for (int i = 0; i < 100 && !QFile::exists(zasuvka); ++i) {
            QThread::msleep(50);
        }
        return QFile::exists(zasuvka);
    }
    ~SoukromyZvukovyServer() {
        if (proces_.state() != QProcess::NotRunning) {
            proces_.terminate();
            proces_.waitForFinished(3000);
        }
    }

  private:
    QProcess proces_;
};

struct Casy {
    double snimek = -1;
    double rika = -1;
    double prvniVzorek = -1;
};

struct Mereni {
    Pseudoterminal terminal;
    test::RizeniVTestu zavod;
    MluvciEspeak mluvci;
    HlasZavodu hlas;
    long casJednotky = 5000;
    std::int64_t t = 1000;

    explicit Mereni(const QString& mezipamet)
        : zavod(terminal.slave()),
          mluvci(mezipamet),
          hlas(zavod.rizeni.prenos(), mluvci, [this] { return zavod.zvuky.hraje(); }) {
        QObject::connect(&zavod.zvuky, &PrehravacZvuku::dohral, &hlas, &HlasZavodu::zvukDohral);
        zavod.nastaveni[POCET_KOL] = "100000";
        zavod.nastaveni[indexJmena(0)] = "Jiří Novák";
        MoznostiHlasu moznosti;
        moznosti.zapnuto = true;
        moznosti.vedeni = moznosti.zbyva = moznosti.nejrychlejsiKolo = false;
        moznosti.kolaZavodniku[0] = true;
        hlas.nastav(moznosti);
    }

    bool zahaj() {
        if (!zavod.rizeni.zahaj() || !zavod.projed(terminal, t, casJednotky)) {
            return false;
        }
        zavod.rizeni.start();
        zavod.rizeni.tabule();
        casJednotky += 4000;
        return zavod.projed(terminal, t += 4000, casJednotky);  // the start crossing
    }

    // One lap: ms from the poll that brings it to the snapshot with the lap, to the phrase handed
    // to the speaker, and to its first samples; none when no phrase came.
    std::optional<Casy> kolo(int casKola) {
        casJednotky += casKola;
        t += casKola;
        zavod.hodiny.nastav(t);
        const std::string blok = test::blokCteni({{.kanal = 1, .cas = casJednotky}},
                                                 zavod.rizeni.zavod().stav().ZaznamKanalu);
        QSignalSpy prvni(&mluvci.prehravac(), &PrehravacHlasu::prvniVzorek);
        QSignalSpy dorekl(&mluvci, &Mluvci::dorekl);
        terminal.posli(QByteArray::fromStdString(blok));
        QElapsedTimer hodiny;
        Casy casy;
        auto ted = [&] { return static_cast<double>(hodiny.nsecsElapsed()) / 1e6; };
        // The lap's report goes out just before its snapshot, which the voice follows.
        const auto snimek =
            QObject::connect(&zavod.rizeni.prenos(), &PrenosZavodu::deni, [&](const Deni& d) {
                if (casy.snimek < 0 && d.druh == DruhDeni::kolo) {
                    casy.snimek = ted();
                }
            });
        const auto rika = QObject::connect(&hlas, &HlasZavodu::rika, [&] { casy.rika = ted(); });
        hodiny.start();
        zavod.casovace.tikni(CASOVAC_CTENI);
        const bool slyset = prvni.wait(10000);
        casy.prvniVzorek = ted();
        QObject::disconnect(snimek);
        QObject::disconnect(rika);
        if (!slyset) {
            return std::nullopt;
        }
        dorekl.wait(10000);
        QTest::qWait(300);  // the race's own sound and the pause after it are over
        return casy;
    }
};

void vypis(const char* co, const std::vector<double>& hodnoty) {
    const Souhrn s = souhrn(hodnoty);
    std::printf("%-50s n=%-3zu median %6.1f ms  p90 %6.1f ms  max %6.1f ms\n", co, hodnoty.size(),
                s.median, s.p90, s.nejvic);
}

void merKola(Mereni& mereni, int pocet, const char* nazev) {
    std::vector<double> celkem;
    std::vector<double> snimek;
    std::vector<double> cekani;
    std::vector<double> prehrani;
    for (int i = 0; i < pocet; ++i) {
        if (const std::optional<Casy> casy = mereni.kolo(4000 + 37 * i)) {
            celkem.push_back(casy->prvniVzorek);
            snimek.push_back(casy->snimek);
            cekani.push_back(casy->rika - casy->snimek);
            prehrani.push_back(casy->prvniVzorek - casy->rika);
        }
    }
    std::printf("%s\n", nazev);
    vypis("  kolo (čtení linky) -> první vzorek fráze", celkem);
    vypis("    z toho čtení a závod -> hlášení kola", snimek);
    vypis("    čekání (zvuk závodu a pauza po něm)", cekani);
    vypis("    složení fráze -> první vzorek z přehrávače", prehrani);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir docasna;
    SoukromyZvukovyServer server;
    // A desktop's sound server, or one of our own before Qt looks for one.
    const bool serverBezi =
        qEnvironmentVariableIsSet("PULSE_SERVER") ||
        QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native"));
    if (!serverBezi && !server.spust(docasna.path())) {
        std::printf("Není zvukový server ani program pulseaudio: nic k měření.\n");
        return 0;
    }
    QApplication aplikace(argc, argv);
    if (QMediaDevices::audioOutputs().isEmpty()) {
        std::printf("Není zvukový výstup: nic k měření.\n");
        return 0;
    }
    if (!MluvciEspeak::dostupny()) {
        std::printf("espeak-ng není nainstalován: nic k měření.\n");
        return 0;
    }
    std::printf("Zvukový výstup: %s\n",
                qPrintable(QMediaDevices::defaultAudioOutput().description()));

    // espeak-ng's time for one piece, in a folder of its own so that every piece is new.
    {
        MluvciEspeak cerstvy(docasna.filePath(QStringLiteral("cerstve")));
        std::vector<double> casy;
        const std::vector<CastFraze> casti = pevneCasti();
        for (std::size_t i = 0; i < casti.size(); i += casti.size() / 12) {
            QElapsedTimer hodiny;
            hodiny.start();
            cerstvy.priprav({casti[i]});
            while (cerstvy.kVyrobe() > 0) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
            casy.push_back(static_cast<double>(hodiny.nsecsElapsed()) / 1e6);
        }
        vypis("espeak-ng: jeden kus fráze (proces, zápis, čtení)", casy);
    }

    // The kept pieces live beside the benchmark: the first run renders them all, once.
    const QString mezipamet = QCoreApplication::applicationDirPath() + QStringLiteral("/hlas");
    Mereni mereni(mezipamet);
    QElapsedTimer priprava;
    priprava.start();
    while (mereni.mluvci.kVyrobe() > 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    std::printf("Příprava %zu pevných kusů a jména: %.1f s (%s)\n", pevneCasti().size(),
                static_cast<double>(priprava.elapsed()) / 1000, qPrintable(mezipamet));
    if (!mereni.zahaj()) {
        std::printf("Závod nezačal.\n");
        return 1;
    }
    // No race sound is found in an empty folder: the voice's own way.
    QDir::setCurrent(docasna.path());
    merKola(mereni, 30, "Bez zvuku závodu:");
    // The race's own lap sound from soubory/ of the sources: the voice waits for its end.
    QDir::setCurrent(QStringLiteral(VORLENTA_ZDROJE "/resources"));
    merKola(mereni, 15, "Se zvukem kola (soubory/nextRounds.wav, 0,39 s), na který hlas čeká:");
    return 0;
}
