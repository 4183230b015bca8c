#pragma once

#include <QPainter>
#include <QRegion>

#include "prekryvtabule.h"
#include "rozlozenitabule.h"
#include "stavzavodu.h"

namespace vorlenta {

// Paints what the board shows over its cells (see PrekryvTabule), inside a region, after the
// board itself: the band of a track call, the mark of a crossing that counted no lap, the mark
// of corrected laps, and the mark of penalties and warnings.
class KresleniPrekryvu {
  public:
    KresleniPrekryvu(QPainter& p, const RozlozeniTabule& rozlozeni, const PrekryvTabule& prekryv,
                     const Tabulka& tabulka);

    void kresli(const QRegion& oblast);

  private:
    void kresliPas(const QRegion& oblast);
    void kresliZnacky(const QRegion& oblast, int radek);
    void kresliPenalizaci(const QRegion& oblast, int radek);

    QPainter& p_;
    const RozlozeniTabule& roz_;
    const PrekryvTabule& prekryv_;
    const Tabulka& tabulka_;
};

}  // namespace vorlenta
