/*
 * Holds the simulator's usage text, which main prints to standard output for --help. The text is
 * fixed: no number in it is taken from the constants that the simulation uses, so the two have to
 * be changed together.
 */
#include "volby.h"

namespace vorlenta::simulator {

// Defaults repeated here by hand are those of ParametryAut (4 cars, 5000 ms, spread 800 ms, chance
// 0.05, 30 laps, seed 1), VYCHOZI_DOBA_RESTARTU (2 s) and VYCHOZI_DELKA_SUMU (64 bytes). The extra
// 1.5 to 4 s for leaving the track and 3 s for the pit lane repeat PRODLEVA_VYJETI_OD,
// PRODLEVA_VYJETI_DO and ZASTAVKA_V_BOXECH. With the default lap and spread, ModelAuta keeps an
// ordinary lap within 4200 to 5800 ms, and the longest possible lap, off the track and through the
// pits, takes 5800 + 4000 + 3000 = 12800 ms.
std::string textNapovedy() {
    // A raw string: line breaks, indentation and quotes are printed just as they stand here, so
    // the columns must be aligned with spaces. The text starts right after the opening
    // parenthesis, or the help would begin with an empty line, and it ends with its own line
    // break, as main adds none. A closing parenthesis directly followed by a double quote would
    // end the literal early, so that pair must not appear in the text.
    return R"(Použití: vorlenta-simulator [VOLBY]

Simulátor jednotky dráhy. Chová se jako časomíra dráhy na sériové lince: stále dokola
posílá záznamy kanálů 1 až 32 rychlostí linky 57 600 Bd (8 datových bitů, bez parity,
1 stop bit). Každý záznam nese stav nádrže (7 plná až 0 prázdná), příznak (3 = auto v
tomto kole vyjelo z dráhy) a čas posledního průjezdu cílem podle hodin jednotky v ms.
Kanály bez auta mají čas 0.

Kam posílat (nejvýše jedno; bez nich otevře pseudoterminál a vypíše jeho cestu):
  --odkaz CESTA          otevře pseudoterminál a vytvoří na něj symbolický odkaz CESTA
                         (dřívější odkaz nahradí, při ukončení ho smaže); v programu
                         Vorlenta pak zadejte CESTU jako komunikační port
  --zarizeni CESTA       posílá do sériového zařízení, např. /dev/ttyS0 nebo /dev/ttyUSB0;
                         s počítačem, na kterém běží program, ho spojuje křížený kabel
                         (null-modem)
  --soubor CESTA         zapíše proud bajtů bez čekání do souboru, "-" = standardní
                         výstup; nasimuluje tolik času, kolik udává --delka (výchozí 60 s)
  --delka SEKUNDY        skončí po této době (u --soubor simulované, jinak skutečné)

Simulace aut:
  --auta POČET           počet aut na kanálech 1 až POČET, 0 až 32 (výchozí 4)
  --kolo MS              střední doba kola v ms, 1000 až 3600000 (výchozí 5000)
  --rozptyl MS           rozptyl doby kola v ms, nejvýše polovina doby kola (výchozí 800);
                         každé auto má své tempo a běžná kola leží v mezích kolo ± rozptyl
  --vyjeti P             pravděpodobnost vyjetí z dráhy v jednom kole, 0 až 1 (výchozí
                         0.05); kolo s vyjetím má příznak 3 a je o 1,5 až 4 s delší
  --nadrz KOL            za kolik kol se plná nádrž vyprázdní (číslice 7 až 0), 0 = bez
                         spotřeby (výchozí 30); po kole, které skončí s prázdnou nádrží,
                         jede auto kolo přes boxy, o 3 s delší, a to končí s plnou nádrží
  --semeno ČÍSLO         semeno náhodného generátoru (výchozí 1); stejné semeno a volby
                         dají vždy stejný průběh
  --hodiny MS            počáteční stav hodin jednotky v ms (výchozí 0)

Přehrání připravených průjezdů (místo simulace aut):
  --scenar SOUBOR        průjezdy ze souboru, na každém řádku „čas kanál nádrž příznak“
                         oddělené mezerami (čas v ms podle hodin jednotky); prázdné řádky
                         a text od znaku # se přeskakují

Poruchy na požádání (ČAS = sekundy od začátku vysílání, lze opakovat):
  --vypadek ČAS:DÉLKA    vytažený kabel: linka DÉLKA sekund mlčí; pseudoterminál z --odkaz
                         přitom zmizí a pak se objeví znovu (jako převodník USB), hodiny
                         jednotky běží dál
  --restart-jednotky ČAS[:DÉLKA]
                         jednotka vypnuta a zapnuta: DÉLKA sekund ticho (výchozí 2), pak
                         všechny kanály hlásí čas 0 a hodiny jednotky běží znovu od 0;
                         průjezdy během vypnutí jednotka nezaznamená
  --sum ČAS[:BAJTŮ]      dávka poškozených bajtů: od prvního záznamu v čase ČAS se BAJTŮ
                         bajtů (výchozí 64) nahradí náhodnými
  --prujezdy SOUBOR      zapisuje každý odeslaný průjezd, jakmile jednotka poprvé pošle jeho
                         záznam: „čas kanál čas_jednotky nádrž příznak“ (čas podle hodin
                         prvního zapnutí); průjezd přepsaný dalším dřív, než odešel, chybí

Ostatní:
  --demo-nastaveni SOUBOR
                         zapíše ukázkové nastavení programu Vorlenta (tovární hodnoty,
                         čtyři závodníci, komunikační port = cesta z --odkaz nebo
                         --zarizeni) v kódování Windows-1250 a skončí
  -h, --help             vypíše tuto nápovědu

Hodnotu lze zadat i jako --volba=hodnota. Simulátor ukončíte klávesami Ctrl+C
(nebo signálem TERM); odkaz z --odkaz přitom smaže.

Návratový kód: 0 v pořádku, 1 chyba za běhu (zařízení, soubor, scénář), 2 chybné volby.

Příklady:
  vorlenta-simulator --odkaz /tmp/trat
  vorlenta-simulator --zarizeni /dev/ttyUSB0 --auta 6 --kolo 4200 --rozptyl 500
  vorlenta-simulator --soubor zaznam.bin --delka 120 --semeno 7
  vorlenta-simulator --odkaz /tmp/trat --vypadek 60:5 --restart-jednotky 120 --sum 150
)";
}

}  // namespace vorlenta::simulator
