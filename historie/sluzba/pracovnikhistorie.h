#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "databaze.h"
#include "vstuphistorie.h"
#include "zapisovachistorie.h"

namespace vorlenta {

class ChybaHistorie;

// The history's own thread: it opens the file when there is first something to write, writes
// each input of the race in a transaction of its own, and rebuilds races from logs. After a
// failure it writes no more in this run; the race log still holds everything, and the next
// start offers to add what is missing. Its methods run on its thread (queued by the service).
class PracovnikHistorie : public QObject {
    Q_OBJECT
  public:
    explicit PracovnikHistorie(std::string soubor);
    ~PracovnikHistorie() override;

    // The race log of this run (empty when it could not be created).
    void zacniZaznam(const std::string& cesta);
    void zapis(const VstupHistorie& vstup);
    // The program ends: the last race is closed and the log counts as whole.
    void uzavri();
    void najdiRekord(std::int32_t delkaDrahy);
    void najdiChybejici(const std::string& slozka);
    void dopln(const std::vector<std::string>& cesty);
    void vynechej(const std::vector<std::string>& cesty);

    // Set from the service's thread when the program ends: a rebuild stops after its log.
    std::atomic<bool> konci{false};

  signals:
    // Something the user must know, once: the file is damaged and was moved aside, or the
    // history cannot be written.
    void zprava(const QString& text);
    void rekord(int delkaDrahy, int cas, const QString& jmeno);  // cas < 0: no record
    void chybejici(const QStringList& cesty);
    void doplneno(int pridano, const QStringList& chyby);

  private:
    bool otevri();
    void selhani(const ChybaHistorie& chyba);

    std::string soubor_;
    std::unique_ptr<Databaze> databaze_;
    std::optional<ZapisovacHistorie> zapisovac_;
    bool vypnuto_ = false;
};

}  // namespace vorlenta
