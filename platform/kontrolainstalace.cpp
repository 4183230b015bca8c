/*
 * Looks up the sounds and then the help page, prints a line for each name and sums the results up
 * as an exit code. The sounds and the page are searched for by different functions of
 * UmisteniSouboru.
 */
#include "kontrolainstalace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include "hlaseni.h"
#include "umistenisouboru.h"

namespace vorlenta {

namespace {

const QString kNapoveda = QStringLiteral("soubory/Napoveda.htm");

bool vypis(QTextStream& vystup, const QString& cesta, const QString& nalezena) {
    // A folder of that name or an empty path is no file either, so both print "nenalezen".
    const bool existuje = QFileInfo(nalezena).isFile();
    vystup << cesta << ": "
           << (existuje ? QFileInfo(nalezena).absoluteFilePath() : QStringLiteral("nenalezen"))
           << '\n';
    return existuje;
}

}  // namespace

QStringList KontrolaInstalace::zvuky() {
    QStringList zvuky;
    for (const char* zvuk :
         {hlaseni::ZVUK_BEEP, hlaseni::ZVUK_KOLO, hlaseni::ZVUK_CIL, hlaseni::ZVUK_MALO_PALIVA,
          hlaseni::ZVUK_VYJETI, hlaseni::ZVUK_GO, hlaseni::ZVUK_PRERUSENI}) {
        zvuky.append(QString::fromLatin1(zvuk));
    }
    // The countdown's lights and the start signal.
    for (int svetlo = 1; svetlo <= 5; ++svetlo) {
        // Gives count1.wav to count5.wav.
        zvuky.append(QStringLiteral("soubory/count%1.wav").arg(svetlo));
    }
    zvuky.append(QStringLiteral("soubory/start.wav"));
    return zvuky;
}

int KontrolaInstalace::proved(QTextStream& vystup) {
    bool vse = true;
    for (const QString& zvuk : zvuky()) {
        // The call stands left of && so that it runs even after a miss; the other way round,
        // nothing after the first missing file would be printed.
        vse = vypis(vystup, zvuk, UmisteniSouboru::najdi(zvuk)) && vse;
    }
    vse = vypis(vystup, kNapoveda, UmisteniSouboru::najdiVedleProgramu(kNapoveda)) && vse;
    vystup.flush();
    return vse ? 0 : 1;
}

int KontrolaInstalace::proved() {
    QTextStream vystup(stdout);
    return proved(vystup);
}

}  // namespace vorlenta
