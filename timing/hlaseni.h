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

// A penalty or warning the race cannot take; the racer's name goes between the brackets. The
// race director reads it on the board (later on his tablet), never in a box.
inline constexpr const char* PENALIZACE_PRED_STARTEM =
    "Penalizaci ani varování nelze udělit před startem závodu.";
inline constexpr const char* PENALIZACE_DRAHA = "Dráha ";
inline constexpr const char* PENALIZACE_ZADNA_DRAHA = " neexistuje, dráhy jsou 1 až 8.";
inline constexpr const char* PENALIZACE_DISKVALIFIKOVAN =
    "] je diskvalifikován, penalizaci ani varování mu nelze udělit.";
inline constexpr const char* PENALIZACE_PODLE_KOLA =
    "V kvalifikaci a v tréninku rozhoduje nejrychlejší kolo: penalizaci času ani kol nelze "
    "udělit, jen varování.";
inline constexpr const char* PENALIZACE_SEKUNDY = "Časová penalizace může mít 1 až 60 sekund.";
inline constexpr const char* PENALIZACE_KOLA = "Penalizace kol může vzít 1 až 10 kol.";
inline constexpr const char* PENALIZACE_MALO_KOL = "] nemá tolik kol, kolik má penalizace vzít.";
inline constexpr const char* PENALIZACE_ULITY_PO_STARTU =
    "Ulitý start lze penalizovat jen před startovním signálem.";
inline constexpr const char* PENALIZACE_ULITY_BEZ_PRUJEZDU =
    "] před startem nepřejel čáru, ulitý start nelze penalizovat.";
inline constexpr const char* PENALIZACE_ULITY_UZ_MA = "] už má penalizaci za ulitý start.";
inline constexpr const char* PENALIZACE_CISLO = "Penalizace číslo ";
inline constexpr const char* PENALIZACE_NENI = " v tomto závodě není.";
inline constexpr const char* PENALIZACE_UZ_ZRUSENA = " už byla zrušena.";
inline constexpr const char* DUVOD_CHYBI = "Uveďte důvod penalizace.";
inline constexpr const char* DUVOD_DLOUHY = "Důvod může mít nejvýše 80 znaků.";
inline constexpr const char* DUVOD_RIDICI_ZNAKY = "Důvod nesmí obsahovat řídicí znaky.";
inline constexpr const char* DUVOD_NENI_TEXT = "Důvod není platný text v UTF-8.";
// The reason a jump start's penalty carries.
inline constexpr const char* DUVOD_ULITY_START = "Ulitý start";

inline constexpr const char* TITULEK_CHYBA = "Chyba";
inline constexpr const char* TITULEK_INFORMACE = "Informace";
inline constexpr const char* TITULEK_INFORMACE_MALE = "informace";
inline constexpr const char* TITULEK_VAROVANI = "Varování";

// The odd capitals of "VOLENá KOLA" and "čAS ZáVODU" are what operators know; keep them.
inline constexpr const char* TITULEK_PROGRAMU =
    "..:: Základní program modelové autodráhy Vorlenta ::.. ";
inline constexpr const char* TITULEK_OKNA =
    "..:: Základní program modelové autodráhy Vorlenta ::.. VOLENá KOLA: ";
inline constexpr const char* TITULEK_CAS = " / čAS ZáVODU: ";
// The sessions against the clock and practice name themselves in the title instead of laps.
inline constexpr const char* TITULEK_NA_CAS = "ZÁVOD NA ČAS ";
inline constexpr const char* TITULEK_KVALIFIKACE = "KVALIFIKACE ";
inline constexpr const char* TITULEK_TRENINK = "TRÉNINK";
inline constexpr const char* TITULEK_ZBYVA = " / ZBÝVÁ ";

inline constexpr const char* PORADI_ZACATEK = "( )";
inline constexpr const char* PORADI_VYRAZEN = "!";
inline constexpr const char* PORADI_GO = "GO";
inline constexpr const char* ZTRATA_VEDENI = "- průběžné vedení -";
inline constexpr const char* ZTRATA_DISKVALIFIKACE = "- diskvalifikace -";
inline constexpr const char* NEZNAMA_HODNOTA = "...";

}  // namespace vorlenta::hlaseni
