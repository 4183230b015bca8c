#pragma once

#include <QApplication>
#include <QPointer>
#include <QTranslator>

class CHlavniOkno;

// The one application object: the Czech texts of the standard buttons and dialogs, the
// application-wide flags that dialogs read, and the main window.
class CAplikace : public QApplication {
    Q_OBJECT
  public:
    CAplikace(int& argc, char** argv);
    ~CAplikace() override;

    static CAplikace* instance() { return qobject_cast<CAplikace*>(QCoreApplication::instance()); }

    // Creates and shows the main window.
    bool InitInstance();
    // Deletes the main window if it still exists; the process's exit code.
    int ExitInstance();

    bool RezimPruvodce = false;        // configuration wizard mode
    bool KontrolaPriUkladani = false;  // the completeness check runs for a save
    bool NabidnoutKontrolu = true;     // an incomplete configuration may offer dialog 113

  private:
    QTranslator prekladQt_;
    QPointer<CHlavniOkno> hlavniOkno_;
};
