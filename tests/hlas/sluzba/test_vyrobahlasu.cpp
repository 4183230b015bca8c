// espeak-ng for real: a phrase becomes a WAV of a few seconds that is not silence; the pieces
// of phrases are rendered once and kept, and a recorded clip replaces a fixed piece.
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <numbers>

#include "mluvciespeak.h"
#include "prostreditestu.h"
#include "syntezahlasu.h"
#include "tvurcefrazi.h"
#include "zvukhlasu.h"

using namespace vorlenta;

namespace {

// A recorded clip as a club would make it: 44.1 kHz stereo, 16 bits, a tone of `sekundy`.
bool zapisKlip(const QString& cesta, double sekundy) {
    constexpr int VZORKOVANI = 44100;
    const auto snimky = static_cast<quint32>(sekundy * VZORKOVANI);
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream data(&soubor);
    data.setByteOrder(QDataStream::LittleEndian);
    const quint32 bajty = snimky * 4;
    data.writeRawData("RIFF", 4);
    data << quint32(36 + bajty);
    data.writeRawData("WAVEfmt ", 8);
    data << quint32(16) << quint16(1) << quint16(2) << quint32(VZORKOVANI)
         << quint32(VZORKOVANI * 4) << quint16(4) << quint16(16);
    data.writeRawData("data", 4);
    data << bajty;
    for (quint32 i = 0; i < snimky; ++i) {
        const auto v =
            static_cast<qint16>(10000 * std::sin(i * 2 * std::numbers::pi * 440 / VZORKOVANI));
        data << v << v;
    }
    return data.status() == QDataStream::Ok;
}

}  // namespace

class TestVyrobaHlasu : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (SyntezaHlasu::program().isEmpty()) {
            QSKIP("espeak-ng není nainstalován (scripts/install-deps.sh ho instaluje)");
        }
    }

    void frazeJeZvuk() {
        QTemporaryDir slozka;
        SyntezaHlasu synteza;
        QSignalSpy hotovo(&synteza, &SyntezaHlasu::hotovo);
        const QString cesta = slozka.filePath(QStringLiteral("fraze.wav"));
        const Fraze fraze = frazeNejrychlejsiKolo("Kateřina Dvořáková", 3640);
        synteza.vyrob(QString::fromStdString(fraze.text()), cesta);
        QVERIFY(hotovo.wait(20000));
        QVERIFY2(hotovo.at(0).at(1).toBool(), qPrintable(hotovo.at(0).at(2).toString()));
        std::string chyba;
        const auto zvuk = nactiZvuk(cesta.toStdString(), &chyba);
        QVERIFY2(zvuk, chyba.c_str());
        qInfo("%s: %.2f s, RMS %.3f", fraze.text().c_str(), delkaSekund(*zvuk),
              efektivniHodnota(*zvuk));
        QVERIFY(delkaSekund(*zvuk) > 2.0 && delkaSekund(*zvuk) < 8.0);
        QVERIFY(efektivniHodnota(*zvuk) > 0.02);
        QVERIFY(!QFile::exists(cesta + QStringLiteral(".part")));
    }

    // Every piece is rendered once into the cache folder and read from there by the next run;
    // a clip in soubory/hlas/ of the working folder is taken instead of rendering its piece.
    void castiJednouAKlip() {
        QTemporaryDir mezipamet;
        QTemporaryDir pracovni;
        QVERIFY(QDir(pracovni.path()).mkpath(QStringLiteral("soubory/hlas")));
        QVERIFY(zapisKlip(pracovni.filePath(QStringLiteral("soubory/hlas/v-cili.wav")), 0.6));
        const QString predtim = QDir::currentPath();
        QDir::setCurrent(pracovni.path());
        const Fraze fraze = frazeVCili("Tomáš Černý", 3);
        {
            MluvciEspeak mluvci(mezipamet.path());
            mluvci.priprav(fraze.casti);
            QTRY_COMPARE_WITH_TIMEOUT(mluvci.kVyrobe(), std::size_t(0), 20000);
            for (const CastFraze& cast : fraze.casti) {
                const Vzorky* vzorky = mluvci.mezipamet().vzorky(cast);
                QVERIFY2(vzorky && delkaSekund(*vzorky) > 0.2 && efektivniHodnota(*vzorky) > 0.02,
                         cast.text.c_str());
            }
            const Vzorky* klip = mluvci.mezipamet().vzorky(fraze.casti[1]);
            QVERIFY(std::abs(delkaSekund(*klip) - 0.6) < 0.03);
        }
        // The name and the position were rendered; the clip's piece was not.
        QCOMPARE(QDir(mezipamet.path()).entryList({QStringLiteral("*.wav")}).size(), 2);
        MluvciEspeak dalsiBeh(mezipamet.path());
        dalsiBeh.priprav(fraze.casti);
        QCOMPARE(dalsiBeh.kVyrobe(), std::size_t(0));
        QDir::setCurrent(predtim);
    }
};

VORLENTA_TEST_MAIN(TestVyrobaHlasu)
#include "test_vyrobahlasu.moc"
