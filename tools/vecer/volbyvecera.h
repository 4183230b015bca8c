#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formatrozjizdek.h"

namespace vorlenta {

// `vorlenta-vecer rozpis FORMAT N K [--postup M]`
struct VolbyRozpisuVecera {
    FormatRozjizdek format = FormatRozjizdek::najednou;
    int ucastniku = 0;
    int kanalu = 0;
    int postup = 0;
};

// `vorlenta-vecer serie HISTORIE [--body P1,P2,...] [--skrtat N] [--minimum M] [--zavody ID,...]`
// or `vorlenta-vecer serie HISTORIE --serial NAZEV`
struct VolbySerie {
    std::string historie{};
    std::vector<int> body{};  // empty: the default table
    int skrtat = 0;
    int minimum = 0;
    std::optional<std::vector<std::int64_t>> zavody{};
    std::optional<std::string> serial{};  // a championship defined in the program, by name
};

// `vorlenta-vecer prepocet VECER ZAZNAM...`
struct VolbyPrepoctu {
    std::string vecer{};
    std::vector<std::string> zaznamy{};
};

// `vorlenta-vecer pdf HISTORIE --zavod ID|--vecer SOUBOR|NÁZEV -o SOUBOR.pdf [--diplomy]
// [--vecery SLOŽKA] [--klub TEXT] [--logo OBRÁZEK]` and `vorlenta-vecer web HISTORIE -o SLOŽKA
// [--vecery SLOŽKA] [--klub TEXT]`
struct VolbyTiskuVecera {
    bool web = false;
    std::string historie{};
    std::int64_t zavod = 0;
    std::string vecer{};   // an evening's file, or the name of one in `vecery`; empty: a race
    std::string vecery{};  // the folder of the evenings' files; empty: none for web, "." for pdf
    bool diplomy = false;
    std::string vystup{};
    std::string klub{};
    std::string logo{};
};

struct VolbyVecera {
    bool napoveda = false;
    std::optional<VolbyPrepoctu> prepocet{};
    std::optional<VolbyTiskuVecera> tisk{};
    std::optional<VolbyRozpisuVecera> rozpis{};
    std::optional<VolbySerie> serie{};
};

// Exit codes of the tool.
inline constexpr int VECER_HOTOVO = 0;
inline constexpr int VECER_CHYBA_HISTORIE = 1;  // the history cannot be read or lacks a race
inline constexpr int VECER_CHYBA_VOLEB = 2;     // wrong options or an impossible schedule
// prepocet: the logs' heats differ from those the evening's file holds
inline constexpr int VECER_NESOUHLASI = 3;

// The usage text, in Czech, ended by "\n".
extern const char* const NAPOVEDA_VECERA;

// The arguments after the program's name; none when they are wrong (chyba then says why, in
// Czech). The numbers of the schedule are checked by chybaRozpisu, not here.
std::optional<VolbyVecera> ctiVolbyVecera(const std::vector<std::string>& argumenty,
                                          std::string& chyba);

}  // namespace vorlenta
