#pragma once

// Shared by the window tests: a test program runs with the Czech application object and with
// its own settings location, so a user's remembered values are never read or touched.

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include "aplikace.h"

#define VORLENTA_TEST_MAIN(TridaTestu)            \
    int main(int argc, char* argv[]) {            \
        QStandardPaths::setTestModeEnabled(true); \
        CAplikace aplikace(argc, argv);           \
        TridaTestu test;                          \
        return QTest::qExec(&test, argc, argv);   \
    }

// Saves a picture of the widget under $VORLENTA_SNIMKY, when that is set.
inline void ulozSnimek(QWidget& widget, const QString& nazev) {
    const QString slozka = qEnvironmentVariable("VORLENTA_SNIMKY");
    if (slozka.isEmpty()) {
        return;
    }
    QDir().mkpath(slozka);
    widget.grab().save(slozka + QLatin1Char('/') + nazev + QStringLiteral(".png"));
}
