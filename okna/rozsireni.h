#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "volbyprogramu.h"

class QWidget;

namespace vorlenta {

class Dialogy;
class Nastaveni;
class PrehravacZvuku;
class PrenosZavodu;
class SluzbaHlasu;
class StrankaMoznosti;

// What the program does beyond the original one. Every capability follows the race feed,
// never the engine, and keeps its options on a page of "Další možnosti ..."; the main window
// makes one of these and hands it the menu command.
class Rozsireni : public QObject {
    Q_OBJECT
  public:
    struct Zdroje {
        const PrenosZavodu& prenos;
        const Nastaveni& nastaveni;
        Dialogy& dialogy;
        QWidget& okno;        // the parent of the capabilities' windows and dialogs
        VolbyProgramu volby;  // what the command line turned on for this run
        // The race's own sounds, which nothing talks over.
        const PrehravacZvuku& zvuky;
    };

    Rozsireni(Zdroje zdroje, QObject* rodic = nullptr);
    ~Rozsireni() override;

    // "Další možnosti ...": the dialog with every capability's page; on OK each capability
    // takes its new options.
    void OnDalsiMoznosti();

  private:
    // A capability's page (made anew for every run of the dialog) and what it does with the
    // options remembered on OK.
    void pridejMoznosti(std::function<StrankaMoznosti*()> stranka, std::function<void()> poZmene);

    Zdroje zdroje_;
    std::vector<std::function<StrankaMoznosti*()>> stranky_;
    std::vector<std::function<void()>> poZmene_;
    std::unique_ptr<SluzbaHlasu> hlas_;
};

}  // namespace vorlenta
