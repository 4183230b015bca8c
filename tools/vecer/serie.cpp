/*
 * Computes and prints a championship's standings from the history. One path takes a championship
 * defined in the program, with its own rounds and points; the other takes the chosen races, or the
 * history's evenings when none are chosen, and scores them by the command's options. On the second
 * path a racer is known by name alone: zavodySerie numbers the names, poradiSerialu works with the
 * numbers and textSerie turns them back into names, so the same `jmena` must go through both.
 */
#include "serie.h"

#include <map>

#include "chybahistorie.h"
#include "databaze.h"
#include "serialyklubu.h"
#include "souborhistorie.h"
#include "stavserialu.h"
#include "veceryzhistorie.h"
#include "vysledkyzhistorie.h"
#include "zavodyzhistorie.h"

namespace vorlenta {

namespace {

// Says whether `a` strictly beats `b`. A disqualified row counts as having no position, so 5 beats
// a disqualified 1, and two rows without a position do not beat each other.
bool lepsiRadek(const VysledekVSerialu& a, const VysledekVSerialu& b) {
    const auto pa = a.diskvalifikovan ? std::nullopt : a.poradi;
    const auto pb = b.diskvalifikovan ? std::nullopt : b.poradi;
    return pa && (!pb || *pa < *pb);
}

}  // namespace

std::vector<ZavodSerialu> zavodySerie(const std::vector<std::vector<VysledekZHistorie>>& zavody,
                                      std::vector<std::string>& jmena) {
    std::map<std::string, std::int64_t> cisla;
    std::vector<ZavodSerialu> serie;
    for (const auto& zavod : zavody) {
        std::map<std::int64_t, VysledekVSerialu> radky;
        std::vector<std::int64_t> poradiRadku;
        for (const VysledekZHistorie& v : zavod) {
            // The next free number is the size of `jmena`, so a racer's number is also the index
            // of their name there. It holds for the whole series, because `cisla` lives outside
            // the loop over races.
            const auto [it, novy] =
                cisla.try_emplace(v.jmeno, static_cast<std::int64_t>(jmena.size()));
            if (novy) {
                jmena.push_back(v.jmeno);
            }
            const VysledekVSerialu radek{it->second, v.poradi, v.diskvalifikovan};
            const auto [stary, prvni] = radky.try_emplace(it->second, radek);
            if (prvni) {
                poradiRadku.push_back(it->second);
            } else if (lepsiRadek(radek, stary->second)) {
                // Just the row is replaced; the racer keeps the place in `poradiRadku` where the
                // name first came up. Rows with no position, then 3, then 4 leave 3.
                stary->second = radek;
            }
        }
        ZavodSerialu z;
        for (const std::int64_t id : poradiRadku) {
            z.vysledky.push_back(radky[id]);
        }
        serie.push_back(std::move(z));
    }
    return serie;
}

std::string textSerie(const std::vector<RadekSerialu>& poradi,
                      const std::vector<std::string>& jmena) {
    // Follows the numbering of zavodySerie: the index in `jmena` is the racer's number.
    std::map<std::int64_t, JezdecSerialu> jezdci;
    for (std::size_t i = 0; i < jmena.size(); ++i) {
        jezdci[static_cast<std::int64_t>(i)].jmeno = jmena[i];
    }
    return textPoradi(poradi, jezdci);
}

std::unique_ptr<ZdrojVysledkuKol> zdrojSerialu(Databaze& databaze) {
    return std::make_unique<VysledkyZavoduHistorie>(databaze);
}

std::optional<SerialSeStavem> definovanySerial(Databaze& databaze, const std::string& nazev) {
    std::optional<DefiniceSerialu> definice = SerialyKlubu(databaze).najdi(nazev);
    if (!definice) {
        return std::nullopt;
    }
    StavSerialu stav = spoctiSerial(databaze, *definice, *zdrojSerialu(databaze));
    // The definition is moved out last, since the standings are computed from it.
    return SerialSeStavem{std::move(*definice), std::move(stav)};
}

namespace {

// The championship of that name as the program shows it: its rounds, points and racers.
int vypisDefinovanySerial(Databaze& databaze, const VolbySerie& volby, std::ostream& vystup,
                          std::ostream& chyby) {
    const std::optional<SerialSeStavem> serial = definovanySerial(databaze, *volby.serial);
    if (!serial) {
        chyby << "V historii závodů " << volby.historie << " není seriál \"" << *volby.serial
              << "\".\n";
        return VECER_CHYBA_HISTORIE;
    }
    vystup << textPoradi(serial->stav.poradi, serial->stav.jezdci);
    return VECER_HOTOVO;
}

}  // namespace

int vypisSerii(const VolbySerie& volby, std::ostream& vystup, std::ostream& chyby) {
    try {
        const std::unique_ptr<Databaze> databaze = otevriKeCteni(volby.historie);
        if (!databaze) {
            chyby << "Historie závodů " << volby.historie << " neexistuje.\n";
            return VECER_CHYBA_HISTORIE;
        }
        if (volby.serial) {
            return vypisDefinovanySerial(*databaze, volby, vystup, chyby);
        }
        std::optional<std::vector<std::vector<VysledekZHistorie>>> zavody;
        if (volby.zavody) {
            std::int64_t chybi = 0;
            zavody = vysledkyZavodu(*databaze, *volby.zavody, chybi);
            if (!zavody) {
                chyby << "V historii závodů " << volby.historie << " není závod " << chybi << ".\n";
                return VECER_CHYBA_HISTORIE;
            }
        } else {
            std::string chyba;
            zavody = veceryHistorie(*databaze, chyba);
            // An unreadable evening is reported but does not stop the run; the standings come from
            // the evenings that were read.
            if (!chyba.empty()) {
                chyby << "Historie závodů " << volby.historie << ": " << chyba << '\n';
            }
        }
        BodovaniSerialu bodovani;
        // An empty list means that --body was not given, and the default table of BodovaniSerialu
        // stays.
        if (!volby.body.empty()) {
            bodovani.tabulka = volby.body;
        }
        bodovani.skrtat = volby.skrtat;
        bodovani.minimum = volby.minimum;
        std::vector<std::string> jmena;
        // This must come before textSerie, as it fills `jmena`.
        const std::vector<ZavodSerialu> serie = zavodySerie(*zavody, jmena);
        vystup << textSerie(poradiSerialu(serie, bodovani), jmena);
        return VECER_HOTOVO;
    } catch (const ChybaHistorie& e) {
        chyby << "Historii závodů " << volby.historie << " nelze číst: " << duvodChyby(e.kod())
              << ".\n";
        return VECER_CHYBA_HISTORIE;
    }
}

}  // namespace vorlenta
