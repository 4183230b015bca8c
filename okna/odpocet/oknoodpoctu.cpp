/*
 * Carries out the request waiting in stav_ once per timer tick, then clears it; krokSvetel waits
 * for that clearing before it completes the geometry and lets the countdown count.
 */
#include "oknoodpoctu.h"

bool OknoOdpoctu::OnTimer(QPoint rohObrazovky) {
    bool startDan = false;
    switch (stav_.PrikazOknaOdpoctu) {
        case StavOdpoctu::VYTVORIT:
            delete okno_;
            okno_ = new CCountDialog(stav_, ikona_, rohObrazovky);
            okno_->show();
            okno_->repaint();
            break;
        case StavOdpoctu::ZRUSIT:
            delete okno_;
            startDan = true;
            break;
        default:
            break;
    }
    stav_.PrikazOknaOdpoctu = StavOdpoctu::ZADNY;
    return startDan;
}
