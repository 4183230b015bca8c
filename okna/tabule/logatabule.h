#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "obdelnik.h"

namespace vorlenta {

class Nastaveni;

// The racers' logos and the once-a-second change between name and logo. The first tick of a
// race checks every row's logo against its name cell; later ticks alternate the names and the
// logos. A row whose logo failed keeps its status text for the whole race.
class LogaTabule {
  public:
    enum class Faze { nenactena, jmena, loga };

    static constexpr int NEJSIRSI = 150;
    static constexpr int NEJVYSSI = 100;

    // One tick. The name cells are those of the board as it is laid out now.
    void tik(const Nastaveni& nastaveni, const std::array<Obdelnik, 8>& bunkyJmen);
    // A new race: the logos are checked again at the next tick.
    void novyZavod();

    Faze faze() const { return faze_; }
    // Empty when the row's logo is loaded and fits; otherwise what went wrong.
    const QString& stav(int radek) const { return stav_[i(radek)]; }
    // The row's name cell shows its logo now.
    bool ukazLogo(int radek) const;
    const QImage& obrazek(int radek) const { return obrazky_[i(radek)]; }
    const Obdelnik& oblast(int radek) const { return oblast_[i(radek)]; }

    // The check of one logo file for a name cell: its status text, and the picture when it
    // is accepted. The size comes from the header before anything is decoded.
    static QString zkontroluj(const QString& cesta, const Obdelnik& bunka, QImage& obrazek);

  private:
    static std::size_t i(int radek) { return static_cast<std::size_t>(radek); }

    Faze faze_ = Faze::nenactena;
    std::array<QString, 8> stav_;
    std::array<QImage, 8> obrazky_;
    std::array<Obdelnik, 8> oblast_{};
};

}  // namespace vorlenta
