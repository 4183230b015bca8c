/*
 * Lays a report out on A4 pages and paints it, running the same layout twice. The first pass only
 * measures and counts the pages, so the footer can say how many there are; the second one draws.
 * Both go through projdi and share the cursor y_, the lower limit konec_ and the top of the body
 * zacatekTela_. Whatever moves the cursor must therefore do so whether or not kreslit_ is set, or
 * the passes would break pages in different places. Blocks ask mistoNa for room before they draw,
 * while diplomas take a page each and place everything themselves.
 */
#include "kresleniprotokolu.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <algorithm>
#include <array>
#include <cmath>

#include "osagrafu.h"
#include "pismaprogramu.h"
#include "textnastrane.h"
#include "textyprotokolu.h"

namespace vorlenta {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The lanes' colours of the live page, the light ones darkened for white paper.
QColor barvaRady(const RadaGrafu& rada, std::size_t poradi) {
    static const std::array<QColor, 8> BARVY = {QColor(0xe5, 0x39, 0x35), QColor(0x1e, 0x88, 0xe5),
                                                QColor(0x43, 0xa0, 0x47), QColor(0xc9, 0xa4, 0x00),
                                                QColor(0xfb, 0x8c, 0x00), QColor(0x8e, 0x24, 0xaa),
                                                QColor(0x00, 0x97, 0xa7), QColor(0x61, 0x61, 0x61)};
    // Lanes 1 to 8 take the colours 0 to 7, so a lane keeps its colour in every chart. A series
    // without such a lane goes by its order, and the remainder wraps it round: order 9 gets colour
    // 1.
    const std::size_t i =
        rada.kanal >= 1 && rada.kanal <= 8 ? static_cast<std::size_t>(rada.kanal - 1) : poradi;
    return BARVY[i % BARVY.size()];
}

Qt::Alignment zarovnaniSloupce(Zarovnani z) {
    switch (z) {
        case Zarovnani::vpravo:
            return Qt::AlignRight;
        case Zarovnani::naStred:
            return Qt::AlignHCenter;
        case Zarovnani::vlevo:
            // Leaves the switch for the return below, which also gives a result for a value
            // outside the enumeration.
            break;
    }
    return Qt::AlignLeft;
}

const QColor SEDA(0x55, 0x55, 0x55);
const QColor SVETLA(0xf0, 0xf0, 0xf0);
const QColor CARA(0xbb, 0xbb, 0xbb);

}  // namespace

KresleniProtokolu::KresleniProtokolu(const Protokol& protokol, const HlavickaProtokolu& hlavicka)
    : protokol_(protokol), hlavicka_(hlavicka) {
    // Done before pismo first asks for the family, since measuring with a substitute font would
    // give other heights.
    PismaProgramu::zaregistruj();
}

bool KresleniProtokolu::nakresli(QPagedPaintDevice& zarizeni) {
    // Set first, because mm and the text measuring work in this device's resolution.
    zarizeni_ = &zarizeni;
    zarizeni.setPageSize(QPageSize(QPageSize::A4));
    zarizeni.setPageOrientation(QPageLayout::Portrait);
    zarizeni.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    // Read after the size and margins are set. The painter's origin is the corner inside the
    // margins, so strana_ starts at 0,0 and keeps only the size: with the margins taken as given,
    // 210 × 297 mm leaves 180 × 273 mm.
    const QRect plocha = zarizeni.pageLayout().paintRectPixels(zarizeni.logicalDpiX());
    strana_ = QRectF(0, 0, plocha.width(), plocha.height());
    kreslit_ = false;
    projdi();
    // The page count of the measuring pass becomes the total that the footers print in the drawing
    // pass.
    stran_ = cisloStrany_;
    if (!malir_.begin(&zarizeni)) {
        return false;
    }
    malir_.setRenderHint(QPainter::Antialiasing);
    kreslit_ = true;
    projdi();
    // False also when the device fails to finish, so the caller must not take a completed pass for
    // success.
    return malir_.end();
}

void KresleniProtokolu::projdi() {
    // Both are reset so that the second pass starts from the same state as the first.
    cisloStrany_ = 0;
    prvniStrana_ = true;
    // A report with diplomas holds nothing else on paper: its title and blocks are not drawn.
    if (!protokol_.diplomy.empty()) {
        for (const Diplom& d : protokol_.diplomy) {
            zacniStranu();
            diplom(d);
        }
        return;
    }
    zacniStranu();
    titul();
    for (std::size_t i = 0; i < protokol_.bloky.size(); ++i) {
        // The following block goes along so that a heading can keep room for it; the last block
        // gets null.
        blok(protokol_.bloky[i],
             i + 1 < protokol_.bloky.size() ? &protokol_.bloky[i + 1] : nullptr);
    }
}

// Turns millimetres into device units by the logical resolution: at 1200 dpi, 25.4 mm is 1200
// units.
double KresleniProtokolu::mm(double milimetry) const {
    return milimetry * zarizeni_->logicalDpiY() / 25.4;
}

QFont KresleniProtokolu::pismo(double body, bool tucne) const {
    QFont f(PismaProgramu::bezpatkove());
    f.setPointSizeF(body);
    f.setBold(tucne);
    return f;
}

double KresleniProtokolu::vyskaTextu(const QString& text, const QFont& f, double sirka) const {
    return TextNaStrane(text, f, sirka, Qt::AlignLeft, zarizeni_).vyska();
}

// Draws only in the second pass but returns the height in both, so callers can add it to y_
// without asking which pass runs. Only the left, top and width of the rectangle count; its height
// is ignored, which is why many callers pass 0. The painter's pen is left in the text's colour.
double KresleniProtokolu::textem(const QString& text, const QFont& f, QRectF kde,
                                 Qt::Alignment zarovnani, const QColor& barva) {
    const TextNaStrane t(text, f, kde.width(), zarovnani, zarizeni_);
    if (kreslit_) {
        malir_.setPen(barva);
        t.nakresli(malir_, kde.topLeft());
    }
    return t.vyska();
}

void KresleniProtokolu::zacniStranu() {
    // begin has already opened the first page, and the measuring pass has no painter running, so
    // neither asks the device for a new one.
    if (!prvniStrana_ && kreslit_) {
        zarizeni_->newPage();
    }
    prvniStrana_ = false;
    ++cisloStrany_;
    y_ = 0;
    // The whole height for now; patickaStrany then lowers it by the room the footer takes.
    konec_ = strana_.height();
    if (protokol_.diplomy.empty()) {
        hlavickaStrany();
        patickaStrany();
    }
    // Remembers where the body starts under the header. A cursor still at this height means the
    // page is empty, which mistoNa and blok rely on.
    zacatekTela_ = y_;
}

// Starts a new page when the height does not fit, except on a page with nothing on it yet:
// something taller than a whole page would fit no better on the next one and would only leave a
// blank sheet behind.
void KresleniProtokolu::mistoNa(double vyska) {
    if (y_ + vyska > konec_ && y_ > zacatekTela_) {
        zacniStranu();
    }
}

void KresleniProtokolu::hlavickaStrany() {
    if (hlavicka_.klub.isEmpty() && hlavicka_.logo.isNull()) {
        return;
    }
    double x = 0;
    double vyska = mm(6);
    if (!hlavicka_.logo.isNull()) {
        // Fitted into 30 × 13 mm with its proportions kept. A picture of 600 × 300 pixels becomes
        // 26 × 13 mm, so the club's name starts at 30 mm, the line lies at 14.5 mm and the body
        // starts at 18 mm, if the name is no taller than the logo.
        const QSizeF logo =
            QSizeF(hlavicka_.logo.size()).scaled(QSizeF(mm(30), mm(13)), Qt::KeepAspectRatio);
        if (kreslit_) {
            malir_.drawImage(QRectF(QPointF(0, 0), logo), hlavicka_.logo);
        }
        x = logo.width() + mm(4);
        vyska = std::max(vyska, logo.height());
    }
    const double text = textem(hlavicka_.klub, pismo(12, true),
                               QRectF(x, 0, strana_.width() - x, vyska), Qt::AlignLeft);
    vyska = std::max(vyska, text);
    if (kreslit_) {
        malir_.setPen(QPen(CARA, mm(0.3)));
        malir_.drawLine(QPointF(0, vyska + mm(1.5)), QPointF(strana_.width(), vyska + mm(1.5)));
    }
    y_ = vyska + mm(5);
}

void KresleniProtokolu::patickaStrany() {
    const QFont f = pismo(8);
    const QString text = QStringLiteral("Strana %1 z %2").arg(cisloStrany_).arg(stran_);
    const double vyska = vyskaTextu(text, f, strana_.width());
    // The body ends 3 mm above the footer's text, with the line in the middle of that gap. On a
    // page 273 mm high with 4 mm of text the body ends at 266 mm, the line is at 267.5 mm and the
    // text starts at 269 mm.
    konec_ = strana_.height() - vyska - mm(3);
    if (kreslit_) {
        malir_.setPen(QPen(CARA, mm(0.3)));
        malir_.drawLine(QPointF(0, konec_ + mm(1.5)), QPointF(strana_.width(), konec_ + mm(1.5)));
        textem(text, f, QRectF(0, strana_.height() - vyska, strana_.width(), vyska),
               Qt::AlignHCenter, SEDA);
    }
}

void KresleniProtokolu::titul() {
    y_ += textem(q(protokol_.titul), pismo(20, true), QRectF(0, y_, strana_.width(), 0),
                 Qt::AlignLeft);
    if (!protokol_.podtitul.empty()) {
        y_ += mm(1);
        y_ += textem(q(protokol_.podtitul), pismo(10.5), QRectF(0, y_, strana_.width(), 0),
                     Qt::AlignLeft, SEDA);
    }
    y_ += mm(4);
}

void KresleniProtokolu::blok(const BlokProtokolu& b, const BlokProtokolu* dalsi) {
    if (const auto* n = std::get_if<Nadpis>(&b)) {
        nadpis(*n, dalsi);
    } else if (const auto* o = std::get_if<Odstavec>(&b)) {
        odstavec(*o);
    } else if (const auto* t = std::get_if<TabulkaProtokolu>(&b)) {
        tabulka(*t);
    } else if (const auto* g = std::get_if<Graf>(&b)) {
        graf(*g);
    } else if (y_ > zacatekTela_) {
        zacniStranu();
    }
}

void KresleniProtokolu::nadpis(const Nadpis& n, const BlokProtokolu* dalsi) {
    const QFont f = pismo(13, true);
    const double vyska = vyskaTextu(q(n.text), f, strana_.width());
    // A heading never stands alone at the foot of a page: room for it and what follows it
    // (a chart whole, else a few lines).
    const double potom = dalsi && std::holds_alternative<Graf>(*dalsi) ? mm(95) : mm(25);
    // The room for what follows is only asked for, not used up: y_ moves by the heading alone.
    // With the body ending at 266 mm and a heading 6 mm high before a table, the page changes once
    // y_ is past 232 mm.
    mistoNa(mm(3) + vyska + potom);
    y_ += mm(3);
    y_ += textem(q(n.text), f, QRectF(0, y_, strana_.width(), 0), Qt::AlignLeft);
    y_ += mm(1.5);
}

void KresleniProtokolu::odstavec(const Odstavec& o) {
    const QFont f = pismo(10);
    const double vyska = vyskaTextu(q(o.text), f, strana_.width());
    // Asks for the paragraph's whole height, so that it moves to the next page in one piece.
    mistoNa(vyska);
    y_ += textem(q(o.text), f, QRectF(0, y_, strana_.width(), 0), Qt::AlignLeft);
    y_ += mm(2);
}

// Lays out one row and returns its height, painting it only when both the caller's kreslit and the
// pass's kreslit_ allow. This lets tabulka measure a row in the drawing pass too, before it
// decides on which page the row goes.
double KresleniProtokolu::radekTabulky(const TabulkaProtokolu& t,
                                       const std::vector<std::string>& bunky, bool zahlavi,
                                       double y, bool kreslit, bool sudy) {
    double podil = 0;
    for (const SloupecProtokolu& s : t.sloupce) {
        // The column widths are shares, not lengths: 1, 3 and 2 on a page 180 mm wide give 30, 90
        // and 60 mm, and the first column's text has 27.6 mm between its margins.
        podil += s.sirka;
    }
    const double okraj = mm(1.2);
    const double svisle = mm(0.8);
    const QFont f = pismo(t.drobne ? 7.5 : 9, zahlavi);
    std::vector<std::unique_ptr<TextNaStrane>> texty;
    double vyska = 0;
    for (std::size_t i = 0; i < t.sloupce.size(); ++i) {
        const double sirka = strana_.width() * t.sloupce[i].sirka / podil - 2 * okraj;
        // A row shorter than the columns is filled up with empty cells; cells beyond the last
        // column are not read.
        const QString text = i < bunky.size() ? q(bunky[i]) : QString();
        texty.push_back(std::make_unique<TextNaStrane>(
            text, f, sirka, zarovnaniSloupce(t.sloupce[i].zarovnani), zarizeni_));
        vyska = std::max(vyska, texty.back()->vyska());
    }
    vyska += 2 * svisle;
    if (kreslit && kreslit_) {
        // The background needs the final height, known only when every cell is laid out, and must
        // be painted before the texts or it would cover them.
        if (zahlavi || sudy) {
            malir_.fillRect(QRectF(0, y, strana_.width(), vyska),
                            zahlavi ? QColor(0xdd, 0xdd, 0xdd) : SVETLA);
        }
        malir_.setPen(Qt::black);
        double x = 0;
        for (std::size_t i = 0; i < t.sloupce.size(); ++i) {
            texty[i]->nakresli(malir_, QPointF(x + okraj, y + svisle));
            x += strana_.width() * t.sloupce[i].sirka / podil;
        }
        malir_.setPen(QPen(CARA, mm(0.2)));
        malir_.drawLine(QPointF(0, y + vyska), QPointF(strana_.width(), y + vyska));
    }
    return vyska;
}

void KresleniProtokolu::tabulka(const TabulkaProtokolu& t) {
    std::vector<std::string> nadpisy;
    for (const SloupecProtokolu& s : t.sloupce) {
        nadpisy.push_back(s.nadpis);
    }
    const double zahlavi = radekTabulky(t, nadpisy, true, y_, false, false);
    const double prvni =
        t.radky.empty() ? 0 : radekTabulky(t, t.radky.front(), false, y_, false, false);
    // The header moves together with the first row, so it is never left alone at the foot of a
    // page.
    mistoNa(zahlavi + prvni);
    y_ += radekTabulky(t, nadpisy, true, y_, true, false);
    for (std::size_t r = 0; r < t.radky.size(); ++r) {
        const double vyska = radekTabulky(t, t.radky[r], false, y_, false, false);
        // mistoNa would not do here, since the header has to be repeated after the break. One new
        // page at most is started for a row, so a very tall row cannot loop.
        if (y_ + vyska > konec_) {
            zacniStranu();
            y_ += radekTabulky(t, nadpisy, true, y_, true, false);
        }
        // The shading goes by the row's number in the whole table, so the stripes carry on over a
        // page break.
        y_ += radekTabulky(t, t.radky[r], false, y_, true, r % 2 == 1);
    }
    y_ += mm(3);
}

void KresleniProtokolu::graf(const Graf& g) {
    const QFont fNadpis = pismo(11, true);
    const QFont fPopis = pismo(7.5);
    const QFont fLegenda = pismo(8.5);
    // The legend: three columns of a colour and a name, the names wrapped in their column.
    const int sloupcu = 3;
    const double sirkaSloupce = strana_.width() / sloupcu;
    std::vector<double> radkyLegendy;
    for (std::size_t i = 0; i < g.rady.size(); ++i) {
        // The name's column is 7 mm narrower than its share: 6 mm for the colour mark and its gap,
        // 1 mm to the next column.
        const double h = vyskaTextu(q(g.rady[i].nazev), fLegenda, sirkaSloupce - mm(7));
        if (i % sloupcu == 0) {
            radkyLegendy.push_back(0);
        }
        // The tallest name sets the height of its row. Seven series make rows of three, three and
        // one; the drawing below uses these same heights.
        radkyLegendy.back() = std::max(radkyLegendy.back(), h + mm(1));
    }
    double legenda = 0;
    for (double h : radkyLegendy) {
        legenda += h;
    }
    const double vyskaNadpisu = vyskaTextu(q(g.nadpis), fNadpis, strana_.width());
    const double vyskaGrafu = mm(70);
    // The title, plot and legend are asked for in one sum, because the steps below draw them
    // without looking at the page's end again.
    mistoNa(vyskaNadpisu + mm(2) + vyskaGrafu + mm(3) + legenda);
    y_ += textem(q(g.nadpis), fNadpis, QRectF(0, y_, strana_.width(), 0), Qt::AlignLeft);
    y_ += mm(2);

    // Start values beyond any real data, the wrong way round, so the first point replaces them
    // all. If they are still crossed after the loop, no series had a point.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const RadaGrafu& r : g.rady) {
        for (const auto& [x, y] : r.body) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (minX > maxX) {
        odstavec(Odstavec{"Žádná data."});
        return;
    }
    OsaGrafu osaX = kulataOsa(minX, maxX, 0);
    // Only the step is used from kulataOsa; the ends are worked out again from a whole step of at
    // least 1. Values 3 to 11 with a step of 2 give an axis from 2 to 12. The end is at least one
    // step after the start, so bodX never divides by zero, even with a single x.
    osaX.krok = std::max(1.0, std::ceil(osaX.krok));
    osaX.od = std::max(0.0, std::floor(minX / osaX.krok) * osaX.krok);
    osaX.az = std::max(osaX.od + osaX.krok, std::ceil(maxX / osaX.krok) * osaX.krok);
    OsaGrafu osaY;
    if (g.osaY == OsaY::poradi) {
        // Half a place is left free at both ends, so the lines of the first and the last place do
        // not lie on the frame. Six places give 0.5 to 6.5 with a step of 1; twenty give a step of
        // 3, so lines at 1, 4 and on to 19.
        osaY = {0.5, std::max(1.0, maxY) + 0.5, std::max(1.0, std::ceil(maxY / 8))};
    } else {
        // Points are counted from zero, other values from their own minimum. The last argument
        // stays at 0.1 even when all values are equal.
        osaY = kulataOsa(g.osaY == OsaY::body ? 0 : minY, maxY,
                         g.osaY == OsaY::body ? 1 : (maxY - minY) * 0.05 + 0.1);
        if (g.osaY == OsaY::body) {
            osaY.krok = std::max(1.0, std::ceil(osaY.krok));
            osaY.od = 0;
            // At least one step high, so a chart where everybody has 0 points still has an axis to
            // divide by. A highest value of 23 with a step of 5 ends at 25.
            osaY.az = std::max(osaY.krok, std::ceil(maxY / osaY.krok) * osaY.krok);
        }
    }
    // Leaves 14 mm on the left for the value labels, 2 mm on the right, and 10 mm below for the
    // labels and the caption of the axes.
    const QRectF plocha(mm(14), y_, strana_.width() - mm(16), vyskaGrafu - mm(10));
    const auto bodX = [&](double x) {
        return plocha.left() + (x - osaX.od) / (osaX.az - osaX.od) * plocha.width();
    };
    const auto bodY = [&](double y) {
        const double podil = (y - osaY.od) / (osaY.az - osaY.od);
        // Places grow downwards so that the first is on top; everything else grows upwards. With
        // six places and a plot 60 mm high, place 1 lies 5 mm under the top edge.
        return g.osaY == OsaY::poradi ? plocha.top() + podil * plocha.height()
                                      : plocha.bottom() - podil * plocha.height();
    };
    if (kreslit_) {
        malir_.setPen(QPen(CARA, mm(0.15)));
        // The place axis starts at 0.5, which is no place, so its lines begin at 1.
        const double prvniY = g.osaY == OsaY::poradi ? 1 : osaY.od;
        // The small allowance keeps the last line: steps are added up in floating point, and three
        // times 0.1 comes out slightly above 0.3.
        for (double v = prvniY; v <= osaY.az + 1e-9; v += osaY.krok) {
            // Set again for each line, because textem leaves the pen in the label's colour.
            malir_.setPen(QPen(CARA, mm(0.15)));
            malir_.drawLine(QPointF(plocha.left(), bodY(v)), QPointF(plocha.right(), bodY(v)));
            textem(q(cisloCesky(v)), fPopis, QRectF(0, bodY(v) - mm(1.5), mm(12), mm(3)),
                   Qt::AlignRight, SEDA);
        }
        for (double v = osaX.od; v <= osaX.az + 1e-9; v += osaX.krok) {
            malir_.setPen(QPen(CARA, mm(0.15)));
            malir_.drawLine(QPointF(bodX(v), plocha.top()), QPointF(bodX(v), plocha.bottom()));
            textem(q(cisloCesky(v)), fPopis,
                   QRectF(bodX(v) - mm(6), plocha.bottom() + mm(1), mm(12), mm(3)),
                   Qt::AlignHCenter, SEDA);
        }
        malir_.setPen(QPen(Qt::black, mm(0.25)));
        malir_.drawRect(plocha);
        textem(q(g.popisX + " / " + g.popisY), fPopis,
               QRectF(plocha.left(), plocha.bottom() + mm(5), plocha.width(), mm(4)),
               Qt::AlignRight, SEDA);
        malir_.save();
        // Keeps the curves inside the plot, with 1 mm to spare so that a point on the frame, 0.6
        // mm in radius, is not cut. The clip lasts until restore, before the legend is drawn
        // outside this area.
        malir_.setClipRect(plocha.adjusted(-mm(1), -mm(1), mm(1), mm(1)));
        for (std::size_t i = 0; i < g.rady.size(); ++i) {
            const RadaGrafu& r = g.rady[i];
            QPolygonF cara;
            for (const auto& [x, y] : r.body) {
                cara << QPointF(bodX(x), bodY(y));
            }
            malir_.setPen(
                QPen(barvaRady(r, i), mm(0.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            malir_.drawPolyline(cara);
            // Dots are left out of long series, where they would merge. In short ones they matter
            // most for a single point, for which the polyline draws nothing.
            if (r.body.size() < 60) {
                malir_.setBrush(barvaRady(r, i));
                for (const QPointF& b : cara) {
                    malir_.drawEllipse(b, mm(0.6), mm(0.6));
                }
                malir_.setBrush(Qt::NoBrush);
            }
        }
        malir_.restore();
    }
    y_ += vyskaGrafu + mm(1);
    for (std::size_t i = 0; i < g.rady.size(); ++i) {
        const double x = static_cast<double>(i % sloupcu) * sirkaSloupce;
        if (kreslit_) {
            malir_.fillRect(QRectF(x, y_ + mm(0.8), mm(5), mm(2)), barvaRady(g.rady[i], i));
        }
        textem(q(g.rady[i].nazev), fLegenda, QRectF(x + mm(6), y_, sirkaSloupce - mm(7), 0),
               Qt::AlignLeft);
        // The cursor moves on only when a row of the legend is full or the series end: with five
        // series that is after the third and the fifth.
        if (i % sloupcu == sloupcu - 1 || i + 1 == g.rady.size()) {
            y_ += radkyLegendy[i / sloupcu];
        }
    }
    y_ += mm(4);
}

// Fills one page from fixed distances in millimetres, without asking mistoNa; the texts run down
// from y_, the signature is set from the bottom.
void KresleniProtokolu::diplom(const Diplom& d) {
    const double w = strana_.width();
    if (kreslit_) {
        malir_.setPen(QPen(QColor(0x9a, 0x7b, 0x1c), mm(1.2)));
        malir_.drawRect(strana_.adjusted(mm(2), mm(2), -mm(2), -mm(2)));
        malir_.setPen(QPen(QColor(0x9a, 0x7b, 0x1c), mm(0.4)));
        malir_.drawRect(strana_.adjusted(mm(5), mm(5), -mm(5), -mm(5)));
    }
    const double sirka = w - mm(30);
    const double x = mm(15);
    y_ = mm(18);
    if (!hlavicka_.logo.isNull()) {
        const QSizeF logo =
            QSizeF(hlavicka_.logo.size()).scaled(QSizeF(mm(90), mm(45)), Qt::KeepAspectRatio);
        if (kreslit_) {
            malir_.drawImage(QRectF(QPointF((w - logo.width()) / 2, y_), logo), hlavicka_.logo);
        }
        y_ += logo.height() + mm(6);
    }
    const auto radek = [&](const std::string& text, double body, bool tucne, double mezera) {
        // An empty text takes no room, not even its gap, so the lines below move up.
        if (text.empty()) {
            return;
        }
        y_ += textem(q(text), pismo(body, tucne), QRectF(x, y_, sirka, 0), Qt::AlignHCenter);
        y_ += mm(mezera);
    };
    radek(hlavicka_.klub.toStdString(), 16, false, 12);
    radek(d.nadpis, 52, true, 10);
    radek(d.misto, 30, true, 12);
    // The name as large as it fits in two lines; a longer one wraps at the smallest size.
    double velikost = 40;
    // Tries 40 points and goes down by 2, measuring with the same bold font and width that radek
    // then uses. At 16 it stops whatever the number of lines.
    while (velikost > 16 &&
           TextNaStrane(q(d.jmeno), pismo(velikost, true), sirka, Qt::AlignHCenter, zarizeni_)
                   .radku() > 2) {
        velikost -= 2;
    }
    radek(d.jmeno, velikost, true, 12);
    radek(d.uvod, 14, false, 3);
    radek(d.udalost, 20, true, 6);
    radek(d.datum, 14, false, 0);
    if (!d.podpis.empty()) {
        const double h = vyskaTextu(q(d.podpis), pismo(11), mm(90));
        // Measured up from the foot of the page, so a signature of more lines grows upwards and
        // its bottom stays 20 mm above the edge. It does not depend on y_: with 273 mm of height
        // and 5 mm of text it starts at 248 mm, under a line at 246 mm.
        const double dole = strana_.height() - mm(20) - h;
        if (kreslit_) {
            malir_.setPen(QPen(Qt::black, mm(0.3)));
            malir_.drawLine(QPointF(w - mm(105), dole - mm(2)), QPointF(w - mm(15), dole - mm(2)));
        }
        textem(q(d.podpis), pismo(11), QRectF(w - mm(105), dole, mm(90), h), Qt::AlignHCenter);
    }
}

}  // namespace vorlenta
