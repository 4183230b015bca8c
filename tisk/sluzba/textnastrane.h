#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <memory>

class QPaintDevice;
class QPainter;

namespace vorlenta {

// A text laid out into a width: broken between words, and inside a word longer than the
// width (a very long name), so that nothing is ever cut or runs over its neighbour.
class TextNaStrane {
  public:
    TextNaStrane(const QString& text, const QFont& pismo, double sirka, Qt::Alignment zarovnani,
                 QPaintDevice* zarizeni);

    double vyska() const { return vyska_; }
    // The number of lines it took.
    int radku() const { return radku_; }
    void nakresli(QPainter& malir, QPointF kde) const;

  private:
    std::unique_ptr<QTextLayout> rozvrzeni_;
    double vyska_ = 0;
    int radku_ = 0;
};

}  // namespace vorlenta
