#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>

#include "pracovnikhistorie.h"
#include "rekordzavodu.h"
#include "snimekzavodu.h"

namespace vorlenta {

class Nastaveni;
class Oznameni;
class PrenosZavodu;

// The race history of the running program. It follows the race feed and hands every input that
// changes the history to its own thread, which writes it in one transaction; the race never
// waits for the disk. A file that another program holds busy for a while loses nothing: the
// inputs wait and are written once it is free. A history that cannot be written is reported
// once and the race, its log and its results files go on as they are. At start-up it offers to add
// the races of logs the history lacks (after a crash, the rest of the race from its log), a
// question that waits until no race runs and never stands in the race's way. During a race it
// tells, in the window title, when a racer beats the track record.
class SluzbaHistorie : public QObject {
    Q_OBJECT
  public:
    struct Zdroje {
        const PrenosZavodu& prenos;
        const Nastaveni& nastaveni;  // the race's settings, as the race log holds them
        Oznameni& oznameni;     // what cannot be written is said once; the offer of missing logs
        QString soubor;         // the history file
        QString slozkaZaznamu;  // where the logs that may be missing are
        std::function<QString()> cestaZaznamu;  // the race log of this run; empty before
        TrpelivostHistorie trpelivost{};        // how long a busy file is put up with
    };

    explicit SluzbaHistorie(Zdroje zdroje, QObject* rodic = nullptr);
    ~SluzbaHistorie() override;

    // The history file in the program's data folder, beside the folder of race logs.
    static QString souborVeSlozce(const QString& slozkaDat);

    // Closes the run's log in the history and waits for the writing to end, for a file that
    // another program holds busy a few seconds at most; the file then holds every race on its
    // own. The history follows the race no more. Once only; the destructor does it if nobody
    // did.
    void zastav();

    const QString& soubor() const { return zdroje_.soubor; }
    // The window title's addition while the race's track record is beaten, or empty.
    QString doplnekTitulku() const;
    // Returns once the history's thread has taken everything handed to it so far: written, or
    // waiting in its queue for a busy file.
    void pockej();
    // Looks for logs the history lacks and, when there are some, offers to add them.
    void nabidniChybejici();

  signals:
    // Races were added from logs: an open history window reads again.
    void historieDoplnena();

  private:
    void poSnimku(const SnimekPtr& snimek);
    void sledujRekord(const SnimekZavodu& snimek);
    void poChybejicich(const QStringList& cesty);
    void poOdpovedi(const QStringList& cesty, bool doplnit);
    void poDoplneni(int pridano, const QStringList& chyby);
    void zprava(const QString& text);

    Zdroje zdroje_;
    QThread vlakno_;
    PracovnikHistorie* pracovnik_;
    bool zaznamOhlasen_ = false;
    std::int32_t cisloZavodu_ = 0;
    bool poRestartu_ = false;
    RekordZavodu rekord_;
};

}  // namespace vorlenta
