#pragma once

#include <vector>

#include "modelauta.h"
#include "zdrojpruchodu.h"

namespace vorlenta::simulator {

// The simulated field: cars on channels 1..pocetAut, their crossings merged in time order.
class SimulovanaAuta : public ZdrojPruchodu {
  public:
    SimulovanaAuta(const ParametryAut& parametry, std::int64_t pocatekHodin);

    std::optional<Pruchod> pristi() const override;
    void posun() override;
    int vychoziNadrz(int kanal) const override;

  private:
    // The car whose crossing comes first; the lower channel on a tie.
    std::size_t prvni() const;

    std::vector<ModelAuta> auta_;
};

}  // namespace vorlenta::simulator
