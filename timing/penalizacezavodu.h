#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hostzavodu.h"
#include "nastavenizavodu.h"
#include "penalizace.h"
#include "stavzavodu.h"

namespace vorlenta {

class Nastaveni;

// The race director's penalties and warnings, and taking one back. A penalty is kept under its
// number in the race; a time penalty counts at the finish (PoradiCile), a lap penalty takes its
// laps at once as a correction does, a warning changes nothing but is shown, said and kept.
// What the race cannot take is refused with a report (odmitnuti) that says why, never with a
// box: the race director reads it on the board or on his tablet while the race goes on.
class PenalizaceZavodu {
  public:
    PenalizaceZavodu(StavZavodu& stav, const Nastaveni& nastaveni, const NastaveniZavodu& zavod,
                     HostZavodu& host, std::int64_t t);

    void udel(Penalizace penalizace);
    // By the number the penalty got when it was given.
    void zrus(std::int32_t cislo);

  private:
    std::optional<std::string> odmitnuti(const Penalizace& p) const;
    std::optional<std::string> odmitnutiUlitehoStartu(const Penalizace& p) const;
    std::optional<std::string> odmitnutiMnozstvi(const Penalizace& p) const;
    std::string zavodnik(int radek) const;
    void odmitni(int radek, const std::string& text);
    void ohlas(DruhDeni druh, const UdelenaPenalizace& udelena);
    void upravKola(int radek, std::int32_t pocet);

    StavZavodu& stav_;
    const Nastaveni& nastaveni_;
    const NastaveniZavodu& zavod_;
    HostZavodu& host_;
    std::int64_t t_;
};

}  // namespace vorlenta
