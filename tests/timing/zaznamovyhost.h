#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "hostzavodu.h"

namespace vorlenta::test {

// A host for the engine that writes down every call, one line each and in order:
// "zvuk PATH", "zprava CAPTION: TEXT", "otazka CAPTION: TEXT", "spust MS", "zastav" and
// "titulek TEXT". Questions take the scripted answers in turn; with none left the answer is
// Yes. The icon of each message and question is kept apart in `ikony`, the engine's reports
// of what happened in `zpravyDeni` (see popisDeni).
class ZaznamovyHost : public HostZavodu {
  public:
    std::vector<std::string> udalosti;
    std::vector<Ikona> ikony;
    std::vector<std::string> zpravyDeni;
    std::deque<bool> odpovedi;

    void zprava(const std::string& text, const std::string& titulek, Ikona ikona) override {
        udalosti.push_back("zprava " + titulek + ": " + text);
        ikony.push_back(ikona);
    }
    bool otazka(const std::string& text, const std::string& titulek, Ikona ikona) override {
        udalosti.push_back("otazka " + titulek + ": " + text);
        ikony.push_back(ikona);
        if (odpovedi.empty()) {
            return true;
        }
        const bool odpoved = odpovedi.front();
        odpovedi.pop_front();
        return odpoved;
    }
    void zvuk(const std::string& cesta) override { udalosti.push_back("zvuk " + cesta); }
    void spustCasovacCteni(std::int32_t intervalMs) override {
        udalosti.push_back("spust " + std::to_string(intervalMs));
    }
    void zastavCasovacCteni() override { udalosti.push_back("zastav"); }
    void nastavTitulek(const std::string& titulek) override {
        udalosti.push_back("titulek " + titulek);
    }
    void deni(const Deni& d) override { zpravyDeni.push_back(popisDeni(d)); }

    // The lines written since the last call.
    std::vector<std::string> vyzvedni() {
        ikony.clear();
        return std::exchange(udalosti, {});
    }
    std::vector<std::string> vyzvedniDeni() { return std::exchange(zpravyDeni, {}); }
};

}  // namespace vorlenta::test
