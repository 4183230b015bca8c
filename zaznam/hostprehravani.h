#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "hostzavodu.h"

namespace vorlenta {

// The host of a replay: it writes down every message, question and sound in the order the
// engine produced them, and answers a question with the answer the log holds; a question the
// log does not answer counts as Yes.
class HostPrehravani : public HostZavodu {
  public:
    // vypis gets "zvuk PATH", "zprava CAPTION: TEXT", "otazka CAPTION: TEXT" and "zadal INPUT:
    // WHO" lines; none keeps quiet.
    explicit HostPrehravani(std::ostream* vypis) : vypis_(vypis) {}

    // An input given from afar, before what it made happen: "zadal preruseni: jezdec 2".
    void zadal(std::string_view udalost, const std::string& kdo);
    // The answer to the next question; it answers one question only.
    void nastavOdpoved(std::optional<bool> odpoved) { odpoved_ = odpoved; }
    // Who hears what happened in the race (the player's listing of laps, a rebuilt history).
    void sledujDeni(std::function<void(const Deni&)> sledovani) {
        sledovani_ = std::move(sledovani);
    }

    void zprava(const std::string& text, const std::string& titulek, Ikona ikona) override;
    bool otazka(const std::string& text, const std::string& titulek, Ikona ikona) override;
    void zvuk(const std::string& cesta) override;
    void spustCasovacCteni(std::int32_t) override {}
    void zastavCasovacCteni() override {}
    void nastavTitulek(const std::string& titulek) override { titulek_ = titulek; }
    const std::string& titulek() const { return titulek_; }
    void deni(const Deni& deni) override;

  private:
    std::ostream* vypis_;
    std::optional<bool> odpoved_;
    std::function<void(const Deni&)> sledovani_;
    std::string titulek_;
};

}  // namespace vorlenta
