#include "zpravyzavodu.h"

#include "stavjson.h"
#include "tematavysilani.h"

namespace vorlenta {
namespace {

using json = JsonZive;

// Names the live results cannot encode (bytes that are no UTF-8) are sent with the replacement
// character rather than not at all.
std::string text(const json& objekt) {
    return objekt.dump(-1, ' ', false, json::error_handler_t::replace);
}

json kanal(const Deni& d) {
    return d.radek >= 0 ? json(d.radek + 1) : json(nullptr);
}

const std::string& jmeno(const Deni& d, const SnimekZavodu& s) {
    return s.zavodnici[static_cast<std::size_t>(d.radek)].jmeno;
}

bool jeRadekZavodnika(const Deni& d) {
    return d.radek >= 0 && d.radek < POCET_ZAVODNIKU;
}

// The name an event goes under: the one the race's records keep it under, and the start signal,
// which they keep elsewhere. Crossings that counted no lap for an ordinary reason (a channel's
// first record, the start crossing, ...) and changed rows are no events.
std::string_view nazevUdalosti(const Deni& d) {
    return d.druh == DruhDeni::start ? std::string_view("start") : kodDeni(d);
}

}  // namespace

ZpravyZavodu::ZpravyZavodu(std::string trat) : trat_(std::move(trat)) {}

std::vector<ZpravaVysilani> ZpravyZavodu::zeSnimku(const SnimekZavodu& snimek) {
    std::vector<ZpravaVysilani> zpravy;
    for (const Deni& d : snimek.deni) {
        pridejDeni(d, snimek, zpravy);
    }
    json stav = stavJson(snimek);
    std::string obsah = text(stav);
    stav["zavod"].erase("cislo");
    std::string bezCisla = text(stav);
    if (bezCisla != posledniStav_) {
        posledniStav_ = std::move(bezCisla);
        zpravy.push_back({temaTrati(trat_, TEMA_STAV), std::move(obsah), true});
    }
    return zpravy;
}

void ZpravyZavodu::pridejDeni(const Deni& d, const SnimekZavodu& s,
                              std::vector<ZpravaVysilani>& zpravy) {
    const auto hlavicka = [&] {
        return json{
            {"verze", VERZE_VYSILANI}, {"zprava", ++zprava_}, {"cislo_zavodu", s.cisloZavodu}};
    };
    if (d.druh == DruhDeni::kolo && jeRadekZavodnika(d)) {
        json kolo = hlavicka();
        kolo.update(koloJson(d, jmeno(d, s)));
        zpravy.push_back({temaTrati(trat_, TEMA_KOLA), text(kolo), false});
        return;
    }
    if (d.druh == DruhDeni::opravaKola && jeRadekZavodnika(d)) {
        json oprava = hlavicka();
        oprava.update(json{{"kanal", d.radek + 1},
                           {"jmeno", jmeno(d, s)},
                           {"kolo", d.kolo},
                           {"oprava", d.pocet > 0 ? 1 : -1},
                           {"cas_ms", nullptr},
                           {"kmh", nullptr},
                           {"t", d.t}});
        zpravy.push_back({temaTrati(trat_, TEMA_KOLA), text(oprava), false});
    }
    const std::string_view nazev = nazevUdalosti(d);
    if (nazev.empty()) {
        return;
    }
    json udalost = hlavicka();
    udalost.update(json{{"udalost", std::string(nazev)}, {"kanal", kanal(d)}});
    if (d.druh == DruhDeni::cil) {
        udalost["kolo"] = d.kolo;
    }
    if (d.druh == DruhDeni::vyjeti || d.druh == DruhDeni::palivo ||
        d.druh == DruhDeni::opravaKola) {
        udalost["pocet"] = d.pocet;
    }
    udalost["t"] = d.t;
    zpravy.push_back({temaTrati(trat_, TEMA_UDALOSTI), text(udalost), false});
}

ZpravaVysilani ZpravyZavodu::pripojeni(const std::string& trat, bool pripojeno) {
    const json obsah{{"verze", VERZE_VYSILANI}, {"pripojeno", pripojeno}};
    return {temaTrati(trat, TEMA_PRIPOJENI), text(obsah), true};
}

}  // namespace vorlenta
