#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "zavodnikklubu.h"

namespace vorlenta {

class Nastaveni;
class Soupiska;

struct VysledekImportu {
    int pridano = 0;   // new racers
    int doplneno = 0;  // racers the roster had, with fields filled in from the import
    std::vector<std::string> chyby{};
};

// Racers into the roster by name: a new name is a new racer; a name the roster has already
// (or had: a merged or renamed racer's) takes the non-empty fields of the columns given.
VysledekImportu importujZavodniky(Soupiska& soupiska, const std::vector<ZavodnikKlubu>& zavodnici,
                                  const std::vector<std::string>& sloupce);

// The rows of a CSV file (see csvsoupisky.h).
VysledekImportu importujCsv(Soupiska& soupiska, std::string_view bajty);

// A logo file as the roster takes it: the bytes of a BMP the board can show; empty, with the
// reason in `chyba`, for one it cannot.
using NacitacLoga = std::function<std::string(const std::string& cesta, std::string& chyba)>;
std::string logoZeSouboru(const std::string& cesta, std::string& chyba);

// The racers of a settings file: each name with its logo, which a racer the roster has already
// takes only when they have none.
VysledekImportu importujNastaveni(Soupiska& soupiska, const Nastaveni& nastaveni,
                                  const NacitacLoga& nactiLogo = logoZeSouboru);

}  // namespace vorlenta
