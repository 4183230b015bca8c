#pragma once

// The sounds and message texts of the race engine. Operators know the texts by heart and the
// sound files are named by these paths in every installation, so they never change.

namespace vorlenta::hlaseni {

inline constexpr const char* ZVUK_BEEP = "soubory/beep.wav";
inline constexpr const char* ZVUK_KOLO = "soubory/nextRounds.wav";
inline constexpr const char* ZVUK_CIL = "soubory/finish.wav";
inline constexpr const char* ZVUK_MALO_PALIVA = "soubory/fuellow.wav";
inline constexpr const char* ZVUK_VYJETI = "soubory/relais.wav";
inline constexpr const char* ZVUK_GO = "soubory/go.wav";
// A track call and the race going on after it.
inline constexpr const char* ZVUK_PRERUSENI = "soubory/prerus.wav";

inline constexpr const char* HARDWARE_NEKOMUNIKUJE =
    "Hardware nekomunikuje! Přejete si pokračovat?";
inline constexpr const char* CHYBNA_DATA =
    "Zpracovávaná data nejsou korektní, neodpovídají formátování!";
inline constexpr const char* AKCE_PROBIHA = "Akce se právě provádí, strpení ...";
inline constexpr const char* AKCE_V_ROZPORU = "Akce nelze provést, je v rozporu s logikou!";
inline constexpr const char* DISKVALIFIKOVAN_ZACATEK = "Závodník [";
inline constexpr const char* DISKVALIFIKOVAN_KONEC =
    "] již byl diskvalifikován! Prosím, opusťte závod.";

// A lap correction the race cannot take; the racer's name goes between the brackets.
inline constexpr const char* OPRAVA_PRED_STARTEM = "Kola lze opravovat až po startu závodu.";
inline constexpr const char* OPRAVA_DRAHA = "Na dráze ";
inline constexpr const char* OPRAVA_BEZ_ZAVODNIKA = " nejede žádný závodník.";
inline constexpr const char* OPRAVA_POD_NULU = "] nemá žádné kolo, které by šlo odebrat.";
inline constexpr const char* OPRAVA_DISKVALIFIKOVAN = "] je diskvalifikován, kolo mu nelze přidat.";
inline constexpr const char* OPRAVA_V_CILI = "] už dojel do cíle, kolo mu nelze přidat.";

inline constexpr const char* TITULEK_CHYBA = "Chyba";
inline constexpr const char* TITULEK_INFORMACE = "Informace";
inline constexpr const char* TITULEK_INFORMACE_MALE = "informace";
inline constexpr const char* TITULEK_VAROVANI = "Varování";

// The odd capitals of "VOLENá KOLA" and "čAS ZáVODU" are what operators know; keep them.
inline constexpr const char* TITULEK_OKNA =
    "..:: Základní program modelové autodráhy Vorlenta ::.. VOLENá KOLA: ";
inline constexpr const char* TITULEK_CAS = " / čAS ZáVODU: ";

inline constexpr const char* PORADI_ZACATEK = "( )";
inline constexpr const char* PORADI_VYRAZEN = "!";
inline constexpr const char* PORADI_GO = "GO";
inline constexpr const char* ZTRATA_VEDENI = "- průběžné vedení -";
inline constexpr const char* ZTRATA_DISKVALIFIKACE = "- diskvalifikace -";
inline constexpr const char* NEZNAMA_HODNOTA = "...";

}  // namespace vorlenta::hlaseni
