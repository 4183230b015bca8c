#pragma once

#include <QObject>

namespace vorlenta {

// The countdown to the next heat, in whole seconds, ticked from outside (a timer of a second in
// the program, by hand in tests): the operator pauses it, lengthens it or skips it; at zero the
// heat starts.
class OdpocetRozjizdky : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    void zacni(int sekund);
    void zastav();
    void pozastav(bool pozastavit);
    void prodluz(int sekund);
    // Skipped: the heat starts now.
    void preskoc();
    // A second has passed.
    void tik();

    bool bezi() const { return bezi_; }
    bool pozastaven() const { return pozastaven_; }
    int zbyva() const { return zbyva_; }

  signals:
    void zmena();
    void vyprsel();

  private:
    bool bezi_ = false;
    bool pozastaven_ = false;
    int zbyva_ = 0;
};

}  // namespace vorlenta
