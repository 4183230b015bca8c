#pragma once

#include <array>
#include <string>
#include <string_view>

#include "obdelnik.h"
#include "sloupectabule.h"

namespace vorlenta {

// Where everything of the board lies for a client area of W x H pixels, a number of present
// racers and an arrangement "0".."4". Pure arithmetic: all divisions truncate toward zero.
//
// Arrangements: "0" eight rows filling the height; "1" the present racers' rows at the height
// of eight, the block centred; "2" those rows at the top; "3" those rows at the bottom; "4" the
// present racers' rows filling the height. Any other text is "0".
class RozlozeniTabule {
  public:
    RozlozeniTabule(int sirka, int vyska, int pocetZavodniku, std::string_view usporadani);

    int sirka() const { return W_; }
    int vyska() const { return H_; }

    // Column widths: a column whose share is narrower than its minimum is held at it, and the
    // shares of the held columns are spread over the others. Column 10 runs to the right edge.
    bool drzen(int sloupec) const { return drzen_[index(sloupec)]; }
    int levyOkraj(int sloupec) const { return x_[index(sloupec)]; }
    int sirkaSloupce(int sloupec) const { return w_[index(sloupec)]; }

    int vyskaRadku() const { return h_; }
    int horniOkraj() const { return t_; }
    // Rows framed on the board: 8, or the present racers for "1" and "4".
    int pocetRadku() const { return m_; }
    bool radekZobrazen(int radek) const;

    Obdelnik bunka(int sloupec, int radek) const;
    // The header text's box for a font line height cy; nothing of the header is framed.
    Obdelnik nadpis(int sloupec, int vyskaPisma) const;
    // The value's box: the cell without its unit strip.
    Obdelnik oblastTextu(int sloupec, int radek) const;
    // The unit strip at the cell's bottom (columns 4..8) and the line drawn across its top.
    Obdelnik pruhJednotek(int sloupec, int radek) const;
    Obdelnik oddelovacJednotek(int sloupec, int radek) const;
    // The bottom of the last row, and the first line of the stripes below it (H when none).
    int spodniOkraj() const { return spodniOkraj_; }
    int zacatekSpodnichPruhu() const;

    // An action button of a row, k = 0 upper, 1 lower: 34 pixels square, centred in the
    // action cell at a quarter and three quarters of its height.
    Obdelnik tlacitko(int radek, int k) const;
    // The tank gauge (column 9, 52 x 70) or flag (column 10, 78 x 60) centred in its cell.
    Obdelnik obrazek(int sloupec, int radek) const;

  private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
    void rozlozSloupce();
    void rozlozRadky(int pocetZavodniku, std::string_view usporadani);

    int W_;
    int H_;
    std::array<bool, POCET_SLOUPCU_TABULE> drzen_{};
    std::array<int, POCET_SLOUPCU_TABULE> x_{};
    std::array<int, POCET_SLOUPCU_TABULE> w_{};
    char usporadani_ = '0';
    int n_ = 0;
    int m_ = 0;
    int h_ = 0;
    int t_ = 0;
    int spodniOkraj_ = 0;
};

// The logo's rectangle centred in the name cell, halves truncated.
Obdelnik oblastLoga(const Obdelnik& bunka, int sirkaLoga, int vyskaLoga);

// What a cell of board column 1..8 shows: its table text, except a speed above 2300 km/h,
// which can only come from a bad crossing and shows as "- ?rychlost -".
std::string textSloupce(int sloupec, const std::string& bunka);

}  // namespace vorlenta
