#pragma once

#include <QWidget>

class QToolButton;

namespace vorlenta {

// Up-down arrows that keep their own position within a range, without a buddy edit: the
// owner hears of every move before it happens (posunSeChysta) and decides what to show.
// The position stops at the ends of the range; it never wraps.
class SipkyNahoruDolu : public QWidget {
    Q_OBJECT
  public:
    explicit SipkyNahoruDolu(QWidget* rodic = nullptr);

    void nastavRozsah(int od, int po);
    void nastavPozici(int pozice);
    int pozice() const { return pozice_; }

  signals:
    // Sent before the position moves by krok (+1 up, -1 down) from pozice.
    void posunSeChysta(int pozice, int krok);

  protected:
    void keyPressEvent(QKeyEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

  private:
    void posun(int krok);

    QToolButton* nahoru_;
    QToolButton* dolu_;
    int od_ = 0;
    int po_ = 100;
    int pozice_ = 0;
};

}  // namespace vorlenta
