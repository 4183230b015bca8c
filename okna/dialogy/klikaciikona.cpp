/*
 * Reports a left-button release within the label as klepnuto; a release outside it reports
 * nothing.
 */
#include "klikaciikona.h"

#include <QMouseEvent>

namespace vorlenta {

void KlikaciIkona::mouseReleaseEvent(QMouseEvent* udalost) {
    if (udalost->button() == Qt::LeftButton && rect().contains(udalost->position().toPoint())) {
        emit klepnuto();
    }
    QLabel::mouseReleaseEvent(udalost);
}

}  // namespace vorlenta
