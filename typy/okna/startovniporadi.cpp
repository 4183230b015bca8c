/*
 * Turns the ranking of a snapshot into text, numbering the lines only after the disqualified
 * racers have been moved to the end.
 */
#include "startovniporadi.h"

#include <QStringList>
#include <algorithm>

#include "prevody.h"

namespace vorlenta {

QString startovniPoradi(const SnimekZavodu& snimek) {
    std::vector<const ZavodnikSnimku*> poradi = snimek.poradiZavodniku();
    // Stable, so both parts keep their ranking: A, B (disqualified), C becomes A, C, B, numbered 1
    // to 3.
    std::stable_partition(poradi.begin(), poradi.end(),
                          [](const ZavodnikSnimku* z) { return !z->diskvalifikovan; });
    QStringList radky{QStringLiteral("Startovní pořadí příštího závodu:")};
    int misto = 0;
    for (const ZavodnikSnimku* z : poradi) {
        QString cas = QStringLiteral("bez času");
        if (z->diskvalifikovan) {
            cas = QStringLiteral("diskvalifikován");
        } else if (z->nejlepsiKolo) {
            cas = QString::fromStdString(CasNaText(*z->nejlepsiKolo));
        }
        // The name and the time are filled in by one call, so a "%3" inside a name is not
        // replaced.
        radky
            << QStringLiteral("%1. %2  %3").arg(++misto).arg(QString::fromStdString(z->jmeno), cas);
    }
    return radky.join(QLatin1Char('\n'));
}

}  // namespace vorlenta
