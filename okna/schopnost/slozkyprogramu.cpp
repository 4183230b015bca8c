/*
 * Picks the program's folders: data and cache from Qt's standard per-user locations, the race
 * logs' from the argument unless it is empty.
 */
#include "slozkyprogramu.h"

#include <QStandardPaths>

#include "souborzaznamu.h"

namespace vorlenta {

SlozkyProgramu SlozkyProgramu::vychozi(const QString& zaznamy) {
    return {.data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            .cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
            .zaznamy = zaznamy.isEmpty() ? SouborZaznamu::vychoziSlozka() : zaznamy};
}

}  // namespace vorlenta
