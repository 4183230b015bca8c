#pragma once

#include <QApplication>
#include <QPointer>

#include "prostrediaplikace.h"
#include "zavislostiokna.h"

class CHlavniOkno;

// The one application object: the Czech texts of the standard buttons and dialogs, the
// program's faces and icon, the services of the desktop and of time, and the main window. The
// configuration's flags live with the window's SpravceNastaveni, which hands them to the
// dialogs.
class CAplikace : public QApplication {
    Q_OBJECT
  public:
    CAplikace(int& argc, char** argv);
    ~CAplikace() override;

    // Fills every service left empty with the desktop's own: boxes on screen, power saving,
    // the browser, timers on QTimers, the monotonic clock and the random start delay; and the
    // program's capabilities beyond the race.
    static void doplnSluzby(ZavislostiOkna& zavislosti);

    // Creates and shows the main window; empty dependencies are the desktop's own.
    bool InitInstance(ZavislostiOkna zavislosti = {});
    // The main window, or null once it was closed.
    CHlavniOkno* hlavniOkno() const;
    // Deletes the main window if it still exists; the process's exit code.
    int ExitInstance();

  private:
    vorlenta::ProstrediAplikace prostredi_;
    QPointer<CHlavniOkno> hlavniOkno_;
};
