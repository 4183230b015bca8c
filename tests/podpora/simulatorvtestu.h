#pragma once

// Whole races on real timers: the simulated track unit playing a scenario, the race log player
// run as a user runs it, and the files they leave.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vorlenta::test {

// A file's bytes, or "(chybí)" when it cannot be read.
QByteArray obsahSouboru(const QString& cesta);

// The race log player (`program`) run on `argumenty`: its standard output, or "(přehrávač
// selhal) " and its standard error when it failed.
QByteArray spustPrehravac(const QString& program, const QStringList& argumenty);

// The results file the player (`program`) writes from the race log `zaznam` to `cil`: its bytes,
// or why the player failed.
QByteArray csvPrehravace(const QString& program, const QString& zaznam, const QString& cil);

// Field 3 of a results file's winner line, the race time of "1:23:456 (vítězný celkoví čas)";
// the file is in Windows-1250.
QString casVitezeVSouboru(const QByteArray& bajty);

// The simulator (`program`) playing `scenar` (written to `slozka`/scenar.txt) on the line
// `slozka`/trat, until the object goes.
class SimulatorVTestu {
  public:
    SimulatorVTestu() = default;
    SimulatorVTestu(const SimulatorVTestu&) = delete;
    SimulatorVTestu& operator=(const SimulatorVTestu&) = delete;
    ~SimulatorVTestu();

    // True once the unit's line is there (within 10 s).
    bool spust(const QString& program, const QString& slozka, const QByteArray& scenar);

  private:
    QProcess proces_;
};

}  // namespace vorlenta::test
