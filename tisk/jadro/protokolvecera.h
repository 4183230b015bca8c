#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "diplomy.h"
#include "protokol.h"
#include "stavvecera.h"
#include "vecer.h"
#include "vysledekrozjizdky.h"

namespace vorlenta {

// A club evening as a report, from its file and the heats run (per round, in running order),
// as the evening's state computes them (stavVecera): the program, every heat's results, each
// round's ranking and the evening's result. `jmena` names the roster's racers where the file
// names none.
Protokol protokolVecera(const Vecer& vecer,
                        const std::vector<std::vector<VysledekRozjizdky>>& odjete,
                        const std::map<std::int64_t, std::string>& jmena);

// The report's parts, which the results site shows as its pages do.

// An entrant's name: the evening's file's, else the roster's, else "Závodník <id>".
std::string jmenoVeVeceru(const Vecer& vecer, const std::map<std::int64_t, std::string>& jmena,
                          std::int64_t id);
// "15. 1. 2027 · 6 účastníků · 4 kanály"
std::string podtitulVecera(const Vecer& vecer);
// "Výsledek večera", or "Průběžný výsledek večera" while rounds are to be ranked.
std::string nadpisVysledku(const StavVecera& stav);
// "Runda 2: Závod na kola"
std::string nadpisRundy(const Vecer& vecer, std::size_t r);
// The heat's name in its round: "Finále A", else "Rozjížďka <i + 1>".
std::string nazevRozjizdky(const VysledekRozjizdky& v, std::size_t i);
TabulkaProtokolu tabulkaVysledkuVecera(const Vecer& vecer,
                                       const std::map<std::int64_t, std::string>& jmena,
                                       const StavVecera& stav);
TabulkaProtokolu tabulkaProgramu(const Vecer& vecer);
// A heat's racers by position: lane, name, laps, best lap, disqualified.
TabulkaProtokolu tabulkaRozjizdky(const Vecer& vecer,
                                  const std::map<std::int64_t, std::string>& jmena,
                                  const VysledekRozjizdky& v);
TabulkaProtokolu tabulkaPoradiRundy(const Vecer& vecer,
                                    const std::map<std::int64_t, std::string>& jmena,
                                    const PoradiRundy& poradi);

// The evening's result placed first to third, for the diplomas.
std::vector<Umisteni> stupneVecera(const Vecer& vecer,
                                   const std::vector<std::vector<VysledekRozjizdky>>& odjete,
                                   const std::map<std::int64_t, std::string>& jmena);

// The diplomas of the evening's first three (its file with the heats run), for the evening's
// name and date.
Protokol diplomyVecera(const Vecer& vecer, const std::map<std::int64_t, std::string>& jmena,
                       const TextyDiplomu& texty);

}  // namespace vorlenta
