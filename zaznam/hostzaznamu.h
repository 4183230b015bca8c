#pragma once

#include <optional>
#include <utility>

#include "hostzavodu.h"

namespace vorlenta {

// Passes everything on to the program's host and remembers the answer to the engine's
// question, which the log line of the poll carries, and whether a finish or the end of the race
// was reported, which the log hands to the disk at once.
class HostZaznamu : public HostZavodu {
  public:
    explicit HostZaznamu(HostZavodu& host) : host_(host) {}

    void zprava(const std::string& text, const std::string& titulek, Ikona ikona) override;
    void oznam(const std::string& text, const std::string& titulek, Ikona ikona) override;
    bool otazka(const std::string& text, const std::string& titulek, Ikona ikona) override;
    void zvuk(const std::string& cesta) override;
    void spustCasovacCteni(std::int32_t intervalMs) override;
    void zastavCasovacCteni() override;
    void nastavTitulek(const std::string& titulek) override;
    void deni(const Deni& deni) override;

    // The first answer since the last call, if any; forgotten afterwards.
    std::optional<bool> vezmiOdpoved();
    // A racer finished or the race ended since the last call.
    bool vezmiCil() { return std::exchange(cil_, false); }

  private:
    HostZavodu& host_;
    std::optional<bool> odpoved_;
    bool cil_ = false;
};

}  // namespace vorlenta
