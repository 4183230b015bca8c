#pragma once

#include <memory>
#include <string>

#include "proudzaznamu.h"
#include "volby.h"
#include "vystup.h"

namespace vorlenta::simulator {

inline constexpr int KOD_V_PORADKU = 0;
inline constexpr int KOD_CHYBA = 1;
inline constexpr int KOD_CHYBNE_VOLBY = 2;

// One run of the simulator as its options say; reports faults in Czech on standard error.
class Simulator {
  public:
    explicit Simulator(Volby volby) : volby_(std::move(volby)) {}

    // The exit code.
    int spust();

  private:
    int zapisNastaveni() const;
    std::unique_ptr<ZdrojPruchodu> vytvorZdroj() const;
    int vysilejDoCile(ProudZaznamu& proud) const;
    int doSouboru(ProudZaznamu& proud) const;
    int naPseudoterminal(ProudZaznamu& proud) const;
    int doZarizeni(ProudZaznamu& proud) const;
    int vysilej(ProudZaznamu& proud, Vystup& vystup, bool casovat) const;

    Volby volby_;
};

}  // namespace vorlenta::simulator
