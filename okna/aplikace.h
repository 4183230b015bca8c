#pragma once

#include <QApplication>
#include <QPointer>
#include <memory>

#include "prostrediaplikace.h"
#include "zavislostiokna.h"

class CHlavniOkno;

namespace vorlenta {
class JedinyProgram;
class SignalyUkonceni;
}  // namespace vorlenta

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

    // Creates and shows the main window; empty dependencies are the desktop's own. False, with
    // a word, when the program already runs on the same data folder (which is then asked to
    // the front). From here on SIGTERM, SIGINT and SIGHUP end the program as "Konec" does.
    bool InitInstance(ZavislostiOkna zavislosti = {});
    // The main window, or null once it was closed.
    CHlavniOkno* hlavniOkno() const;
    // Deletes the main window if it still exists; the process's exit code.
    int ExitInstance();

  private:
    bool zaberSlozku(ZavislostiOkna& zavislosti);
    void ukonciRadne();

    vorlenta::ProstrediAplikace prostredi_;
    std::unique_ptr<vorlenta::JedinyProgram> jediny_;
    std::unique_ptr<vorlenta::SignalyUkonceni> signaly_;
    QPointer<CHlavniOkno> hlavniOkno_;
    int pokusyUkonceni_ = 0;
};
