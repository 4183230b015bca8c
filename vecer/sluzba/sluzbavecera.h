#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "odpocetrozjizdky.h"
#include "pristirozjizdka.h"
#include "sberrozjizdky.h"
#include "snimekzavodu.h"
#include "stavvecera.h"
#include "vecer.h"

namespace vorlenta {

class PrenosZavodu;

// The club evening as it runs: its file, the heats run with their results (kept in the file
// after every heat), its state (stavVecera, computed anew after every change) and the countdown
// to the next heat. It follows the race feed: a race that ends as a heat of this evening is that
// heat run. Whoever starts a race asks it for the next heat (pristi) and puts it into the race.
class SluzbaVecera : public QObject {
    Q_OBJECT
  public:
    // cestaZaznamu: the race log of this run, whose file name each heat keeps.
    SluzbaVecera(const PrenosZavodu& prenos, std::function<QString()> cestaZaznamu,
                 QObject* rodic = nullptr);

    // Opens an evening's file; the reason (in Czech) when it cannot be.
    QString otevri(const QString& cesta);
    // Runs this evening, kept in this file from now on; the reason when it cannot be written.
    QString nastav(Vecer vecer, const QString& cesta);
    void zavri();

    bool otevren() const { return vecer_.has_value(); }
    const Vecer& vecer() const { return *vecer_; }
    const QString& cesta() const { return cesta_; }
    const StavVecera& stav() const { return stav_; }
    std::optional<PripravaRozjizdky> pristi() const;
    OdpocetRozjizdky& odpocet() { return odpocet_; }

    void nastavJmena(JmenoUcastnika jmeno) { jmeno_ = std::move(jmeno); }
    std::string jmeno(std::int64_t id) const;

    // The changes while the evening runs; each saves the file. A late entrant joins from the
    // round of the next heat on; a withdrawn one drives no heat not yet run; a swap exchanges
    // two entrants' places in the entrants' order; a voided heat (by its index in vecer().odjete)
    // runs again, its reason kept.
    QString pridejUcastnika(std::int64_t id, const std::string& jmeno);
    QString odstup(std::int64_t id, bool odstoupit = true);
    QString prohod(std::int64_t a, std::int64_t b);
    // Two racers of a heat not yet run (round and heat from 0, as stav() plans them) change
    // channels; the reason when they cannot.
    QString prohodKanaly(std::size_t runda, std::size_t rozjizdka, std::int64_t a, std::int64_t b);
    QString zrus(std::size_t odjeta, const std::string& duvod);

  signals:
    // Anything of the evening changed: the window and the board show it anew.
    void zmena();
    // A heat's results were kept; the next heat, if any, is what the board and the voice tell.
    void rozjizdkaOdjeta();
    // That heat was the evening's last: every round is ranked (again, after a voided heat ran
    // anew). After rozjizdkaOdjeta.
    void vecerSkoncil();
    // The evening's file could not be written (in Czech); the evening goes on in memory.
    void chyba(const QString& text);

  private:
    void priSnimku(const SnimekPtr& snimek);
    QString ulozAPrepocitej();
    void prepocitej();

    std::function<QString()> cestaZaznamu_;
    std::optional<Vecer> vecer_;
    QString cesta_;
    StavVecera stav_{};
    SberRozjizdky sber_;
    OdpocetRozjizdky odpocet_;
    JmenoUcastnika jmeno_;
};

// A new evening's key: random, so that no two evenings share one.
std::string novyKlicVecera();

}  // namespace vorlenta
