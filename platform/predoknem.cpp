/*
 * Passes the main window's stays-on-top flag on to a window about to open and ties a watcher to
 * it, which raises and activates the main window when that window hides or closes.
 */
#include "predoknem.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace vorlenta {

namespace {

// Gives the keyboard back to the main window when the window it watches is closed or hidden.
class NavratKlavesnice : public QObject {
  public:
    // The watched window owns the filter, so both go together; the main window may go earlier,
    // hence the QPointer.
    NavratKlavesnice(QWidget& okno, QWidget* hlavni) : QObject(&okno), hlavni_(hlavni) {
        okno.installEventFilter(this);
    }

    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if ((udalost->type() == QEvent::Hide || udalost->type() == QEvent::Close) && hlavni_ &&
            hlavni_->isVisible()) {
            hlavni_->raise();
            hlavni_->activateWindow();
        }
        return QObject::eventFilter(objekt, udalost);
    }

  private:
    QPointer<QWidget> hlavni_;
};

}  // namespace

void predOknem(QWidget& okno, QWidget* hlavni) {
    if (hlavni == nullptr || !hlavni->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        return;
    }
    // A window that already has the flag gets no second watcher.
    if (!okno.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        okno.setWindowFlag(Qt::WindowStaysOnTopHint);
        new NavratKlavesnice(okno, hlavni);
    }
}

}  // namespace vorlenta
