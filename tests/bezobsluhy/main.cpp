// The program as the long-race run drives it (scripts/vytrvalost.sh): the real main window on
// the real serial line and timers, but every question answered Yes, every box written to
// standard error, and "Start závodu ..." chosen as soon as the window is up. Never installed.
//
//   vorlenta-bezobsluhy [--rychle-cteni] [--drzet-okna SEKUND] [--zive ADRESA:PORT]
//                       [--mereni PRUJEZDY --sekund SEKUND]
//
// --rychle-cteni reads the line as the bytes arrive; --drzet-okna holds every box open for the
// given seconds before it is answered, as an operator who walks over to it. --mereni times
// every lap from its crossing in the simulator's crossings file to the race and to the board
// (scripts/zpozdeni.sh), prints the figures on standard output and ends after --sekund; with
// --zive (the live results for this run) a phone on their event stream is timed too.
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

#include "aplikace.h"
#include "automatickeodpovedi.h"
#include "hlavniokno.h"
#include "klientudalosti.h"
#include "mereni.h"
#include "pasoznameni.h"
#include "prikazy.h"

namespace {

struct Volby {
    bool rychleCteni = false;
    int drzetMs = 0;
    QString mereni;
    int sekund = 0;
    std::optional<QString> zive;
};

// The port of --zive ADRESA:PORT, for the phone of the measurement.
int portZive(const QString& zive) {
    return zive.mid(zive.lastIndexOf(QLatin1Char(':')) + 1).toInt();
}

std::optional<Volby> ctiVolby(const QStringList& argumenty) {
    Volby volby;
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        const QString& volba = argumenty[i];
        if (volba == QStringLiteral("--rychle-cteni")) {
            volby.rychleCteni = true;
            continue;
        }
        if (i + 1 >= argumenty.size()) {
            return std::nullopt;
        }
        const QString& hodnota = argumenty[++i];
        bool cislo = true;
        if (volba == QStringLiteral("--drzet-okna")) {
            volby.drzetMs = static_cast<int>(hodnota.toDouble(&cislo) * 1000);
        } else if (volba == QStringLiteral("--sekund")) {
            volby.sekund = hodnota.toInt(&cislo);
        } else if (volba == QStringLiteral("--mereni")) {
            volby.mereni = hodnota;
        } else if (volba == QStringLiteral("--zive")) {
            volby.zive = hodnota;
        } else {
            return std::nullopt;
        }
        if (!cislo || volby.drzetMs < 0 || volby.sekund < 0) {
            return std::nullopt;
        }
    }
    if (volby.mereni.isEmpty() != (volby.sekund == 0)) {
        return std::nullopt;
    }
    return volby;
}

// The strip's notices go to standard error as the boxes do, and its questions (the history's
// offer of logs it lacks) get the boxes' answer, Yes, once they are shown: before the first
// start or after a race has ended.
void obsluhujPas(vorlenta::PasOznameni& pas) {
    auto vypsano = std::make_shared<qsizetype>(0);
    const auto obsluz = [&pas, vypsano] {
        for (; *vypsano < pas.zaznam().size(); ++*vypsano) {
            std::fprintf(stderr, "%s: oznameni %s\n", vorlenta::AutomatickeOdpovedi::PREDPONA,
                         pas.zaznam()[*vypsano].toUtf8().constData());
        }
        QTimer::singleShot(0, &pas, [&pas] {
            for (QPushButton* ano : pas.findChildren<QPushButton*>(QStringLiteral("ano"))) {
                if (ano->isVisibleTo(&pas)) {
                    ano->click();
                }
            }
        });
    };
    QObject::connect(&pas, &vorlenta::PasOznameni::zmena, &pas, obsluz);
    obsluz();  // what came while the window was being built
}

}  // namespace

int main(int argc, char* argv[]) {
    CAplikace aplikace(argc, argv);
    // The remembered settings file and the race logs are found where the program keeps them.
    CAplikace::setApplicationName(QStringLiteral("vorlenta"));
    const auto volby = ctiVolby(CAplikace::arguments());
    if (!volby) {
        std::fprintf(stderr,
                     "Použití: vorlenta-bezobsluhy [--rychle-cteni] [--drzet-okna SEKUND] "
                     "[--zive ADRESA:PORT] [--mereni PRUJEZDY --sekund SEKUND]\n");
        return 2;
    }
    ZavislostiOkna zavislosti;
    zavislosti.volby.rychleCteni = volby->rychleCteni;
    zavislosti.volby.zive = volby->zive;
    zavislosti.dialogy = std::make_unique<vorlenta::AutomatickeOdpovedi>(true, volby->drzetMs);
    if (!aplikace.InitInstance(std::move(zavislosti))) {
        return 1;
    }
    std::unique_ptr<vorlenta::MereniZpozdeni> mereni;
    std::unique_ptr<vorlenta::KlientUdalosti> telefon;
    QTimer::singleShot(0, &aplikace, [&] {
        CHlavniOkno* okno = aplikace.hlavniOkno();
        if (okno == nullptr) {
            return;
        }
        obsluhujPas(*okno->findChild<vorlenta::PasOznameni*>());
        if (!volby->mereni.isEmpty()) {
            mereni = std::make_unique<vorlenta::MereniZpozdeni>(
                okno->rizeni().prenos(), *okno->findChild<vorlenta::Tabule*>(),
                [okno] { return okno->zavod().stav().TabuleNaCeleObrazovce; });
            if (volby->zive) {
                telefon = std::make_unique<vorlenta::KlientUdalosti>(portZive(*volby->zive));
            }
            QTimer::singleShot(volby->sekund * 1000, &aplikace, [&] {
                if (telefon) {
                    for (const auto& kolo : telefon->zastav()) {
                        mereni->oznacKolo(kolo.kanal, kolo.kolo, kolo.ms,
                                          vorlenta::MereniZpozdeni::TELEFON);
                    }
                }
                std::fputs(mereni->vysledek(volby->mereni).toUtf8().constData(), stdout);
                std::fflush(stdout);
                CAplikace::quit();
            });
        }
        okno->nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
    });
    CAplikace::exec();
    mereni.reset();
    return aplikace.ExitInstance();
}
