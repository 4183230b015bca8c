#pragma once

#include <QPainter>
#include <QRegion>
#include <array>
#include <string>

#include "barvyschematu.h"
#include "logatabule.h"
#include "rozlozenitabule.h"
#include "stavzavodu.h"
#include "velikostpisma.h"

namespace vorlenta {

// The position and gap texts of each row as the board last painted them.
using VykresleneHodnoty = std::array<std::array<std::string, 2>, POCET_ZAVODNIKU>;

// Paints the board, or the part of it inside a region, from the results table: white ground,
// stripes above and below the rows, the headers, and every cell with its frame, text, unit,
// logo, tank gauge and flag. Everything outside the region is left alone, so a region that
// holds one row repaints that row only.
class KresleniTabule {
  public:
    KresleniTabule(QPainter& p, const RozlozeniTabule& rozlozeni, const BarvySchematu& barvy,
                   const Tabulka& tabulka, const LogaTabule& loga, VelikostPisma& velikost,
                   VykresleneHodnoty& vykreslene);

    void kresli(const QRegion& oblast);
    // Some cell's text fitted at no size and was left out.
    bool textSeNevesel() const { return nevesel_; }

  private:
    void kresliPruhy(const QRegion& oblast, int od, int po);
    void kresliNadpisy(const QRegion& oblast);
    void kresliBunku(int sloupec, int radek);
    void kresliText(int sloupec, int radek);
    void kresliJednotku(const QString& text, const QFont& pismo, const Obdelnik& pruh);
    void kresliObrazek(int sloupec, int radek);
    bool maZavodnika(int radek) const;

    QPainter& p_;
    const RozlozeniTabule& roz_;
    const BarvySchematu& barvy_;
    const Tabulka& tabulka_;
    const LogaTabule& loga_;
    VelikostPisma& velikost_;
    VykresleneHodnoty& vykreslene_;
    QColor barvaTextu_;
    QColor barvaRamu_;
    bool nevesel_ = false;
};

}  // namespace vorlenta
