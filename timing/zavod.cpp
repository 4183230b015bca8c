#include "zavod.h"

#include "nastaveni.h"

namespace vorlenta {

Zavod::Zavod(HostZavodu& host, const Nastaveni& nastaveni) : host_(host), nastaveni_(nastaveni) {}

void Zavod::vyplnPocatecniRadky() { stav_.vyplnPocatecniRadky(nastaveni_); }

void Zavod::restart() { stav_.restart(nastaveni_); }

void Zavod::cteni(std::int64_t, std::string_view) {}

void Zavod::start(std::int64_t) { stav_.StartDan = true; }

void Zavod::tabule(std::int64_t) {
    stav_.TabuleNaCeleObrazovce = true;
    stav_.vyplnJmena(nastaveni_);
}

void Zavod::ulityStart(std::int32_t kanal) {
    if (kanal >= 1 && kanal <= POCET_ZAVODNIKU) {
        stav_.PriznakyKanalu[static_cast<std::size_t>(kanal - 1)].Odstartovan = false;
    }
}

void Zavod::akce(std::int64_t, std::int32_t) {}

void Zavod::hodiny(std::int64_t) {}

bool Zavod::zavodSkoncil() const { return false; }

std::string Zavod::vysledky() const { return {}; }

}  // namespace vorlenta
