/*
 * Stands in for an operator: requests are logged to standard error and answered without showing
 * anything. Message boxes can also be held open for a set time.
 */
#include "automatickeodpovedi.h"

#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace vorlenta {

void AutomatickeOdpovedi::vypis(const QString& radek) {
    std::fprintf(stderr, "%s: %s\n", PREDPONA, radek.toUtf8().constData());
    std::fflush(stderr);
}

void AutomatickeOdpovedi::drz() const {
    if (drzetMs_ <= 0) {
        return;
    }
    // A nested loop keeps timers and other events running, so the program can be re-entered while
    // zprava or otazka has not yet returned.
    QEventLoop smycka;
    QTimer::singleShot(drzetMs_, &smycka, &QEventLoop::quit);
    smycka.exec();
}

void AutomatickeOdpovedi::zprava(const QString& text, const QString& titulek, Ikona) {
    vypis(QStringLiteral("zprava %1: %2").arg(titulek, text));
    drz();
}

bool AutomatickeOdpovedi::otazka(const QString& text, const QString& titulek, Ikona) {
    // Held before logging, unlike in zprava, so the line appears when the answer is given.
    drz();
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
    // The dialog is never executed, so code that depends on it being shown does not run.
    return QDialog::Rejected;
}

}  // namespace vorlenta
