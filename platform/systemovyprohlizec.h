#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "oknonapovedy.h"
#include "prohlizec.h"

namespace vorlenta {

// Opens a page with the desktop's opener (xdg-open); when there is none, or it reports that
// it found nothing to show the page with, the page comes up in the program's own window.
class SystemovyProhlizec : public Prohlizec {
  public:
    // The opener is a program name looked up on PATH; tests give one of their own.
    explicit SystemovyProhlizec(QString otevirac = QStringLiteral("xdg-open"));
    ~SystemovyProhlizec() override;

    void otevri(const QString& cesta) override;

    // The own window once it was needed, else null.
    OknoNapovedy* vlastniOkno() const { return okno_; }

  private:
    void spustOtevirac(const QString& program, const QString& cesta);
    void ukazVlastni(const QString& cesta);

    QString otevirac_;
    QPointer<OknoNapovedy> okno_;
    // Receives the opener's answer; it goes with the viewer, so a late answer reaches nothing.
    QObject prijemce_;
};

}  // namespace vorlenta
