#pragma once

// The main of a QtTest of the platform or above: the application with the program's own
// environment (Czech texts in Qt's buttons, the carried faces, the vendor's name) and the
// tests' own settings location, so a user's remembered values are never read or touched.

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include "prostrediaplikace.h"

#define VORLENTA_TEST_MAIN(TridaTestu)            \
    int main(int argc, char* argv[]) {            \
        QStandardPaths::setTestModeEnabled(true); \
        QApplication aplikace(argc, argv);        \
        vorlenta::ProstrediAplikace prostredi;    \
        TridaTestu test;                          \
        return QTest::qExec(&test, argc, argv);   \
    }
