#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <array>
#include <optional>

namespace vorlenta {

// Fits a text into a box: tries the cell heights 70, 66, ..., 3 pixels (sizes 700 down to 35 in
// tenths) and takes the first at which the text on one line leaves 10 pixels of the box free
// in width and height. Results are kept per text, box and weight, so a repaint measures
// nothing it has measured before.
class VelikostPisma {
  public:
    static constexpr int POCET_VELIKOSTI = 20;
    static constexpr int NEVEJDE_SE = 0;

    // The size in tenths of a pixel, or NEVEJDE_SE when even the smallest does not fit.
    int operator()(const QString& text, int sirka, int vyska, bool tucne);

    // The font of a size this routine returned, and its metrics.
    const QFont& pismo(int velikost, bool tucne);
    const QFontMetrics& metriky(int velikost, bool tucne);

    static int velikost(int i) { return 700 - 35 * i; }

  private:
    struct Klic {
        QString text;
        int sirka;
        int vyska;
        bool tucne;
        bool operator==(const Klic&) const = default;
    };
    friend size_t qHash(const Klic& k, size_t seed) {
        return qHashMulti(seed, k.text, k.sirka, k.vyska, k.tucne);
    }
    struct Pismo {
        QFont font;
        QFontMetrics metriky;
    };
    Pismo& ziskej(int velikost, bool tucne);

    static constexpr qsizetype NEJVIC_ULOZENYCH = 20000;

    QHash<Klic, int> vysledky_;
    std::array<std::optional<Pismo>, 2 * POCET_VELIKOSTI> pisma_;
};

}  // namespace vorlenta
