#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "stavzavodu.h"
#include "zavodnikklubu.h"

namespace vorlenta {

class Databaze;

// The club's roster in the club's database, the history's file: every racer the club has, with
// what the board, the voice and the live page need of them, and every result of the history
// tied to one of them. Each operation is one transaction; what the roster refuses throws
// ChybaSoupisky, a failure of the file ChybaHistorie.
class Soupiska {
  public:
    explicit Soupiska(Databaze& databaze) : databaze_(databaze) {}

    // The racers by name, the archived ones only when asked for; merged entries never (they
    // stand for the racer they were merged into). Without logos, photos and cars.
    std::vector<ZavodnikKlubu> seznam(bool archivovani = false);
    // A racer whole, with logo, photo and cars; a merged entry gives the racer it became.
    std::optional<ZavodnikKlubu> zavodnik(std::int64_t id);
    std::optional<ZavodnikKlubu> podleJmena(const std::string& jmeno);

    // A new racer; returns the id.
    std::int64_t pridej(ZavodnikKlubu zavodnik);
    // Stores every field and the cars. A new name renames the racer in the whole history,
    // whose results keep the name the race log carried.
    void uloz(const ZavodnikKlubu& zavodnik);
    void archivuj(std::int64_t id, bool archivovat);
    // Two entries that are the same racer: `zruseny` becomes part of `ponechany`, whose races,
    // wins and figures are then those of both, and whose empty fields take those of the other.
    // A race log that names the merged entry (by its key or its name) is this racer's.
    void sluc(std::int64_t ponechany, std::int64_t zruseny);

    // The racers of the newest race by channel (index 0 = channel 1; 0: nobody there), for the
    // grid to offer first.
    std::array<std::int64_t, POCET_ZAVODNIKU> poslednihoZavodu();

  private:
    void over(const ZavodnikKlubu& zavodnik) const;
    void zapis(const ZavodnikKlubu& zavodnik);
    void ulozAuta(const ZavodnikKlubu& zavodnik);

    Databaze& databaze_;
};

}  // namespace vorlenta
