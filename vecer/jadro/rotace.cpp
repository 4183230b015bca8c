#include "rotace.h"

#include <algorithm>
#include <bit>

namespace vorlenta {

namespace {

// What a choice of racers for a heat is worth, compared in this order.
struct Hodnota {
    int pocet = 0;     // racers in the heat
    int potreba = 0;   // their channels left, added up
    int cekani = 0;    // the heats they have waited, added up
    int nasazeni = 0;  // the better seeds
    auto operator<=>(const Hodnota&) const = default;
    Hodnota operator+(const Hodnota& o) const {
        return {pocet + o.pocet, potreba + o.potreba, cekani + o.cekani, nasazeni + o.nasazeni};
    }
};

// A step of the choice: entrant i on channel kanal (0 = sits out), coming from mask `odkud`.
struct Krok {
    bool dosazen = false;
    Hodnota hodnota{};
    int kanal = 0;
    unsigned odkud = 0;
};

// Per entrant, then per mask of the channels taken by the entrants before.
using Tabulka = std::vector<std::vector<Krok>>;

struct Stav {
    std::vector<unsigned> potreba;  // per entrant: the channels left, bit c - 1 for channel c
    std::vector<int> odjel;         // per entrant: the last heat driven, -1 before the first
};

int naKanalu(const Stav& stav, int c) {
    int kolik = 0;
    for (const unsigned p : stav.potreba) {
        kolik += static_cast<int>((p >> c) & 1U);
    }
    return kolik;
}

int zbyvaHeatu(const Stav& stav, int k) {
    int nejvic = 0;
    for (const unsigned p : stav.potreba) {
        nejvic = std::max(nejvic, std::popcount(p));
    }
    for (int c = 0; c < k; ++c) {
        nejvic = std::max(nejvic, naKanalu(stav, c));
    }
    return nejvic;
}

// The channels every heat of the rest must use: those with a drive left for every heat.
unsigned nutneKanaly(const Stav& stav, int k, int zbyva) {
    unsigned nutne = 0;
    for (int c = 0; c < k; ++c) {
        if (naKanalu(stav, c) == zbyva) {
            nutne |= 1U << c;
        }
    }
    return nutne;
}

// Row i + 1 of the table from row i: entrant i sits out (unless they must drive) or takes one
// of their channels still free.
void dalsiRadek(Tabulka& tabulka, const Stav& stav, std::size_t i, int k, int heat, int zbyva) {
    const unsigned potreba = stav.potreba[i];
    const bool musi = std::popcount(potreba) == zbyva;
    const Hodnota prinos{1, std::popcount(potreba), heat - stav.odjel[i],
                         static_cast<int>(stav.potreba.size() - i)};
    for (unsigned maska = 0; maska < tabulka[i].size(); ++maska) {
        const Krok& odsud = tabulka[i][maska];
        auto zkus = [&](unsigned nova, int kanal, Hodnota hodnota) {
            Krok& cil = tabulka[i + 1][nova];
            if (!cil.dosazen || cil.hodnota < hodnota) {
                cil = {true, hodnota, kanal, maska};
            }
        };
        if (!odsud.dosazen) {
            continue;
        }
        if (!musi) {
            zkus(maska, 0, odsud.hodnota);
        }
        for (int c = 0; c < k; ++c) {
            const unsigned bit = 1U << c;
            if ((potreba & bit) != 0 && (maska & bit) == 0) {
                zkus(maska | bit, c + 1, odsud.hodnota + prinos);
            }
        }
    }
}

// The best choice for heat `heat` over every entrant and every mask of channels taken (a table
// of n + 1 rows of 2^k masks), as its racers' channels by entrant (0 = sits out).
std::vector<int> vyberHeatu(const Stav& stav, int k, int heat) {
    const std::size_t n = stav.potreba.size();
    const int zbyva = zbyvaHeatu(stav, k);
    const unsigned masek = 1U << k;
    Tabulka tabulka(n + 1, std::vector<Krok>(masek));
    tabulka[0][0].dosazen = true;
    for (std::size_t i = 0; i < n; ++i) {
        dalsiRadek(tabulka, stav, i, k, heat, zbyva);
    }
    const unsigned nutne = nutneKanaly(stav, k, zbyva);
    unsigned nejlepsi = masek;
    for (unsigned maska = 0; maska < masek; ++maska) {
        const Krok& konec = tabulka[n][maska];
        if (konec.dosazen && (maska & nutne) == nutne &&
            (nejlepsi == masek || tabulka[n][nejlepsi].hodnota < konec.hodnota)) {
            nejlepsi = maska;
        }
    }
    std::vector<int> kanaly(n, 0);
    for (std::size_t i = n; i > 0 && nejlepsi != masek; --i) {
        const Krok& krok = tabulka[i][nejlepsi];
        kanaly[i - 1] = krok.kanal;
        nejlepsi = krok.odkud;
    }
    return kanaly;
}

}  // namespace

Rozpis rozpisRotace(int n, int k) {
    Rozpis rozpis;
    const int heatu = std::max(n, k);
    for (int h = 0; h < heatu; ++h) {
        RozjizdkaRozpisu rozjizdka;
        if (n >= k) {
            for (int c = 0; c < k; ++c) {
                rozjizdka.mista.push_back({c + 1, (h + c * n / k) % n + 1, 0});
            }
        } else {
            for (int e = 0; e < n; ++e) {
                rozjizdka.mista.push_back({(e + h) % k + 1, e + 1, 0});
            }
            std::sort(
                rozjizdka.mista.begin(), rozjizdka.mista.end(),
                [](const MistoRozpisu& a, const MistoRozpisu& b) { return a.kanal < b.kanal; });
        }
        rozpis.push_back(std::move(rozjizdka));
    }
    return rozpis;
}

Rozpis dokonceniRotace(const std::vector<PotrebaRotace>& potreby, int k, int prvniHeat) {
    Stav stav;
    for (const PotrebaRotace& p : potreby) {
        unsigned maska = 0;
        for (const int kanal : p.kanaly) {
            maska |= 1U << (kanal - 1);
        }
        stav.potreba.push_back(maska);
        stav.odjel.push_back(p.odjel.value_or(-1));
    }
    Rozpis rozpis;
    for (int heat = prvniHeat; zbyvaHeatu(stav, k) > 0; ++heat) {
        const std::vector<int> kanaly = vyberHeatu(stav, k, heat);
        RozjizdkaRozpisu rozjizdka;
        for (std::size_t i = 0; i < kanaly.size(); ++i) {
            if (kanaly[i] > 0) {
                rozjizdka.mista.push_back({kanaly[i], static_cast<int>(i) + 1, 0});
                stav.potreba[i] &= ~(1U << (kanaly[i] - 1));
                stav.odjel[i] = heat;
            }
        }
        std::sort(rozjizdka.mista.begin(), rozjizdka.mista.end(),
                  [](const MistoRozpisu& a, const MistoRozpisu& b) { return a.kanal < b.kanal; });
        rozpis.push_back(std::move(rozjizdka));
    }
    return rozpis;
}

}  // namespace vorlenta
