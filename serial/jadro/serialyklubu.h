#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "definiceserialu.h"

namespace vorlenta {

class Databaze;

// The club's championships in its database (the history's file, tables serialy, kola_serialu,
// zavody_serialu and tridy_serialu). Only the definitions are kept. Each change is one
// transaction; a refused definition throws ChybaSerialu and changes nothing, a failure of the
// file ChybaHistorie.
class SerialyKlubu {
  public:
    explicit SerialyKlubu(Databaze& databaze) : databaze_(databaze) {}

    // Every championship, whole, by name.
    std::vector<DefiniceSerialu> seznam();
    std::optional<DefiniceSerialu> nacti(std::int64_t id);
    std::optional<DefiniceSerialu> najdi(const std::string& nazev);
    // Stores a new one (id 0) or replaces the one of its id; returns its id.
    std::int64_t uloz(const DefiniceSerialu& definice);
    void smaz(std::int64_t id);

    // A race of the history by its key and back; none for a race the history lacks.
    std::optional<KlicZavodu> klic(std::int64_t zavod);
    // The keys of these races in their order; a race the history lacks is left out.
    std::vector<std::pair<std::int64_t, KlicZavodu>> klice(const std::vector<std::int64_t>& zavody);
    // Changes whenever a race is added, written anew or taken out: how many there are and the
    // newest id.
    std::pair<std::int64_t, std::int64_t> znamkaZavodu();
    std::optional<std::int64_t> zavod(const KlicZavodu& klic);

  private:
    // The championship whose column has the value, whole.
    template <typename Hodnota>
    std::optional<DefiniceSerialu> jeden(const char* sloupec, const Hodnota& hodnota);
    DefiniceSerialu doplnenaDefinice(DefiniceSerialu definice);
    void smazCasti(std::int64_t id);

    Databaze& databaze_;
};

}  // namespace vorlenta
