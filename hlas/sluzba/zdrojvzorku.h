#pragma once

#include <QIODevice>

#include "zvukhlasu.h"

namespace vorlenta {

// One phrase's samples for the audio output to pull, telling when the output takes the first
// of them: that is when the phrase starts to leave the program.
class ZdrojVzorku : public QIODevice {
    Q_OBJECT
  public:
    ZdrojVzorku(Vzorky vzorky, QObject* rodic = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;

  signals:
    void prvniVzorek();

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

  private:
    Vzorky vzorky_;
    qint64 precteno_ = 0;  // bytes
};

}  // namespace vorlenta
