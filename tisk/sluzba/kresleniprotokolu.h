#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "hlavickaprotokolu.h"
#include "protokol.h"

class QPagedPaintDevice;

namespace vorlenta {

// Lays a report out on the pages of a printer or a PDF (A4 as the device has it): the club's
// header and the page number on every page, the title, headings kept with what follows,
// tables broken between rows with their header repeated, charts kept whole. Every text wraps
// inside its place (TextNaStrane), so a name of any length is printed whole. A report of
// diplomas is a page per diploma. The layout runs twice, first only counting the pages, so
// that each page says "Strana 2 z 5".
class KresleniProtokolu {
  public:
    KresleniProtokolu(const Protokol& protokol, const HlavickaProtokolu& hlavicka);

    // Paints the whole report on the device; false when the device cannot be painted on.
    bool nakresli(QPagedPaintDevice& zarizeni);
    int stran() const { return stran_; }

  private:
    void projdi();
    void zacniStranu();
    void hlavickaStrany();
    void patickaStrany();
    void titul();
    void blok(const BlokProtokolu& b, const BlokProtokolu* dalsi);
    void nadpis(const Nadpis& n, const BlokProtokolu* dalsi);
    void odstavec(const Odstavec& o);
    void tabulka(const TabulkaProtokolu& t);
    double radekTabulky(const TabulkaProtokolu& t, const std::vector<std::string>& bunky,
                        bool zahlavi, double y, bool kreslit, bool sudy);
    void graf(const Graf& g);
    void diplom(const Diplom& d);
    double textem(const QString& text, const QFont& pismo, QRectF kde, Qt::Alignment zarovnani,
                  const QColor& barva = Qt::black);
    double vyskaTextu(const QString& text, const QFont& pismo, double sirka) const;
    QFont pismo(double body, bool tucne = false) const;
    double mm(double milimetry) const;
    void mistoNa(double vyska);

    const Protokol& protokol_;
    const HlavickaProtokolu& hlavicka_;
    QPagedPaintDevice* zarizeni_ = nullptr;
    QPainter malir_;
    bool kreslit_ = false;
    QRectF strana_;           // the area inside the margins, in the device's pixels
    double y_ = 0;            // where the next block begins
    double konec_ = 0;        // the bottom of the page's body, above the footer
    double zacatekTela_ = 0;  // the top of the body below the header
    int cisloStrany_ = 0;
    int stran_ = 0;
    bool prvniStrana_ = true;
};

}  // namespace vorlenta
