#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "mezipamethlasu.h"
#include "mluvci.h"
#include "prehravachlasu.h"
#include "syntezahlasu.h"

namespace vorlenta {

// The voice as the program has it: each piece of a phrase from the recorded clips or rendered
// once by espeak-ng and kept (MezipametHlasu), the pieces laid end to end with their pauses and
// played on the voice's own channel (PrehravacHlasu). Pieces are rendered one at a time in the
// background: those of the phrase to be said first, then the racers' names, then the fixed
// pieces. A render that hangs, or an output that never starts, costs one phrase: it is not said,
// and the next one is.
class MluvciEspeak : public Mluvci {
    Q_OBJECT
  public:
    explicit MluvciEspeak(QString slozkaMezipameti = MezipametHlasu::vychoziSlozka(),
                          QObject* rodic = nullptr);

    // espeak-ng is there to render with.
    static bool dostupny();
    // Another time limit of a render (tests).
    void nastavLimitVyroby(int ms) { synteza_.nastavLimit(ms); }

    void rekni(const Fraze& fraze) override;
    void zastav() override;
    void priprav(const std::vector<CastFraze>& casti) override;

    const PrehravacHlasu& prehravac() const { return prehravac_; }
    MezipametHlasu& mezipamet() { return mezipamet_; }
    // Pieces still waiting to be rendered, or being rendered.
    std::size_t kVyrobe() const {
        return nalehave_.size() + jmena_.size() + pevne_.size() + (vyrabena_ ? 1 : 0);
    }

  signals:
    // espeak-ng could not render a piece: the voice is not available, with the reason.
    void selhani(const QString& duvod);
    // A phrase was given up (a render that hung, an output that did not start), with the
    // reason; the voice goes on.
    void zaseknuti(const QString& duvod);

  private:
    void zarad(const CastFraze& cast, std::deque<CastFraze>& rada);
    void vyrobDalsi();
    void vyrobeno(const QString& cesta, bool uspech, const QString& chyba);
    void vyprselo(const QString& chyba);
    void zkusPrehrat();

    MezipametHlasu mezipamet_;
    SyntezaHlasu synteza_;
    PrehravacHlasu prehravac_;
    std::deque<CastFraze> nalehave_;  // the pieces of the phrase to be said
    std::deque<CastFraze> jmena_;
    std::deque<CastFraze> pevne_;
    std::optional<CastFraze> vyrabena_;
    std::set<std::string> zarazene_;  // texts waiting or being rendered
    std::optional<Fraze> cekajici_;   // the phrase to say once its pieces are there
};

}  // namespace vorlenta
