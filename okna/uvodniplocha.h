#pragma once

#include <QLabel>
#include <QPointer>
#include <QWidget>

// The start-up window's client area: the splash picture in the middle and the status line at
// the bottom, placed anew whenever the area changes size.
class UvodniPlocha : public QWidget {
    Q_OBJECT
  public:
    explicit UvodniPlocha(QWidget* rodic = nullptr);

    QLabel* UvodniObrazek() const { return obrazek_; }
    QLabel* StavovyRadek() const { return radek_; }
    // The race view begins: the picture and the status line go for good.
    void odstranOvladace();

  protected:
    void resizeEvent(QResizeEvent* udalost) override;

  private:
    QPointer<QLabel> obrazek_;
    QPointer<QLabel> radek_;
};
