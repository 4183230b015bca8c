/*
 * Computes the board's geometry once, in the constructor, and answers from the stored numbers.
 * rozlozSloupce settles the column edges, then rozlozRadky the row count, row height and top
 * offset. bunka combines both, and the text, unit strip, button and picture boxes are derived from
 * its cell. No method changes a layout afterwards, so a new size, racer count or arrangement needs
 * a new object.
 */
#include "rozlozenitabule.h"

#include "prevody.h"

namespace vorlenta {

RozlozeniTabule::RozlozeniTabule(int sirka, int vyska, int pocetZavodniku,
                                 std::string_view usporadani)
    : W_(sirka), H_(vyska) {
    rozlozSloupce();
    rozlozRadky(pocetZavodniku, usporadani);
}

// The first pass must finish before the second, because each free column's share depends on the
// total of the held ones. At W = 800 the minimums 150, 100 and 80 all hold, leaving 470 pixels and
// 33 percent to spread. Column 0 then gets 4 + 1 = 5 percent, which is 23 pixels.
void RozlozeniTabule::rozlozSloupce() {
    int zbyvajiciSirka = W_;
    int procentaDrzenych = 0;
    for (int i = 0; i < POCET_SLOUPCU_TABULE; ++i) {
        const SloupecTabule& s = SLOUPCE_TABULE[index(i)];
        drzen_[index(i)] = s.minSirka != BEZ_MINIMA && s.minSirka > W_ * (s.procento / 100.0);
        if (drzen_[index(i)]) {
            zbyvajiciSirka -= s.minSirka;
            procentaDrzenych += s.procento;
        }
    }
    int x = 0;
    for (int i = 0; i < POCET_SLOUPCU_TABULE; ++i) {
        const SloupecTabule& s = SLOUPCE_TABULE[index(i)];
        int w = s.minSirka;
        if (!drzen_[index(i)]) {
            const int procento =
                s.procento + static_cast<int>(procentaDrzenych * s.procento / 100.0);
            w = static_cast<int>(procento / 100.0 * zbyvajiciSirka);
        }
        x_[index(i)] = x;
        w_[index(i)] = w;
        x += w;
    }
}

void RozlozeniTabule::rozlozRadky(int pocetZavodniku, std::string_view usporadani) {
    n_ = pocetZavodniku;
    usporadani_ = usporadani.size() == 1 && usporadani[0] >= '0' && usporadani[0] <= '4'
                      ? usporadani[0]
                      : '0';
    // The row height is taken before "1" lowers m_ to n_, so its rows keep the height of eight.
    // With H = 850 and three racers h_ is 100; "3" then puts the header at 500, and "1" at 425 -
    // 350 / 2 = 250.
    m_ = usporadani_ == '4' ? n_ : 8;
    // With "4" and nobody named there are no rows, only the header.
    h_ = m_ > 0 ? (H_ - VYSKA_NADPISU) / m_ : 0;
    if (usporadani_ == '3') {
        t_ = (8 - n_) * h_;
    } else if (usporadani_ == '1') {
        t_ = H_ / 2 - (h_ * n_ + VYSKA_NADPISU) / 2;
        m_ = n_;
    }
    // bunka reads m_, h_ and t_, so this search has to come last. With no row shown the bottom
    // stays at the header's lower edge.
    spodniOkraj_ = t_ + VYSKA_NADPISU;
    for (int r = m_ - 1; r >= 0; --r) {
        if (radekZobrazen(r)) {
            spodniOkraj_ = bunka(POCET_SLOUPCU_TABULE - 1, r).B;
            break;
        }
    }
}

bool RozlozeniTabule::radekZobrazen(int radek) const {
    if (radek < 0 || radek >= m_) {
        return false;
    }
    const bool jenPritomni = usporadani_ == '1' || usporadani_ == '2' || usporadani_ == '3';
    // The count alone decides: under these arrangements the shown rows are 0 to n_ - 1.
    return !(jenPritomni && radek + 1 > n_);
}

Obdelnik RozlozeniTabule::bunka(int sloupec, int radek) const {
    Obdelnik o;
    o.L = levyOkraj(sloupec);
    o.T = t_ + radek * h_ + VYSKA_NADPISU;
    o.R = sloupec == POCET_SLOUPCU_TABULE - 1 ? W_ : o.L + sirkaSloupce(sloupec);
    // "3" keeps m_ at 8, so its last row is found by n_. The centred block of "1" must not stretch
    // to the bottom.
    const bool posledni = radek == m_ - 1 || (usporadani_ == '3' && radek == n_ - 1);
    if (usporadani_ != '1' && posledni) {
        o.B = H_;  // the last row takes the remainder down to the bottom
    } else {
        o.B = t_ + VYSKA_NADPISU + (radek + 1) * h_;
    }
    return o;
}

Obdelnik RozlozeniTabule::nadpis(int sloupec, int vyskaPisma) const {
    const int pul = SLOUPCE_TABULE[index(sloupec)].pocetRadku * vyskaPisma / 2;
    const int stred = t_ + VYSKA_NADPISU / 2;
    return {levyOkraj(sloupec), stred - pul, levyOkraj(sloupec) + sirkaSloupce(sloupec),
            stred + pul};
}

Obdelnik RozlozeniTabule::oblastTextu(int sloupec, int radek) const {
    Obdelnik o = bunka(sloupec, radek);
    if (SLOUPCE_TABULE[index(sloupec)].jednotka != nullptr) {
        o.B -= PRUH_JEDNOTEK;
    }
    return o;
}

Obdelnik RozlozeniTabule::pruhJednotek(int sloupec, int radek) const {
    Obdelnik o = bunka(sloupec, radek);
    o.T = o.B - PRUH_JEDNOTEK;
    return o;
}

Obdelnik RozlozeniTabule::oddelovacJednotek(int sloupec, int radek) const {
    Obdelnik o = bunka(sloupec, radek);
    // For a cell bottom of 150 the strip is 120 to 150 and this line is pixel row 119, the lowest
    // one of oblastTextu.
    o.T = o.B - PRUH_JEDNOTEK - 1;
    o.B = o.T + 1;
    return o;
}

int RozlozeniTabule::zacatekSpodnichPruhu() const {
    return spodniOkraj_ + 10 < H_ ? spodniOkraj_ + 10 : H_;
}

Obdelnik RozlozeniTabule::tlacitko(int radek, int k) const {
    const Obdelnik c = bunka(SLOUPEC_AKCE, radek);
    // A row of 100 pixels puts the centres at 25 and 75. Below 68 pixels the two buttons would
    // overlap.
    const int q = (c.vyska() / 4) * (k == 0 ? 1 : 3);
    const int pul = c.sirka() / 2;
    return {c.L + pul - 17, c.T + q - 17, c.R - pul + 17, c.T + q + 17};
}

Obdelnik RozlozeniTabule::obrazek(int sloupec, int radek) const {
    const Obdelnik c = bunka(sloupec, radek);
    const int cx = c.L + c.sirka() / 2;
    const int cy = c.T + c.vyska() / 2;
    const int a = sloupec == SLOUPEC_TABULE_NADRZ ? 26 : 39;
    const int b = sloupec == SLOUPEC_TABULE_NADRZ ? 35 : 30;
    return {cx - a, cy - b, cx + a, cy + b};
}

Obdelnik oblastLoga(const Obdelnik& bunka, int sirkaLoga, int vyskaLoga) {
    const int cx = bunka.L + bunka.sirka() / 2;
    const int cy = bunka.T + bunka.vyska() / 2;
    return {cx - sirkaLoga / 2, cy - vyskaLoga / 2, cx + sirkaLoga / 2, cy + vyskaLoga / 2};
}

std::string textSloupce(int sloupec, const std::string& bunka) {
    const bool rychlost =
        sloupec == SLOUPEC_TABULE_RYCHLOST || sloupec == SLOUPEC_TABULE_MAX_RYCHLOST;
    if (rychlost && TextNaCislo(bunka) > 2300) {
        return "- ?rychlost -";
    }
    return bunka;
}

}  // namespace vorlenta
