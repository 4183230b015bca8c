/*
 * Draws the season as a line chart, one line per racer over the rounds. The values are the running
 * sums of prubehSerialu; the list passed in decides only which racers are drawn and in what order.
 * Rounds sit at x = 1, 2, 3 and so on, both on the axis and in the lines. The caller takes over
 * the chart, which owns the axes and lines.
 */
#include "grafserialu.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>

#include "osagrafu.h"

namespace vorlenta {

namespace {

QCategoryAxis* osaKol(const StavSerialu& stav, QChart* graf) {
    auto* osa = new QCategoryAxis(graf);
    osa->setTitleText(QStringLiteral("Kolo"));
    osa->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (std::size_t k = 0; k < stav.kola.size(); ++k) {
        osa->append(QString::fromStdString(stav.kola[k]), static_cast<double>(k + 1));
    }
    // A single round gets the range 1 to 2, because 1 to 1 would have no width.
    osa->setRange(1, std::max<double>(2, static_cast<double>(stav.kola.size())));
    return osa;
}

}  // namespace

QChart* grafSerialu(const StavSerialu& stav, const std::vector<RadekSerialu>& poradi) {
    auto* graf = new QChart;
    graf->setTitle(QStringLiteral("Body v průběhu sezóny"));
    // Numbers as a Czech reader writes them: 12,5.
    graf->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    graf->setLocalizeNumbers(true);
    auto* kola = osaKol(stav, graf);
    auto* body = new QValueAxis(graf);
    body->setTitleText(QStringLiteral("Body"));
    graf->addAxis(kola, Qt::AlignBottom);
    graf->addAxis(body, Qt::AlignLeft);
    const auto prubeh = prubehSerialu(stav);
    // Starting at 1 keeps some height on the axis when nobody has points.
    int nejvice = 1;
    for (const RadekSerialu& r : poradi) {
        const auto jezdec = stav.jezdci.find(r.jezdec);
        const auto soucty = prubeh.find(r.jezdec);
        if (soucty == prubeh.end()) {
            continue;
        }
        auto* rada = new QLineSeries(graf);
        rada->setName(jezdec != stav.jezdci.end() ? QString::fromStdString(jezdec->second.jmeno)
                                                  : QString::number(r.jezdec));
        rada->setPointsVisible(true);
        for (std::size_t k = 0; k < soucty->second.size(); ++k) {
            rada->append(static_cast<double>(k + 1), soucty->second[k]);
            nejvice = std::max(nejvice, soucty->second[k]);
        }
        graf->addSeries(rada);
        // An axis can be attached only once both it and the line belong to the chart.
        rada->attachAxis(kola);
        rada->attachAxis(body);
    }
    const OsaGrafu osa = kulataOsa(0, nejvice, 0.5);
    body->setRange(std::max(0.0, osa.od), osa.az);
    body->setTickType(QValueAxis::TicksDynamic);
    // Ticks are counted from 0, so they fall on multiples of the step.
    body->setTickAnchor(0);
    body->setTickInterval(osa.krok);
    // Localised numbers take a format with a precision only: 12,5 and 15, no 15,0.
    body->setLabelFormat(QStringLiteral("%.6g"));
    graf->legend()->setAlignment(Qt::AlignRight);
    return graf;
}

}  // namespace vorlenta
