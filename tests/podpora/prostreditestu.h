#pragma once

// The main of a QtTest of the platform or above: the application with the program's own
// environment (Czech texts in Qt's buttons, the carried faces, the vendor's name) and the
// tests' own settings location, so a user's remembered values are never read or touched.
// Every test process has a home of its own: CTest runs tests side by side, and the remembered
// options, race logs and history one of them leaves must not be what another finds at its start.

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "prostrediaplikace.h"

#define VORLENTA_TEST_MAIN(TridaTestu)                    \
    int main(int argc, char* argv[]) {                    \
        QTemporaryDir domov;                              \
        qputenv("HOME", QFile::encodeName(domov.path())); \
        QStandardPaths::setTestModeEnabled(true);         \
        QApplication aplikace(argc, argv);                \
        vorlenta::ProstrediAplikace prostredi;            \
        TridaTestu test;                                  \
        return QTest::qExec(&test, argc, argv);           \
    }
