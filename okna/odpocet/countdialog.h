#pragma once

#include <QTimer>
#include <QWidget>

class StavOdpoctu;

// The countdown window: five start lights in a grey and black frame across the middle of the
// screen, without caption or border, above every other window. It owns no logic: it paints
// what the countdown put into StavOdpoctu and repaints when asked to.
class CCountDialog : public QWidget {
    Q_OBJECT
  public:
    // Placed at the outer frame grown by 10 pixels; topLeft is the screen's corner.
    CCountDialog(StavOdpoctu& stav, const QIcon& ikona, QPoint rohObrazovky = {});

    // The window's own 50 ms tick: a repaint when the lights changed.
    void OnTimer();

  protected:
    void paintEvent(QPaintEvent* udalost) override;

  private:
    void kresliRamce(QPainter& kreslic);
    void kresliSvetla(QPainter& kreslic);
    QRect vKlientu(const QRect& naObrazovce) const;

    StavOdpoctu& stav_;
    QRect naObrazovce_;
    QTimer casovac_;
};
