#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "rychlecteni.h"
#include "volbyprogramu.h"

class QWidget;

namespace vorlenta {

class Dialogy;
class Nastaveni;
class OknoHistorie;
class PrehravacZvuku;
class PrenosZavodu;
class SluzbaHistorie;
class SluzbaHlasu;
class StrankaMoznosti;
class ZiveVysledky;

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
        std::function<QString()> cestaZaznamu;  // the race log of this run; empty before
        // How the race controller reads the track unit's line from the next start on.
        std::function<void(bool rychle)> rezimCteni;
        // The race's own sounds, which nothing talks over.
        const PrehravacZvuku& zvuky;
    };

    Rozsireni(Zdroje zdroje, QObject* rodic = nullptr);
    ~Rozsireni() override;

    // "Další možnosti ...": the dialog with every capability's page; on OK each capability
    // takes its new options.
    void OnDalsiMoznosti();
    // "Historie závodů ...": the history window, brought up again when it is open.
    void OnHistorieZavodu();
    // What the capabilities add to the race's window title (a beaten track record).
    QString doplnekTitulku() const;

  private:
    // A capability's page (made anew for every run of the dialog) and what it does with the
    // options remembered on OK.
    void pridejMoznosti(std::function<StrankaMoznosti*()> stranka, std::function<void()> poZmene);

    Zdroje zdroje_;
    std::vector<std::function<StrankaMoznosti*()>> stranky_;
    std::vector<std::function<void()>> poZmene_;
    std::unique_ptr<ZiveVysledky> zive_;
    std::unique_ptr<SluzbaHistorie> historie_;
    QPointer<OknoHistorie> oknoHistorie_;
    RychleCteni rychleCteni_;
    std::unique_ptr<SluzbaHlasu> hlas_;
};

}  // namespace vorlenta
