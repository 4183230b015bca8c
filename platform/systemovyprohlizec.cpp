/*
 * Shows a local document through an external opener, falling back to the program's own window.
 * When the opener is not found, the desktop services are tried first; when it fails to start,
 * crashes or returns a nonzero code, the window appears directly.
 */
#include "systemovyprohlizec.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vorlenta {

SystemovyProhlizec::SystemovyProhlizec(QString otevirac) : otevirac_(std::move(otevirac)) {}

// The window is created without a parent, so it is deleted here.
SystemovyProhlizec::~SystemovyProhlizec() {
    delete okno_.data();
}

void SystemovyProhlizec::otevri(const QString& cesta) {
    const QString program = QStandardPaths::findExecutable(otevirac_);
    if (program.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(cesta))) {
            ukazVlastni(cesta);
        }
        return;
    }
    spustOtevirac(program, cesta);
}

// The opener's exit code tells whether it found a browser. No parent: a browser that the
// opener waits for must outlive the program, and the process object with it.
void SystemovyProhlizec::spustOtevirac(const QString& program, const QString& cesta) {
    auto* proces = new QProcess();
    // With prijemce_ as the context, an opener that ends after this object is gone no longer calls
    // ukazVlastni() through a dangling this.
    QObject::connect(proces, &QProcess::finished, &prijemce_,
                     [this, cesta](int kod, QProcess::ExitStatus stav) {
                         if (stav != QProcess::NormalExit || kod != 0) {
                             ukazVlastni(cesta);
                         }
                     });
    QObject::connect(proces, &QProcess::errorOccurred, &prijemce_,
                     [this, cesta](QProcess::ProcessError chyba) {
                         if (chyba == QProcess::FailedToStart) {
                             ukazVlastni(cesta);
                         }
                     });
    QObject::connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
    // A process that failed to start never emits finished, so it needs this second way to be
    // freed. Other errors are left alone, since a crash is followed by finished.
    QObject::connect(proces, &QProcess::errorOccurred, proces,
                     [proces](QProcess::ProcessError chyba) {
                         if (chyba == QProcess::FailedToStart) {
                             proces->deleteLater();
                         }
                     });
    proces->setProcessChannelMode(QProcess::ForwardedChannels);
    proces->start(program, {cesta});
}

void SystemovyProhlizec::ukazVlastni(const QString& cesta) {
    // One window is kept and reused for later documents.
    if (!okno_) {
        okno_ = new OknoNapovedy();
    }
    okno_->ukaz(cesta);
}

}  // namespace vorlenta
