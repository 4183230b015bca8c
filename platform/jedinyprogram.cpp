#include "jedinyprogram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace vorlenta {

namespace {

constexpr int CEKANI_NA_PRVNI_MS = 1000;

// The socket's name stands for the folder: its absolute path, hashed to a name that fits a
// socket's path on every system.
QString nazevSoketu(const QString& slozka) {
    const QByteArray otisk = QCryptographicHash::hash(
        QDir::cleanPath(QDir(slozka).absolutePath()).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("vorlenta-") + QString::fromLatin1(otisk.toHex().left(16));
}

}  // namespace

JedinyProgram::JedinyProgram(const QString& slozkaDat, QObject* rodic)
    : QObject(rodic),
      slozka_(slozkaDat),
      nazevSoketu_(nazevSoketu(slozkaDat)),
      zamek_(slozkaDat + QStringLiteral("/vorlenta.zamek")) {
    // Only a lock whose program is gone is stale, however long the program runs.
    zamek_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, &JedinyProgram::priPripojeni);
}

bool JedinyProgram::zaber() {
    QDir().mkpath(slozka_);
    if (!zamek_.tryLock(0)) {
        if (zamek_.error() != QLockFile::LockFailedError) {
            return true;
        }
        QLocalSocket prvni;
        prvni.connectToServer(nazevSoketu_);
        if (prvni.waitForConnected(CEKANI_NA_PRVNI_MS)) {
            prvni.disconnectFromServer();
        }
        return false;
    }
    // With the lock held, a socket of that name is one a crashed program left.
    QLocalServer::removeServer(nazevSoketu_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(nazevSoketu_)) {
        qWarning("A second start cannot ask for this program: %s",
                 qPrintable(server_.errorString()));
    }
    return true;
}

void JedinyProgram::priPripojeni() {
    while (QLocalSocket* druhy = server_.nextPendingConnection()) {
        druhy->disconnectFromServer();
        druhy->deleteLater();
    }
    emit vyzva();
}

}  // namespace vorlenta
