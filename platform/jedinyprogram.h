#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace vorlenta {

// One program per data folder: two at once would write the same history and offer each other's
// race logs as missing. The first takes a lock in the folder that a crashed program does not
// leave behind (QLockFile: the lock of a program that no longer runs, or of an earlier boot, is
// taken over) and listens on a local socket named after the folder, through which a second
// start asks it to the front.
class JedinyProgram : public QObject {
    Q_OBJECT
  public:
    explicit JedinyProgram(const QString& slozkaDat, QObject* rodic = nullptr);

    // True when this program may use the folder: no other of it runs, or the lock cannot be
    // made at all (a folder without write access, where nothing can be written anyway). False
    // when another runs; that one has been asked to the front.
    bool zaber();

    const QString& slozka() const { return slozka_; }

  signals:
    // A second start on the same folder asked for this program.
    void vyzva();

  private:
    void priPripojeni();

    QString slozka_;
    QString nazevSoketu_;
    QLockFile zamek_;
    QLocalServer server_;
};

}  // namespace vorlenta
