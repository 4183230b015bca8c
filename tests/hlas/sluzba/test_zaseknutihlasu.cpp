// The voice that falls silent: a stand-in for espeak-ng, first on the PATH, hangs on its first
// piece. The piece is given up after the time limit, its phrase is not said, one notice says so,
// and the next phrase is rendered and said; a second hang tells nothing new.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "oznameniboxem.h"
#include "prehravaczvuku.h"
#include "prenoszavodu.h"
#include "prostreditestu.h"
#include "skriptovanedialogy.h"
#include "sluzbahlasu.h"
#include "tvurcefrazi.h"

using namespace vorlenta;

namespace {

// Hangs on the first piece and on every piece once the file "znovu" is there; else writes a
// short WAV of silence where -w says, as espeak-ng writes its pieces.
const char* const FALESNY_ESPEAK = R"(#!/bin/sh
slozka=$(dirname "$0")
if [ ! -e "$slozka/poprve" ] || [ -e "$slozka/znovu" ]; then
  : > "$slozka/poprve"
  exec sleep 60
fi
while [ $# -gt 0 ]; do
  [ "$1" = "-w" ] && soubor=$2
  shift
done
cat > /dev/null
{
  printf 'RIFF\136\021\000\000WAVEfmt \020\000\000\000\001\000\001\000\042\126\000\000'
  printf '\104\254\000\000\002\000\020\000data\072\021\000\000'
  head -c 4410 /dev/zero
} > "$soubor"
)";

}  // namespace

class TestZaseknutiHlasu : public QObject {
    Q_OBJECT

    QTemporaryDir program_;
    QByteArray cesta_;

  private slots:
    void initTestCase() {
        QFile skript(program_.filePath(QStringLiteral("espeak-ng")));
        QVERIFY(skript.open(QIODevice::WriteOnly));
        skript.write(FALESNY_ESPEAK);
        skript.close();
        QVERIFY(skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        cesta_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(program_.path()) + ':' + cesta_);
        QCOMPARE(SyntezaHlasu::program(), skript.fileName());
    }
    void cleanupTestCase() { qputenv("PATH", cesta_); }

    void zaseknutaVyrobaJednouAHlasPokracuje() {
        QTemporaryDir mezipamet;
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        PrenosZavodu prenos;
        PrehravacZvuku zvuky{[] {}};
        SluzbaHlasu sluzba(prenos, zvuky, oznameni, true, mezipamet.path());
        MluvciEspeak& mluvci = sluzba.mluvci();
        mluvci.nastavLimitVyroby(300);
        QSignalSpy dorekl(&mluvci, &Mluvci::dorekl);
        QSignalSpy selhani(&mluvci, &MluvciEspeak::selhani);

        mluvci.rekni(frazeKola("Jan Novák", 4500));
        QVERIFY(dorekl.wait(5000));
        QCOMPARE(dialogy.zaznam,
                 QStringList{QStringLiteral("Hlas: Hlas se zasekl: espeak-ng nedokončil kus fráze "
                                            "do 1 s. Fráze byla vynechána, hlas pokračuje další "
                                            "frází.")});

        // The next phrase has every piece rendered and is said (handed to the output).
        const Fraze dalsi = frazeKola("Jan Novák", 4600);
        mluvci.rekni(dalsi);
        QVERIFY(dorekl.wait(10000));
        for (const CastFraze& cast : dalsi.casti) {
            QVERIFY2(mluvci.mezipamet().vzorky(cast), cast.text.c_str());
        }
        // What the given-up phrase still lacked is rendered too, for the next time.
        QTRY_COMPARE_WITH_TIMEOUT(mluvci.kVyrobe(), std::size_t(0), 5000);

        // It hangs again: the phrase is given up, nothing more is told.
        QFile znovu(program_.filePath(QStringLiteral("znovu")));
        QVERIFY(znovu.open(QIODevice::WriteOnly));
        znovu.close();
        mluvci.rekni(frazeKola("Eva Černá", 5100));
        QVERIFY(dorekl.wait(5000));
        QCOMPARE(dialogy.zaznam.size(), 1);
        QVERIFY(selhani.isEmpty());  // the speech engine is there: the voice is not turned off
    }
};

VORLENTA_TEST_MAIN(TestZaseknutiHlasu)
#include "test_zaseknutihlasu.moc"
