#pragma once

#include <QString>

namespace vorlenta {

// The folders the program keeps its files in, handed to the capabilities from outside so that
// a test puts them in its own home.
struct SlozkyProgramu {
    QString data;     // what the program keeps: the race history
    QString cache;    // what can be made again at any time: the voice's rendered pieces
    QString zaznamy;  // the race logs of every run

    // The user's: ~/.local/share/Tamerix/vorlenta, ~/.cache/Tamerix/vorlenta and the race logs'
    // folder in the first; zaznamy non-empty instead of the latter.
    static SlozkyProgramu vychozi(const QString& zaznamy = {});
};

}  // namespace vorlenta
