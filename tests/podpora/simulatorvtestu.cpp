/*
 * Runs the simulator and the race log player as separate processes and reads the files they leave.
 * The player is waited for, and its failure comes back as marked text in place of the output, so a
 * failed comparison shows the reason. The simulator keeps running beside the test from spust until
 * its object is destroyed.
 */
#include "simulatorvtestu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace vorlenta::test {

QByteArray obsahSouboru(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("(chybí)");
}

QByteArray spustPrehravac(const QString& program, const QStringList& argumenty) {
    QProcess proces;
    proces.start(program, argumenty);
    // A program that cannot be started ends here too, since waitForFinished then returns false.
    if (!proces.waitForFinished(30000) || proces.exitCode() != 0) {
        return "(přehrávač selhal) " + proces.readAllStandardError();
    }
    return proces.readAllStandardOutput();
}

QByteArray csvPrehravace(const QString& program, const QString& zaznam, const QString& cil) {
    const QByteArray vystup = spustPrehravac(program, {zaznam, QStringLiteral("--csv"), cil});
    return vystup.startsWith("(přehrávač selhal)") ? vystup : obsahSouboru(cil);
}

QString casVitezeVSouboru(const QByteArray& bajty) {
    // Latin-1 turns each byte into one character, so the Windows-1250 letters cannot break the
    // decoding and \S+ passes over them. Without a match the result is empty.
    static const QRegularExpression vzor(QStringLiteral("\"([0-9:]+) \\(v\\S+ celkov"));
    return vzor.match(QString::fromLatin1(bajty)).captured(1);
}

SimulatorVTestu::~SimulatorVTestu() {
    proces_.terminate();
    proces_.waitForFinished(5000);
}

bool SimulatorVTestu::spust(const QString& program, const QString& slozka,
                            const QByteArray& scenar) {
    QFile soubor(QDir(slozka).filePath(QStringLiteral("scenar.txt")));
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(scenar) != scenar.size()) {
        return false;
    }
    // Closing flushes the scenario to disk before the simulator opens it.
    soubor.close();
    const QString trat = QDir(slozka).filePath(QStringLiteral("trat"));
    proces_.setProcessChannelMode(QProcess::ForwardedChannels);
    proces_.start(program,
                  {QStringLiteral("--odkaz"), trat, QStringLiteral("--scenar"), soubor.fileName()});
    // The link is the sign that the line is ready; one left in the folder by an earlier run would
    // end the wait too soon.
    return QTest::qWaitFor([&trat] { return QFileInfo(trat).isSymLink(); }, 10000);
}

}  // namespace vorlenta::test
