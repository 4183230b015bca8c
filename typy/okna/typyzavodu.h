#pragma once

#include <QObject>

#include "snimekzavodu.h"

class NabidkaOkna;
class QWidget;

namespace vorlenta {

class Dialogy;
class Oznameni;
class PrenosZavodu;

// The kinds of session in the main window: "Typ závodu ..." chooses the kind of the next start,
// "Uložit výsledky ..." saves a practice's results at any moment, and a finished qualifying
// shows its order as the grid of the next race. What a session is comes from the feed.
class TypyZavodu : public QObject {
    Q_OBJECT
  public:
    struct Zdroje {
        const PrenosZavodu& prenos;
        NabidkaOkna& nabidka;
        Dialogy& dialogy;
        Oznameni& oznameni;  // the grid after qualifying
        QWidget& okno;       // the parent of the dialog
    };

    // Adds "Uložit výsledky ..." and "Typ závodu ..." to the menu.
    explicit TypyZavodu(Zdroje zdroje, QObject* rodic = nullptr);

    // "Typ závodu ...": the dialog with the kind and length remembered; OK remembers the new
    // ones for the next start. The race under way stays as it started.
    void OnTypZavodu();
    // "Uložit výsledky ...": the results file of the session as it stands, to a file the user
    // picks.
    void OnUlozitVysledky();
    // Once a race's end has been dealt with (its results kept and offered): after qualifying,
    // the grid of the next race in a notice.
    void poKonciZavodu();

  private:
    void snimek(const SnimekPtr& snimek);

    Zdroje z_;
};

}  // namespace vorlenta
