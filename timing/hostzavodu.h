#pragma once

#include <cstdint>
#include <string>

#include "deni.h"

namespace vorlenta {

enum class Ikona { zadna, chyba, varovani, otazka, informace };

// Everything the race engine asks of the world around it. Questions and messages are modal:
// the call returns when the user has answered.
class HostZavodu {
  public:
    virtual ~HostZavodu() = default;
    virtual void zprava(const std::string& text, const std::string& titulek, Ikona ikona) = 0;
    // What the race director's tools refuse (a lap correction that cannot be): the race goes on
    // and nobody must answer, so a host with a window shows it beside the race, never in its
    // way. Elsewhere it is a message like the others.
    virtual void oznam(const std::string& text, const std::string& titulek, Ikona ikona) {
        zprava(text, titulek, ikona);
    }
    // Yes/No question; true for Yes.
    virtual bool otazka(const std::string& text, const std::string& titulek, Ikona ikona) = 0;
    // Plays a WAV file by its path relative to the working folder; a new sound cuts the last.
    virtual void zvuk(const std::string& cesta) = 0;
    virtual void spustCasovacCteni(std::int32_t intervalMs) = 0;
    virtual void zastavCasovacCteni() = 0;
    virtual void nastavTitulek(const std::string& titulek) = 0;
    // What just happened in the race, in the order it happened. A host that follows no view
    // ignores it.
    virtual void deni(const Deni& deni) { (void)deni; }
};

}  // namespace vorlenta
