/*
 * Plans a round as the heats already run, copied from their results, followed by the heats still
 * to run, worked out afresh from the seeding. planRundy puts the run heats in first, then the
 * branch for the format appends the rest. That order matters: zbytekRotace compares the plan's
 * first heats with a full rotation, and doplnPostupujici writes into the first heat after them.
 * Nothing is kept between calls, so a changed seeding affects just the heats not yet run.
 */
#include "planrundy.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "rotace.h"

namespace vorlenta {

namespace {

RozjizdkaRundy odjeta(const VysledekRozjizdky& vysledek) {
    RozjizdkaRundy rozjizdka{vysledek.finale, true, {}};
    for (const VysledekJezdce& j : vysledek.jezdci) {
        rozjizdka.mista.push_back({j.kanal, j.ucastnik, 0, 0});
    }
    // Puts the places by channel whatever the order of the results, since stejnaObsazeni compares
    // them by position.
    std::sort(rozjizdka.mista.begin(), rozjizdka.mista.end(),
              [](const MistoRozjizdky& a, const MistoRozjizdky& b) { return a.kanal < b.kanal; });
    return rozjizdka;
}

// The schedule's seeds as the given entrants (seed s = jezdci[s - 1]).
RozjizdkaRundy obsad(const RozjizdkaRozpisu& heat, const std::vector<std::int64_t>& jezdci) {
    RozjizdkaRundy rozjizdka{heat.finale, false, {}};
    for (const MistoRozpisu& m : heat.mista) {
        std::optional<std::int64_t> kdo;
        // Seed 3 takes jezdci[2]. A place without a seed stays empty, and its postupujici lets
        // doplnPostupujici fill it later.
        if (m.nasazeni > 0) {
            kdo = jezdci[static_cast<std::size_t>(m.nasazeni - 1)];
        }
        rozjizdka.mista.push_back({m.kanal, kdo, m.nasazeni, m.postupujici});
    }
    return rozjizdka;
}

std::set<std::int64_t> jeliUz(const std::vector<VysledekRozjizdky>& odjete) {
    std::set<std::int64_t> jeli;
    for (const VysledekRozjizdky& v : odjete) {
        for (const VysledekJezdce& j : v.jezdci) {
            jeli.insert(j.ucastnik);
        }
    }
    return jeli;
}

// Keeps the seeding order, so the rest can be seeded from 1 without gaps: if the first two of six
// have run, seed 1 now means the third entrant.
std::vector<std::int64_t> zbyvajici(const std::vector<std::int64_t>& nasazeni,
                                    const std::vector<VysledekRozjizdky>& odjete) {
    const std::set<std::int64_t> jeli = jeliUz(odjete);
    std::vector<std::int64_t> zbyva;
    for (const std::int64_t id : nasazeni) {
        if (!jeli.contains(id)) {
            zbyva.push_back(id);
        }
    }
    return zbyva;
}

void pridejZbytek(PlanRundy& plan, FormatRozjizdek format, int kanalu, const VolbyRozpisu& volby,
                  const std::vector<std::int64_t>& jezdci) {
    // Nobody left means that the round is complete, not that it is wrong, so chyba stays
    // untouched.
    if (jezdci.empty()) {
        return;
    }
    plan.chyba = chybaRozpisu(format, static_cast<int>(jezdci.size()), kanalu, volby);
    if (!plan.chyba.empty()) {
        return;
    }
    for (const RozjizdkaRozpisu& heat :
         rozpis(format, static_cast<int>(jezdci.size()), kanalu, volby)) {
        plan.rozjizdky.push_back(obsad(heat, jezdci));
    }
}

// Compares channels and racers only: a run heat carries zeros for seeds, so comparing those would
// never match a planned one.
bool stejnaObsazeni(const RozjizdkaRundy& a, const RozjizdkaRundy& b) {
    if (a.mista.size() != b.mista.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.mista.size(); ++i) {
        if (a.mista[i].kanal != b.mista[i].kanal || a.mista[i].ucastnik != b.mista[i].ucastnik) {
            return false;
        }
    }
    return true;
}

// Gives one entry per entrant in seeding order, even when no channel is left, because obsad later
// turns positions back into ids. With three channels, an entrant who drove channel 2 in heat 0 and
// channel 3 in heat 1 gets kanaly {1} and odjel 1.
std::vector<PotrebaRotace> potrebyRotace(int kanalu, const std::vector<std::int64_t>& nasazeni,
                                         const std::vector<VysledekRozjizdky>& odjete) {
    std::vector<PotrebaRotace> potreby;
    for (const std::int64_t id : nasazeni) {
        PotrebaRotace p;
        std::set<int> odjeto;
        for (std::size_t h = 0; h < odjete.size(); ++h) {
            for (const VysledekJezdce& j : odjete[h].jezdci) {
                if (j.ucastnik == id) {
                    odjeto.insert(j.kanal);
                    p.odjel = static_cast<int>(h);
                }
            }
        }
        for (int c = 1; c <= kanalu; ++c) {
            if (!odjeto.contains(c)) {
                p.kanaly.push_back(c);
            }
        }
        potreby.push_back(std::move(p));
    }
    return potreby;
}

void zbytekRotace(PlanRundy& plan, int kanalu, const std::vector<std::int64_t>& nasazeni,
                  const std::vector<VysledekRozjizdky>& odjete) {
    if (nasazeni.empty()) {
        return;
    }
    // Builds the full rotation first. If the heats run so far match its beginning, its tail is
    // appended, so two of four heats run as planned leave the third and fourth unchanged.
    // Otherwise, for example after an entrant was added, dokonceniRotace works out the rest from
    // the channels still owed.
    PlanRundy cely;
    pridejZbytek(cely, FormatRozjizdek::rotace, kanalu, {}, nasazeni);
    plan.chyba = cely.chyba;
    const std::size_t r = odjete.size();
    // More heats run than the rotation has would make the indexing below and begin() + r go out of
    // range.
    bool pokracuje = cely.chyba.empty() && r <= cely.rozjizdky.size();
    for (std::size_t h = 0; pokracuje && h < r; ++h) {
        pokracuje = stejnaObsazeni(plan.rozjizdky[h], cely.rozjizdky[h]);
    }
    if (pokracuje) {
        plan.rozjizdky.insert(plan.rozjizdky.end(), cely.rozjizdky.begin() + r,
                              cely.rozjizdky.end());
        return;
    }
    if (!cely.chyba.empty()) {
        return;
    }
    for (const RozjizdkaRozpisu& heat :
         dokonceniRotace(potrebyRotace(kanalu, nasazeni, odjete), kanalu, static_cast<int>(r))) {
        plan.rozjizdky.push_back(obsad(heat, nasazeni));
    }
}

// Those moving up into the first final still to run, from the last final run.
void doplnPostupujici(PlanRundy& plan, std::size_t prvni, const std::vector<std::int64_t>& nasazeni,
                      const std::vector<VysledekRozjizdky>& odjete) {
    // Also guards odjete.back() and the index prvni, which is past the end when no final was
    // added.
    if (odjete.empty() || prvni >= plan.rozjizdky.size()) {
        return;
    }
    std::vector<std::int64_t> poradi;
    for (const std::int64_t id : poradiVeFinale(odjete.back())) {
        // Racers no longer in the seeding are passed over: if the last final ended 7, 4, 9 and 4
        // has left, 7 and 9 are the first two to move up.
        if (std::find(nasazeni.begin(), nasazeni.end(), id) != nasazeni.end()) {
            poradi.push_back(id);
        }
    }
    for (MistoRozjizdky& m : plan.rozjizdky[prvni].mista) {
        if (m.postupujici > 0 && static_cast<std::size_t>(m.postupujici) <= poradi.size()) {
            m.ucastnik = poradi[static_cast<std::size_t>(m.postupujici - 1)];
        }
    }
}

void zbytekFinale(PlanRundy& plan, int kanalu, VolbyRozpisu volby,
                  const std::vector<std::int64_t>& nasazeni,
                  const std::vector<VysledekRozjizdky>& odjete) {
    const int odjeto = static_cast<int>(odjete.size());
    if (volby.nejvyseFinale > 0) {
        // The limit covers the whole round: with three finals allowed and one run, two remain.
        // When it is used up the function must return, as subtracting would leave 0, which counts
        // as no limit here.
        if (volby.nejvyseFinale <= odjeto) {
            return;
        }
        volby.nejvyseFinale -= odjeto;
    }
    // After a final has run, the lowest of the rest must keep places for those moving up.
    // zbyvajici leaves them out because they have driven, so they return only through
    // doplnPostupujici.
    volby.nejnizsiPrijima = odjeto > 0 && volby.postup > 0;
    const std::size_t prvni = plan.rozjizdky.size();
    pridejZbytek(plan, FormatRozjizdek::finale, kanalu, volby, zbyvajici(nasazeni, odjete));
    doplnPostupujici(plan, prvni, nasazeni, odjete);
}

}  // namespace

std::vector<std::int64_t> poradiVeFinale(const VysledekRozjizdky& finale) {
    std::vector<const VysledekJezdce*> jezdci;
    for (const VysledekJezdce& j : finale.jezdci) {
        jezdci.push_back(&j);
    }
    // Placed racers sort first by place, the others after them by channel. Place 2 on channel 1,
    // place 1 on channel 3 and a disqualified racer on channel 2 give the channels 3, 1, 2.
    auto klic = [](const VysledekJezdce* j) {
        const bool umisten = !j->diskvalifikovan && j->poradi.has_value();
        return std::make_tuple(!umisten, umisten ? *j->poradi : 0, j->kanal);
    };
    std::sort(jezdci.begin(), jezdci.end(),
              [&](const VysledekJezdce* a, const VysledekJezdce* b) { return klic(a) < klic(b); });
    std::vector<std::int64_t> poradi;
    for (const VysledekJezdce* j : jezdci) {
        poradi.push_back(j->ucastnik);
    }
    return poradi;
}

PlanRundy planRundy(FormatRozjizdek format, int kanalu, const VolbyRozpisu& volby,
                    const std::vector<std::int64_t>& nasazeni,
                    const std::vector<VysledekRozjizdky>& odjete) {
    PlanRundy plan;
    for (const VysledekRozjizdky& v : odjete) {
        plan.rozjizdky.push_back(odjeta(v));
    }
    switch (format) {
        case FormatRozjizdek::najednou:
            // The single heat is the whole round: once it has run, a later entrant gets no heat,
            // whereas podlePoradi schedules whoever has not driven.
            if (odjete.empty()) {
                pridejZbytek(plan, format, kanalu, {}, nasazeni);
            }
            break;
        case FormatRozjizdek::podlePoradi:
            pridejZbytek(plan, format, kanalu, {}, zbyvajici(nasazeni, odjete));
            break;
        case FormatRozjizdek::rotace:
            zbytekRotace(plan, kanalu, nasazeni, odjete);
            break;
        case FormatRozjizdek::finale:
            zbytekFinale(plan, kanalu, volby, nasazeni, odjete);
            break;
    }
    return plan;
}

}  // namespace vorlenta
