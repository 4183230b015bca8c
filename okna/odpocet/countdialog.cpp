/*
 * Paints the start lights from the shared StavOdpoctu, polled by a 50 ms timer. Setting
 * PrekreslitOdpocet asks for a repaint: the next tick schedules it and paintEvent clears the flag.
 * The state is held by reference and must outlive the window.
 */
#include "countdialog.h"

#include <QPainter>

#include "stavodpoctu.h"

CCountDialog::CCountDialog(StavOdpoctu& stav, const QIcon& ikona, QPoint rohObrazovky)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      stav_(stav),
      naObrazovce_(stav.RamecOdpoctu.adjusted(-10, -10, 10, 10)) {
    // Closing only hides the window, and it has no parent, so its owner must delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Právě probíhá odpočet startu ..."));
    setWindowIcon(ikona);
    setCursor(Qt::ArrowCursor);
    // The same background as the main window's client area.
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::HighlightedText));
    setPalette(paleta);
    setAutoFillBackground(true);
    // Only the window moves by the screen's corner; naObrazovce_ stays in the coordinates of
    // StavOdpoctu, which vKlientu relies on.
    setGeometry(naObrazovce_.translated(rohObrazovky));
    stav_.PrekreslitOdpocet = false;
    connect(&casovac_, &QTimer::timeout, this, &CCountDialog::OnTimer);
    casovac_.start(50);
    update();
}

void CCountDialog::OnTimer() {
    if (stav_.PrekreslitOdpocet) {
        update();
    }
}

// The frames appear once the inner frame is known, which is the first repaint of the lights;
// the paint right after the window appears draws the lights alone.
void CCountDialog::paintEvent(QPaintEvent*) {
    QPainter kreslic(this);
    kreslic.setRenderHint(QPainter::Antialiasing);
    // An x of 0 means the inner frame is not known yet; once set, the flag stays set here.
    if (!stav_.PozadiOdpoctuHotovo && stav_.VnitrniRamecOdpoctu.x() != 0) {
        stav_.PozadiOdpoctuHotovo = true;
    }
    if (stav_.PozadiOdpoctuHotovo) {
        kresliRamce(kreslic);
    }
    stav_.PrekreslitOdpocet = false;
    kresliSvetla(kreslic);
}

void CCountDialog::kresliRamce(QPainter& kreslic) {
    // The outer frame goes first, because filling it later would cover the inner one.
    kreslic.fillRect(vKlientu(stav_.RamecOdpoctu), StavOdpoctu::VNEJSI_RAMEC);
    kreslic.fillRect(vKlientu(stav_.VnitrniRamecOdpoctu), StavOdpoctu::VNITRNI_RAMEC);
}

void CCountDialog::kresliSvetla(QPainter& kreslic) {
    kreslic.setPen(QPen(StavOdpoctu::VNITRNI_RAMEC, 5));
    for (int j = 0; j < POCET_SVETEL; ++j) {
        const auto i = static_cast<std::size_t>(j);
        kreslic.setBrush(stav_.BarvySvetel[i]);
        const QRect svetlo = vKlientu(stav_.SvetlaOdpoctu[i]);
        // An empty rectangle is invalid, so a light without a place is skipped.
        if (svetlo.isValid()) {
            kreslic.drawEllipse(svetlo);
        }
    }
}

QRect CCountDialog::vKlientu(const QRect& naObrazovce) const {
    return doKlientu(naObrazovce, naObrazovce_, size());
}
