/*
 * Turns each snapshot of the race into the announcements it calls for, according to the options.
 * sleduj goes through the snapshot's events, puts finishes in table order, then looks for a new
 * leader and for time marks passed. What is to go is gathered in a separate list and appended
 * last. Between snapshots the object remembers the leader, the lowest lap count called, whether a
 * best lap was seen and the last time to go, so snapshots must come in race order.
 */
#include "hlasatel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "jmenozavodnika.h"
#include "tvurcefrazi.h"

namespace vorlenta {

namespace {

// Null for a row out of range or without a name, so events of an unnamed row are not announced.
// The pointer leads into the snapshot and lives no longer than it.
const ZavodnikSnimku* zavodnik(const SnimekZavodu& snimek, std::int32_t radek) {
    if (radek < 0 || radek >= POCET_ZAVODNIKU) {
        return nullptr;
    }
    const ZavodnikSnimku& z = snimek.zavodnici[static_cast<std::size_t>(radek)];
    return z.jmeno.empty() ? nullptr : &z;
}

bool protiCasu(TypZavodu typ) {
    return typ == TypZavodu::naCas || typ == TypZavodu::kvalifikace;
}

}  // namespace

std::vector<Ohlaseni> Hlasatel::sleduj(const SnimekZavodu& snimek, const MoznostiHlasu& moznosti) {
    std::vector<Ohlaseni> ohlaseni;
    std::vector<Ohlaseni> zbyva;
    for (const Deni& d : snimek.deni) {
        deni(d, snimek, moznosti, ohlaseni, zbyva);
    }
    // Has to run before the leader is added and after all events, since it needs every finish of
    // the snapshot at once.
    seradCile(snimek, ohlaseni);
    vedeni(snimek, moznosti, ohlaseni);
    zbyvaCas(snimek, moznosti, zbyva);
    // The leader first, then how far they have to go.
    std::move(zbyva.begin(), zbyva.end(), std::back_inserter(ohlaseni));
    return ohlaseni;
}

void Hlasatel::deni(const Deni& d, const SnimekZavodu& snimek, const MoznostiHlasu& moznosti,
                    std::vector<Ohlaseni>& ohlaseni, std::vector<Ohlaseni>& zbyva) {
    // Events of the whole race are handled before the racer is looked up, as that lookup would
    // drop an event without a valid row.
    if (d.druh == DruhDeni::preruseni || d.druh == DruhDeni::pokracovani) {
        if (moznosti.preruseni) {
            ohlaseni.push_back(
                {DruhOhlaseni::stavZavodu,
                 d.druh == DruhDeni::preruseni ? frazePreruseni() : frazePokracovani(), -1, 0,
                 d.t});
        }
        return;
    }
    const ZavodnikSnimku* z = zavodnik(snimek, d.radek);
    if (!z) {
        return;
    }
    switch (d.druh) {
        case DruhDeni::kolo:
            kolo(d, snimek, moznosti, ohlaseni, zbyva);
            break;
        case DruhDeni::cil:
            if (moznosti.cil) {
                ohlaseni.push_back({DruhOhlaseni::cil,
                                    frazeVCili(mluveneJmeno(*z), z->poradi, rodZavodnika(*z)),
                                    d.radek, d.kolo, d.t});
            }
            break;
        case DruhDeni::penalizace:
        case DruhDeni::zruseniPenalizace:
            if (moznosti.penalizace) {
                ohlaseni.push_back({DruhOhlaseni::stavZavodu,
                                    d.druh == DruhDeni::penalizace
                                        ? frazePenalizace(z->jmeno, d.druhPenalizace, d.pocet)
                                        : frazeZruseniPenalizace(z->jmeno, d.druhPenalizace),
                                    d.radek, 0, d.t});
            }
            break;
        case DruhDeni::diskvalifikace:
        case DruhDeni::navrat:
            if (moznosti.diskvalifikace) {
                ohlaseni.push_back({DruhOhlaseni::stavZavodu,
                                    d.druh == DruhDeni::navrat
                                        ? frazeNavrat(mluveneJmeno(*z))
                                        : frazeDiskvalifikace(mluveneJmeno(*z)),
                                    d.radek, 0, d.t});
            }
            break;
        default:
            break;
    }
}

// Finishes of one input (a qualifying's time up for those who stopped, a block with several
// crossings) are said in the order of the table, racers without a position after the placed.
void Hlasatel::seradCile(const SnimekZavodu& snimek, std::vector<Ohlaseni>& ohlaseni) {
    const auto jeCil = [](const Ohlaseni& o) { return o.druh == DruhOhlaseni::cil; };
    const auto klic = [&snimek](const Ohlaseni& o) {
        const std::int32_t poradi = snimek.zavodnici[static_cast<std::size_t>(o.radek)].poradi;
        // No position sorts as POCET_ZAVODNIKU + 1, behind every placed racer: positions 3, 0, 1
        // come out as 1, 3, 0.
        return poradi > 0 ? poradi : POCET_ZAVODNIKU + 1;
    };
    std::vector<Ohlaseni> cile;
    std::copy_if(ohlaseni.begin(), ohlaseni.end(), std::back_inserter(cile), jeCil);
    std::stable_sort(cile.begin(), cile.end(),
                     [&klic](const Ohlaseni& a, const Ohlaseni& b) { return klic(a) < klic(b); });
    auto dalsi = cile.begin();
    for (Ohlaseni& o : ohlaseni) {
        if (jeCil(o)) {
            // Only the slots that held finishes are refilled, so other announcements keep their
            // places. The iterator cannot run past the end, because each slot gets another finish
            // and the count stays the same.
            o = std::move(*dalsi++);
        }
    }
}

// The first timed lap of a race is its fastest by itself: only a lap that beats another is told.
void Hlasatel::kolo(const Deni& d, const SnimekZavodu& snimek, const MoznostiHlasu& moznosti,
                    std::vector<Ohlaseni>& ohlaseni, std::vector<Ohlaseni>& zbyva) {
    // Dereferenced without a check: deni calls this only after the same lookup has succeeded.
    const ZavodnikSnimku& z = *zavodnik(snimek, d.radek);
    bool rekord = false;
    if (d.nejlepsiZavodu && d.casKola) {
        rekord = bylRekord_ && moznosti.nejrychlejsiKolo;
        if (rekord) {
            ohlaseni.push_back({DruhOhlaseni::rekord,
                                frazeNejrychlejsiKolo(mluveneJmeno(z), *d.casKola), d.radek, d.kolo,
                                d.t});
        }
        // Set even when records are not to be said, so that turning the option on later does not
        // make the next record count as the first.
        bylRekord_ = true;
    }
    // A record tells the lap's time already.
    if (d.casKola && !rekord && moznosti.kolaZavodniku[static_cast<std::size_t>(d.radek)]) {
        ohlaseni.push_back(
            {DruhOhlaseni::kolo, frazeKola(mluveneJmeno(z), *d.casKola), d.radek, d.kolo, d.t});
    }
    if (snimek.typ != TypZavodu::naKola || z.poradi != 1 || !moznosti.zbyva) {
        return;
    }
    // In a race of 20 laps the leader's lap 15 leaves 5, which is called. The last lap leaves 0,
    // which is no mark, so the finish adds nothing here.
    const std::int32_t zbyvaKol = snimek.pocetKol - d.kolo;
    const bool hlasit =
        std::find(HLASENA_KOLA.begin(), HLASENA_KOLA.end(), zbyvaKol) != HLASENA_KOLA.end();
    // Each count is called once: when another racer takes first place on the same lap, 5 is not
    // below the remembered 5.
    if (hlasit && zbyvaKol < zbyvaKol_) {
        zbyvaKol_ = zbyvaKol;
        zbyva.push_back({DruhOhlaseni::zbyva, frazeZbyvaKol(zbyvaKol), d.radek, d.kolo, d.t});
    }
}

// The leader is the one racer in first place who has a lap; told while the race runs.
void Hlasatel::vedeni(const SnimekZavodu& snimek, const MoznostiHlasu& moznosti,
                      std::vector<Ohlaseni>& ohlaseni) {
    std::int32_t novy = -1;
    for (std::int32_t radek = 0; radek < POCET_ZAVODNIKU; ++radek) {
        const ZavodnikSnimku* z = zavodnik(snimek, radek);
        if (z && z->poradi == 1 && z->kola > 0 && !z->diskvalifikovan) {
            // Two racers in first place mean no clear leader; the remembered one stays, so nothing
            // is said if they are leading again afterwards.
            if (novy >= 0) {
                return;
            }
            novy = radek;
        }
    }
    if (novy < 0 || novy == vedouci_) {
        return;
    }
    // Remembered before the options and the phase are checked, so a leader who took over
    // unannounced is not called later as new.
    vedouci_ = novy;
    if (moznosti.vedeni && snimek.faze == FazeZavodu::bezi) {
        const std::int64_t t = snimek.deni.empty() ? 0 : snimek.deni.back().t;
        ohlaseni.push_back(
            {DruhOhlaseni::vedeni,
             frazeVede(mluveneJmeno(snimek.zavodnici[static_cast<std::size_t>(novy)])), novy, 0,
             t});
    }
}

// A race against the clock: the time to go as it passes each mark, and the time up.
void Hlasatel::zbyvaCas(const SnimekZavodu& snimek, const MoznostiHlasu& moznosti,
                        std::vector<Ohlaseni>& zbyva) {
    // The old value is taken and cleared in one step. A snapshot outside a running timed race
    // leaves -1, so the first one after a pause only records the time and announces nothing.
    const std::int64_t predtim = std::exchange(zbyvaMs_, -1);
    if (!protiCasu(snimek.typ) || snimek.faze != FazeZavodu::bezi) {
        return;
    }
    zbyvaMs_ = snimek.zbyvaMs;
    // Once the time has run out, predtim is 0 or less in the next snapshot, which keeps "Čas
    // vypršel." from being repeated.
    if (predtim <= 0 || !moznosti.zbyva) {
        return;
    }
    const std::int64_t t = snimek.deni.empty() ? 0 : snimek.deni.back().t;
    if (snimek.zbyvaMs <= 0) {
        zbyva.push_back({DruhOhlaseni::zbyva, frazeZbyvaCas(0), -1, 0, t});
        return;
    }
    // The smallest mark passed since the last snapshot.
    for (auto prah = HLASENY_CAS.rbegin(); prah != HLASENY_CAS.rend(); ++prah) {
        if (predtim > *prah && snimek.zbyvaMs <= *prah) {
            zbyva.push_back({DruhOhlaseni::zbyva, frazeZbyvaCas(*prah), -1, 0, t});
            return;
        }
    }
}

}  // namespace vorlenta
