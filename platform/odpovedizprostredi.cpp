/*
 * Replaces the showing of dialogs by lines on standard error and fixed answers. zProstredi()
 * decides from the environment whether there is such an object at all; the answer to questions is
 * set once, in the constructor.
 */
#include "odpovedizprostredi.h"

#include <QDialog>
#include <cstdio>

namespace vorlenta {

std::unique_ptr<Dialogy> OdpovediZProstredi::zProstredi() {
    // An unset variable is the normal case and stays silent; one set to an empty text goes on and
    // is reported as not valid.
    if (!qEnvironmentVariableIsSet(PROMENNA)) {
        return nullptr;
    }
    const QString hodnota = qEnvironmentVariable(PROMENNA);
    // The comparison is exact: "Ano" is refused like any other value.
    if (hodnota == QStringLiteral("ano") || hodnota == QStringLiteral("ne")) {
        return std::make_unique<OdpovediZProstredi>(hodnota == QStringLiteral("ano"));
    }
    vypis(QStringLiteral("%1=%2 neplatí (čekám ano nebo ne); dialogy se zobrazují.")
              .arg(QString::fromLatin1(PROMENNA), hodnota));
    return nullptr;
}

void OdpovediZProstredi::vypis(const QString& radek) {
    std::fprintf(stderr, "%s: %s\n", PROMENNA, radek.toUtf8().constData());
    std::fflush(stderr);
}

void OdpovediZProstredi::zprava(const QString& text, const QString& titulek, Ikona) {
    vypis(QStringLiteral("zprava %1: %2").arg(titulek, text));
}

bool OdpovediZProstredi::otazka(const QString& text, const QString& titulek, Ikona) {
    // One arg() call fills all the places together, so a "%3" inside the question's text stays as
    // it is.
    vypis(QStringLiteral("otazka %1: %2 -> %3")
              .arg(titulek, text, odpoved_ ? QStringLiteral("ano") : QStringLiteral("ne")));
    return odpoved_;
}

QString OdpovediZProstredi::otevritSoubor(const QString& filtr) {
    vypis(QStringLiteral("otevrit %1 -> zruseno").arg(filtr));
    // An empty path is the interface's sign for cancelled.
    return {};
}

QString OdpovediZProstredi::ulozitSoubor(const QString& filtr) {
    vypis(QStringLiteral("ulozit %1 -> zruseno").arg(filtr));
    return {};
}

int OdpovediZProstredi::spustDialog(QDialog& dialog) {
    vypis(QStringLiteral("dialog %1 -> zruseno").arg(dialog.windowTitle()));
    // The dialog's exec() is not called, so no event loop waits for a user.
    return QDialog::Rejected;
}

}  // namespace vorlenta
