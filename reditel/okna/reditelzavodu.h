#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

#include "klavesyreditele.h"
#include "snimekzavodu.h"

class NabidkaOkna;

class QWidget;

namespace vorlenta {

class RizeniZavodu;
class Tabule;

// The race director's tools in the windows: the track call (the space bar, the button in the
// board's header band, "Přerušit závod" in the menu) and lap corrections (a racer row's context
// menu, or the racer's number and "+" or "-"). Each is an input of the race through its
// controller, so it is in the race log; what the race makes of it comes back through the feed.
class ReditelZavodu : public QObject {
    Q_OBJECT
  public:
    struct Zdroje {
        RizeniZavodu& rizeni;
        Tabule& tabule;
        NabidkaOkna& nabidka;
        QWidget& okno;  // the window whose keys are the director's while the board is shown
    };

    // Adds "Přerušit závod" to the menu.
    ReditelZavodu(Zdroje zdroje, QObject* rodic = nullptr);

    // The race stops, or goes on after a track call.
    void prepniPreruseni();
    void oprav(int kanal, int pocet);
    // The context menu of a racer's row at a global position (it does not wait for a choice).
    void ukazNabidkuRadku(int radek, const QPoint& kde);
    // The context menu shown last; null once it is gone.
    QMenu* nabidkaRadku() const { return nabidkaRadku_; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

  private:
    void snimek(const SnimekPtr& snimek);

    Zdroje z_;
    KlavesyReditele klavesy_;
    QPointer<QMenu> nabidkaRadku_;
};

}  // namespace vorlenta
