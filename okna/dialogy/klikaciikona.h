#pragma once

#include <QLabel>

namespace vorlenta {

// A picture that reports clicks, also while the rest of its row is disabled.
class KlikaciIkona : public QLabel {
    Q_OBJECT
  public:
    explicit KlikaciIkona(QWidget* rodic = nullptr) : QLabel(rodic) {}

  signals:
    void klepnuto();

  protected:
    void mouseReleaseEvent(QMouseEvent* udalost) override;
};

}  // namespace vorlenta
