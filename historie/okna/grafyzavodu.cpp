/*
 * Turns the laps of one race into a chart with a line per racer, either of lap times or of
 * positions. Both public functions hand the shared template a function that picks the value of a
 * lap or none, and the template builds series, axes and ranges from one pass over the laps. The
 * position chart then sets the vertical axis of the finished chart anew. The chart comes back
 * without a parent, so the caller has to own it.
 */
#include "grafyzavodu.h"

#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <algorithm>
#include <map>

#include "osagrafu.h"

namespace vorlenta {

namespace {

// One line per racer, by channel, from the laps in the order they were counted.
template <typename Hodnota>
QChart* graf(const DetailZavodu& zavod, const QString& nadpis, const QString& osaY,
             Hodnota hodnota) {
    auto* graf = new QChart;
    graf->setTitle(nadpis);
    // Numbers as a Czech reader writes them: 12,5 s.
    graf->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    graf->setLocalizeNumbers(true);
    std::map<std::int32_t, QLineSeries*> rady;
    int nejvicKol = 1;
    double nejmene = 0, nejvice = 1;
    // The first value replaces both starting bounds, so lap times of 12 to 15 s are not stretched
    // down to 0; the 0 and 1 stay for a race without a single value.
    bool prvni = true;
    for (const KoloHistorie& kolo : zavod.kola) {
        const std::optional<double> y = hodnota(kolo);
        if (!y) {
            continue;
        }
        QLineSeries*& rada = rady[kolo.kanal];
        if (rada == nullptr) {
            rada = new QLineSeries(graf);
            // The legend reads its labels as markup: a name is shown as it is.
            rada->setName(QString::fromStdString(kolo.jmeno).toHtmlEscaped());
            rada->setPointsVisible(true);
        }
        rada->append(kolo.kolo, *y);
        nejvicKol = std::max(nejvicKol, kolo.kolo);
        nejmene = prvni ? *y : std::min(nejmene, *y);
        nejvice = prvni ? *y : std::max(nejvice, *y);
        prvni = false;
    }
    auto* osaKol = new QValueAxis(graf);
    osaKol->setTitleText(QStringLiteral("Kolo"));
    // Localised numbers take a format with a precision only; without one the labels stay empty.
    osaKol->setLabelFormat(QStringLiteral("%.0f"));
    // At least 1 to 2, as a single lap would give a range of no width.
    osaKol->setRange(1, std::max(2, nejvicKol));
    osaKol->setTickType(QValueAxis::TicksDynamic);
    osaKol->setTickAnchor(0);
    // A tenth of the laps, rounded up, keeps the labels few: 25 laps give 34 / 10 = 3, so ticks at
    // 3, 6 and on to 24.
    osaKol->setTickInterval(std::max(1, (nejvicKol + 9) / 10));
    auto* osaHodnot = new QValueAxis(graf);
    osaHodnot->setTitleText(osaY);
    graf->addAxis(osaKol, Qt::AlignBottom);
    graf->addAxis(osaHodnot, Qt::AlignLeft);
    for (const auto& [kanal, rada] : rady) {
        // A series has to be in the chart before it can be attached to the chart's axes.
        graf->addSeries(rada);
        rada->attachAxis(osaKol);
        rada->attachAxis(osaHodnot);
    }
    const OsaGrafu osa = kulataOsa(nejmene, nejvice, 0.5);
    osaHodnot->setRange(osa.od, osa.az);
    osaHodnot->setTickType(QValueAxis::TicksDynamic);
    osaHodnot->setTickAnchor(osa.od);
    osaHodnot->setTickInterval(osa.krok);
    osaHodnot->setLabelFormat(QStringLiteral("%.6g"));  // 12,5 and 15, no 15,0
    graf->legend()->setAlignment(Qt::AlignBottom);
    return graf;
}

}  // namespace

QChart* grafCasuKol(const DetailZavodu& zavod) {
    return graf(zavod, QStringLiteral("Časy kol"), QStringLiteral("Čas kola [s]"),
                [](const KoloHistorie& kolo) -> std::optional<double> {
                    if (!kolo.cas) {
                        return std::nullopt;
                    }
                    return *kolo.cas / 1000.0;
                });
}

QChart* grafPoradi(const DetailZavodu& zavod) {
    // The call below is qualified because this local variable already hides the template of the
    // same name.
    QChart* graf =
        vorlenta::graf(zavod, QStringLiteral("Pořadí po kolech"), QStringLiteral("Pořadí"),
                       [](const KoloHistorie& kolo) -> std::optional<double> {
                           if (kolo.poradi <= 0) {
                               return std::nullopt;
                           }
                           return kolo.poradi;
                       });
    const int zavodniku = std::max(1, static_cast<int>(zavod.vysledky.size()));
    auto* osa = qobject_cast<QValueAxis*>(graf->axes(Qt::Vertical).value(0));
    // Half a place of room on both sides: four racers give 0.5 to 4.5 with ticks at 1, 2, 3 and 4.
    // A race without results still gets one place.
    osa->setRange(0.5, zavodniku + 0.5);
    osa->setTickType(QValueAxis::TicksDynamic);
    osa->setTickAnchor(1);
    osa->setTickInterval(1);
    osa->setLabelFormat(QStringLiteral("%.0f"));
    osa->setReverse(true);
    return graf;
}

}  // namespace vorlenta
