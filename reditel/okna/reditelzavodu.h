#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

#include "klavesyreditele.h"
#include "oknopenalizace.h"
#include "rizenizavodu.h"
#include "snimekzavodu.h"

class NabidkaOkna;

class QWidget;

namespace vorlenta {

class Oznameni;
class Tabule;

// The race director's tools in the windows: the track call (the space bar, the button in the
// board's header band, "Přerušit závod" in the menu), lap corrections (a racer row's context
// menu, or the racer's number and "+" or "-"), and penalties and warnings (the row's context
// menu opens a small window that stops nothing; the same menu takes one back). Each is an
// input of the race through its controller, so it is in the race log; what the race makes of
// it comes back through the feed, and a penalty it refuses as a notice (Oznameni).
class ReditelZavodu : public QObject {
    Q_OBJECT
  public:
    struct Zdroje {
        RizeniZavodu& rizeni;
        Tabule& tabule;
        NabidkaOkna& nabidka;
        QWidget& okno;       // the window whose keys are the director's while the board is shown
        Oznameni& oznameni;  // what the race refused of a penalty, beside the race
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
    // A penalty, or one taken back by its number; a refusal is told on the board.
    void penalizuj(const Penalizace& penalizace);
    void zrusPenalizaci(std::int32_t cislo);
    // The window for a penalty of the racer of channel 1..8 (one at a time), shown at once.
    void ukazOknoPenalizace(int kanal);
    // The window open now; null when none is.
    OknoPenalizace* oknoPenalizace() const { return oknoPenalizace_; }

  protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

  private:
    void snimek(const SnimekPtr& snimek);
    void pridejPenalizaceDoNabidky(int kanal);
    RizeniZavodu::Odpoved odpoved();
    void poOknuPenalizace();

    Zdroje z_;
    KlavesyReditele klavesy_;
    QPointer<QMenu> nabidkaRadku_;
    QPointer<OknoPenalizace> oknoPenalizace_;
};

}  // namespace vorlenta
