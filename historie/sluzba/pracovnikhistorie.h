#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databaze.h"
#include "vstuphistorie.h"
#include "zapisovachistorie.h"

namespace vorlenta {

class ChybaHistorie;

// How long the history puts up with a file that another program holds (the player adding logs
// in one transaction, a backup): busy and locked pass, so the writes wait in order and are
// tried again after a growing pause.
struct TrpelivostHistorie {
    std::chrono::milliseconds doOznameni{15000};  // busy this long: one notice, and on it waits
    std::chrono::milliseconds naKonci{5000};      // the program ends: what waits, at most so long
};

// The history's own thread: it opens the file when there is first something to do, writes each
// input of the race in a transaction of its own, and rebuilds races from logs. Everything it is
// handed waits in one queue, in order, while the file is busy; a full disk, a file that cannot
// be written or a damaged one stop it for this run (the race log still holds everything, and
// the next start offers to add what is missing). Its methods run on its thread (queued by the
// service).
class PracovnikHistorie : public QObject {
    Q_OBJECT
  public:
    explicit PracovnikHistorie(std::string soubor, TrpelivostHistorie trpelivost = {});
    ~PracovnikHistorie() override;

    // The race log of this run (empty when it could not be created).
    void zacniZaznam(const std::string& cesta);
    void zapis(const VstupHistorie& vstup);
    // The program ends: what waits is written, the last race closed, the log counts as whole,
    // and the write-ahead log goes into the file, which is closed and then holds every race on
    // its own. A file busy longer than TrpelivostHistorie::naKonci is left as it is: the next
    // start offers the log again.
    void uzavri();
    void najdiRekord(std::int32_t delkaDrahy);
    // The logs of the folder the history lacks (and, after an upgrade from before the evenings,
    // the evenings of the races it holds, from their logs, doplnVecery).
    void najdiChybejici(const std::string& slozka);
    void dopln(const std::vector<std::string>& cesty);
    void vynechej(const std::vector<std::string>& cesty);

    // Set from the service's thread when the program ends: a rebuild stops after its log.
    std::atomic<bool> konci{false};

  signals:
    // Something the user must know, once: the file is damaged and was moved aside, the history
    // cannot be written, or another program has held it busy for long.
    void zprava(const QString& text);
    void rekord(int delkaDrahy, int cas, const QString& jmeno);  // cas < 0: no record
    void chybejici(const QStringList& cesty);
    void doplneno(int pridano, const QStringList& chyby);

  private:
    // One piece of work on the open file; it throws ChybaHistorie and, when it does, leaves
    // the file and the writer as they were, so that it can run again.
    using Ukol = std::function<void()>;

    void pridej(Ukol ukol);
    // Does what waits, in order; false while the file is busy (the timer tries again).
    bool zpracuj();
    void zaneprazdneno();
    void otevri();
    void selhani(const ChybaHistorie& chyba);
    void zavri();

    std::string soubor_;
    TrpelivostHistorie trpelivost_;
    std::unique_ptr<Databaze> databaze_;
    std::optional<ZapisovacHistorie> zapisovac_;
    bool vypnuto_ = false;
    std::deque<Ukol> fronta_;
    QTimer opakovani_;
    std::chrono::milliseconds pauza_{};
    std::optional<std::chrono::steady_clock::time_point> zaneprazdnenoOd_;
    bool zaneprazdneniOhlaseno_ = false;
};

}  // namespace vorlenta
