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

// Where the results of a race are kept whatever the user answers: beside the race log, named
// after it and the race's number in this run ("zavod-2026-12-15-093012-2.csv" for the second
// race of that log). Empty without a log.
QString cestaVysledkuZavodu(const QString& cestaZaznamu, int cisloZavodu);
