#include "automatickeodpovedi.h"

#include <QDialog>
#include <cstdio>

namespace vorlenta {

void AutomatickeOdpovedi::vypis(const QString& radek) {
    std::fprintf(stderr, "%s: %s\n", PREDPONA, radek.toUtf8().constData());
    std::fflush(stderr);
}

void AutomatickeOdpovedi::zprava(const QString& text, const QString& titulek, Ikona) {
    vypis(QStringLiteral("zprava %1: %2").arg(titulek, text));
}

bool AutomatickeOdpovedi::otazka(const QString& text, const QString& titulek, Ikona) {
    vypis(QStringLiteral("otazka %1: %2 -> %3")
              .arg(titulek, text, odpoved_ ? QStringLiteral("ano") : QStringLiteral("ne")));
    return odpoved_;
}

QString AutomatickeOdpovedi::otevritSoubor(const QString& filtr) {
    vypis(QStringLiteral("otevrit %1 -> zruseno").arg(filtr));
    return {};
}

QString AutomatickeOdpovedi::ulozitSoubor(const QString& filtr) {
    vypis(QStringLiteral("ulozit %1 -> zruseno").arg(filtr));
    return {};
}

QString AutomatickeOdpovedi::ulozitSouborBezDotazu(const QString& filtr) {
    return ulozitSoubor(filtr);
}

int AutomatickeOdpovedi::spustDialog(QDialog& dialog) {
    vypis(QStringLiteral("dialog %1 -> zruseno").arg(dialog.windowTitle()));
    return QDialog::Rejected;
}

}  // namespace vorlenta
