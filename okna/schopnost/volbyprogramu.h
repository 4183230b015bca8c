#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenta {

// The program's command-line options, for unattended use and the demo. Each turns on for this
// run what "Další možnosti ..." would turn on, without remembering it.
struct VolbyProgramu {
    std::optional<QString> zive;     // --zive ADRESA:PORT: the live results page
    bool hlas = false;               // --hlas: the Czech voice
    bool rychleCteni = false;        // --rychle-cteni: the line read as the bytes arrive
    bool kontrolaInstalace = false;  // --kontrola-instalace
    // --stranky-obrazovky SLOZKA: the pages of the screen of every track written there, and no
    // window.
    std::optional<QString> strankyObrazovky;

    // From the arguments (the program's name first). None, with chyba in Czech, for an option
    // the program does not know or one without its value.
    static std::optional<VolbyProgramu> zArgumentu(const QStringList& argumenty, QString& chyba);
};

}  // namespace vorlenta
