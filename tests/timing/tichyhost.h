#pragma once

#include <cstdint>
#include <string>

#include "hostzavodu.h"

namespace vorlenta {

// A host that shows nothing and answers every question Yes, for measuring the engine alone.
class TichyHost : public HostZavodu {
  public:
    void zprava(const std::string&, const std::string&, Ikona) override {}
    bool otazka(const std::string&, const std::string&, Ikona) override { return true; }
    void zvuk(const std::string&) override {}
    void spustCasovacCteni(std::int32_t) override {}
    void zastavCasovacCteni() override {}
    void nastavTitulek(const std::string&) override {}
};

}  // namespace vorlenta
