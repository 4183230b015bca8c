#pragma once

#include <cstdint>

#include "penalizace.h"

namespace vorlenta {

// The race director's remembered options (QSettings, beside the INI file's path; never in the
// INI file), for the next start of a race.
class VolbyReditele {
  public:
    // "Nejkratší platné kolo" in milliseconds; 0 counts every crossing.
    static std::int32_t nejkratsiKoloMs();
    static void ulozNejkratsiKolo(std::int32_t ms);
    // "Ulitý start": the question (the default), a time penalty of so many seconds without a
    // question, or no reaction.
    static ReakceNaUlityStart reakceNaUlityStart();
    static std::int32_t penalizaceUlitehoStartuS();
    static void ulozUlityStart(ReakceNaUlityStart reakce, std::int32_t sekundy);
};

}  // namespace vorlenta
