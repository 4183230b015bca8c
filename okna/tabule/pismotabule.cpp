#include "pismotabule.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vorlenta {
namespace {

// Em size per pixel of cell height, measured once on a large size where hinting is negligible.
double emNaBunku() {
    static const double pomer = [] {
        QFont f(PismoTabule::rodina());
        f.setPixelSize(2048);
        const QFontMetricsF m(f);
        const double bunka = m.ascent() + m.descent();
        return bunka > 0 ? 2048.0 / bunka : 1.0;
    }();
    return pomer;
}

}  // namespace

QString PismoTabule::rodina() {
    static const QString nazev = [] {
        const QString times = QStringLiteral("Times New Roman");
        return QFontDatabase::families().contains(times) ? times
                                                         : QStringLiteral("Liberation Serif");
    }();
    return nazev;
}

QFont PismoTabule::podleVyskyBunky(int vyskaBunky, bool tucne) {
    QFont f(rodina());
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(vyskaBunky * emNaBunku()))));
    f.setWeight(tucne ? QFont::Bold : QFont::Normal);
    f.setStyleHint(QFont::Serif);
    return f;
}

QFont PismoTabule::vBodech(int body) {
    QFont f(rodina());
    // Points to pixels as a 96 dpi screen rounds them, whatever the platform reports.
    f.setPixelSize(std::max(1, (body * 96 + 36) / 72));
    f.setStyleHint(QFont::Serif);
    return f;
}

}  // namespace vorlenta
