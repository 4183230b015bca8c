#pragma once

#include <QString>
#include <string>

namespace vorlenta {
class Dialogy;
}

inline constexpr char16_t FILTR_VYSLEDKU[] = u"CSV (oddělený čárkou) (*.csv)|*.csv|";

// The end of a race: asks whether to save the results, and while the user picks a file that
// cannot be written, says so and offers the save dialog again, so that a mistyped folder or a
// full disk never costs the results. The path written, or empty when the user said No or
// cancelled.
QString ulozVysledky(vorlenta::Dialogy& dialogy, const std::string& textVysledku);
