#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "limityserveru.h"
#include "nastavenizive.h"
#include "snimekzavodu.h"

namespace vorlenta {

class KolaZavodu;
class Oznameni;
class PrenosZavodu;
class ServerZive;

// The live results as the program runs them: the server on the address of the remembered
// options or of the command line, fed every snapshot of the race feed. An address it cannot
// listen on is said in a notice, and the race goes on without the page. Nothing listens before
// spust(). The race's lap list is kept here from the first snapshot on, whether a server runs
// or not, so that a server started or started again during a race serves every lap of it.
class ZiveVysledky : public QObject {
    Q_OBJECT
  public:
    // volba: --zive ADRESA:PORT of the command line, which wins over the remembered address
    // and port for this run (the remembered access code holds for it too).
    ZiveVysledky(const PrenosZavodu& prenos, Oznameni& oznameni,
                 const std::optional<QString>& volba, LimityServeru limity = {},
                 QObject* rodic = nullptr);
    ~ZiveVysledky() override;

    // The server starts on the options in force; a failure is said (and written to standard
    // error for unattended runs).
    void spust();
    // The server stops: no client is served any more.
    void zastav();

    // "Další možnosti ..." was confirmed: remembered options that changed take effect. Options
    // of the command line stay while the page's are as they were.
    void poZmene();

    // The championships' standings for the page /serie of every server started from now on.
    void nastavSerie(std::function<std::shared_ptr<const std::string>()> zdroj) {
        serie_ = std::move(zdroj);
    }

    bool bezi() const { return server_ != nullptr; }
    // The address a phone opens while the server runs; empty otherwise.
    QString adresa() const;
    // Why the last start failed; empty after a start that succeeded.
    const QString& chyba() const { return chyba_; }
    // The options in force (those of the last start or stop).
    const NastaveniZive& nastaveni() const { return nastaveni_; }

  private:
    void pouzij(const NastaveniZive& nastaveni);
    void ohlasChybu();

    const PrenosZavodu& prenos_;
    Oznameni& oznameni_;
    const LimityServeru limity_;
    std::optional<QString> volba_;
    NastaveniZive nastaveni_;
    NastaveniZive ulozene_;  // the remembered options as the last start or change found them
    std::shared_ptr<KolaZavodu> kola_;
    std::unique_ptr<ServerZive> server_;
    std::function<std::shared_ptr<const std::string>()> serie_;
    QString chyba_;
};

}  // namespace vorlenta
