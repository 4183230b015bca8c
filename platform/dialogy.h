#pragma once

#include <QString>

#include "hostzavodu.h"

class QDialog;
class QWidget;

namespace vorlenta {

// Every modal box and dialog the program shows goes through this interface, so that tests
// can answer them from a script.
class Dialogy {
  public:
    virtual ~Dialogy() = default;

    // The window that owns the boxes from now on; set by that window before its first box.
    // Doubles of the tests have no boxes to own.
    virtual void nastavVlastnika(QWidget* /*okno*/) {}

    // A message box with an OK button.
    virtual void zprava(const QString& text, const QString& titulek, Ikona ikona) = 0;
    // A Yes/No box ("Ano"/"Ne"); true for Yes.
    virtual bool otazka(const QString& text, const QString& titulek, Ikona ikona) = 0;
    // File dialogs. The filter is "Description (*.ext)|*.ext|"; the result is the chosen full
    // path, or empty when the user cancelled. Opening accepts existing files only.
    virtual QString otevritSoubor(const QString& filtr) = 0;
    virtual QString ulozitSoubor(const QString& filtr) = 0;
    // The same, but a chosen file that exists is replaced without a question, as results files
    // always were.
    virtual QString ulozitSouborBezDotazu(const QString& filtr) = 0;
    // Runs a modal dialog of the program and returns its result code (QDialog::exec).
    virtual int spustDialog(QDialog& dialog) = 0;
};

}  // namespace vorlenta
