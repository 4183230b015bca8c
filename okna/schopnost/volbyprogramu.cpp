/*
 * Turns the argument list into a VolbyProgramu: the options are declared, the list is parsed and
 * each result is copied into the struct. Failure comes back as nullopt with the reason in chyba,
 * which is left untouched on success.
 */
#include "volbyprogramu.h"

#include <QCommandLineParser>

namespace vorlenta {

std::optional<VolbyProgramu> VolbyProgramu::zArgumentu(const QStringList& argumenty,
                                                       QString& chyba) {
    QCommandLineParser parser;
    const QCommandLineOption zive(QStringLiteral("zive"),
                                  QStringLiteral("Živé výsledky na adrese ADRESA:PORT."),
                                  QStringLiteral("ADRESA:PORT"));
    const QCommandLineOption hlas(QStringLiteral("hlas"), QStringLiteral("Český hlas závodu."));
    const QCommandLineOption rychle(QStringLiteral("rychle-cteni"),
                                    QStringLiteral("Čtení linky, jak bajty přicházejí."));
    const QCommandLineOption kontrola(QStringLiteral("kontrola-instalace"),
                                      QStringLiteral("Kontrola instalace."));
    const QCommandLineOption obrazovka(QStringLiteral("stranky-obrazovky"),
                                       QStringLiteral("Zapíše stránky obrazovky všech tratí."),
                                       QStringLiteral("SLOZKA"));
    parser.addOptions({zive, hlas, rychle, kontrola, obrazovka});
    // Unlike process(), parse() neither prints nor exits on an error, so the caller decides what
    // to do with it.
    if (!parser.parse(argumenty)) {
        chyba = parser.errorText();
        return std::nullopt;
    }
    // The parser accepts loose words, so they are refused here: in "--hlas zive" the second word
    // has no dashes and counts as positional.
    if (!parser.positionalArguments().isEmpty()) {
        chyba = QStringLiteral("Neznámý argument %1.").arg(parser.positionalArguments().first());
        return std::nullopt;
    }
    VolbyProgramu volby;
    // value() gives an empty string for an absent option too, so isSet decides whether the
    // optional is filled.
    if (parser.isSet(zive)) {
        volby.zive = parser.value(zive);
    }
    volby.hlas = parser.isSet(hlas);
    volby.rychleCteni = parser.isSet(rychle);
    volby.kontrolaInstalace = parser.isSet(kontrola);
    if (parser.isSet(obrazovka)) {
        volby.strankyObrazovky = parser.value(obrazovka);
    }
    return volby;
}

}  // namespace vorlenta
