#include "mereni.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QPaintEvent>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "percentily.h"
#include "prenoszavodu.h"
#include "tabule.h"

namespace vorlenta {

namespace {

constexpr int SLOUPEC_POCTU_KOL = 3;  // "Počet zajetých kol:" on the board

const std::array<QString, MereniZpozdeni::POCET_USEKU> kNazvyUseku{
    QStringLiteral("průjezd → vstup závodu"), QStringLiteral("průjezd → řádek na tabuli"),
    QStringLiteral("průjezd → událost na telefonu")};

struct Prujezdy {
    std::optional<double> zacatek;                       // where the unit's first clock had 0
    std::map<std::pair<int, std::int32_t>, double> cas;  // (channel, unit time) -> first clock
};

Prujezdy ctiPrujezdy(const QString& soubor) {
    Prujezdy prujezdy;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return prujezdy;
    }
    QTextStream text(&f);
    for (QString radek; text.readLineInto(&radek);) {
        const QStringList pole = radek.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (pole.size() == 3 && pole[0] == QStringLiteral("#") &&
            pole[1] == QStringLiteral("zacatek_ms")) {
            prujezdy.zacatek = pole[2].toDouble();
        } else if (pole.size() >= 3 && !radek.startsWith(QLatin1Char('#'))) {
            prujezdy.cas[{pole[1].toInt(), pole[2].toInt()}] = pole[0].toDouble();
        }
    }
    return prujezdy;
}

}  // namespace

MereniZpozdeni::MereniZpozdeni(const PrenosZavodu& prenos, Tabule& tabule,
                               std::function<bool()> tabuleNaObrazovce, QObject* rodic)
    : QObject(rodic), tabule_(tabule), tabuleNaObrazovce_(std::move(tabuleNaObrazovce)) {
    connect(&prenos, &PrenosZavodu::deni, this, &MereniZpozdeni::priDeni);
    tabule_.installEventFilter(this);
}

double MereniZpozdeni::ted() {
    const std::chrono::duration<double, std::milli> ms =
        std::chrono::steady_clock::now().time_since_epoch();
    return ms.count();
}

void MereniZpozdeni::oznac(std::size_t kolo, Usek usek) {
    kola_[kolo].ms[usek] = ted();
}

void MereniZpozdeni::oznac(int kanal, std::int32_t casJednotky, Usek usek) {
    for (std::size_t kolo = kola_.size(); kolo-- > 0;) {
        if (kola_[kolo].kanal == kanal && kola_[kolo].casJednotky == casJednotky) {
            oznac(kolo, usek);
            return;
        }
    }
}

void MereniZpozdeni::oznacKolo(int kanal, int kolo, double ms, Usek usek) {
    for (Kolo& k : kola_) {
        if (k.kanal == kanal && k.cislo == kolo && !k.ms[usek]) {
            k.ms[usek] = ms;
            return;
        }
    }
}

void MereniZpozdeni::priDeni(const Deni& deni) {
    if (deni.druh != DruhDeni::kolo || !tabuleNaObrazovce_()) {
        return;
    }
    kola_.push_back({.kanal = deni.radek + 1, .cislo = deni.kolo, .casJednotky = deni.casPrujezdu});
    oznac(kola_.size() - 1, VSTUP);
    naTabuli_[deni.radek].push_back(kola_.size() - 1);
}

// The paint is made here, so that the stamp marks its end: the row is then on the screen.
bool MereniZpozdeni::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt != &tabule_ || udalost->type() != QEvent::Paint || naTabuli_.empty() || kresli_) {
        return false;
    }
    const QRegion oblast = static_cast<QPaintEvent*>(udalost)->region();
    kresli_ = true;
    QCoreApplication::sendEvent(&tabule_, udalost);
    kresli_ = false;
    const RozlozeniTabule roz = tabule_.rozlozeni();
    for (auto radek = naTabuli_.begin(); radek != naTabuli_.end();) {
        const Obdelnik o = roz.bunka(SLOUPEC_POCTU_KOL, radek->first);
        if (roz.radekZobrazen(radek->first) &&
            oblast.intersects(QRect(o.L, o.T, o.sirka(), o.vyska()))) {
            for (const std::size_t kolo : radek->second) {
                oznac(kolo, TABULE);
            }
            radek = naTabuli_.erase(radek);
        } else {
            ++radek;
        }
    }
    return true;
}

// When the record that first reports a crossing has come in whole, on the unit's first clock:
// the simulated unit sends channels 1 to 32 in turn from its start, 19 bytes at 57 600 Bd each,
// and a crossing goes into the first record of its channel that starts at its time or later.
// (Without faults; a silence shifts the turn.)
static double zaznamPrisel(int kanal, double prujezd) {
    constexpr double trvaniZaznamu = 19 * 10 / 57.6;
    constexpr int kanalu = 32;
    auto k = static_cast<std::int64_t>(std::floor(prujezd / trvaniZaznamu)) / kanalu * kanalu +
             (kanal - 1);
    while (std::floor(static_cast<double>(k) * trvaniZaznamu) < prujezd) {
        k += kanalu;
    }
    return static_cast<double>(k + 1) * trvaniZaznamu;
}

// A line of figures: median, 95th percentile and maximum of the delays.
static QString radekVysledku(const QString& nazev, std::vector<double> zpozdeni, int desetin) {
    if (zpozdeni.empty()) {
        return nazev + QStringLiteral(": žádná kola\n");
    }
    std::sort(zpozdeni.begin(), zpozdeni.end());
    const QLocale cesky(QLocale::Czech);
    return QStringLiteral("%1: medián %2 ms, 95. percentil %3 ms, nejvýše %4 ms (%5 kol)\n")
        .arg(nazev, cesky.toString(test::percentil(zpozdeni, 0.5), 'f', desetin),
             cesky.toString(test::percentil(zpozdeni, 0.95), 'f', desetin),
             cesky.toString(zpozdeni.back(), 'f', desetin))
        .arg(zpozdeni.size());
}

QString MereniZpozdeni::vysledek(const QString& souborPrujezdu) const {
    const Prujezdy prujezdy = ctiPrujezdy(souborPrujezdu);
    if (!prujezdy.zacatek) {
        return QStringLiteral("V souboru průjezdů %1 chybí začátek linky.\n").arg(souborPrujezdu);
    }
    // Each stage from the crossing; the board once more from the record's arrival: what the
    // program itself takes, the line's own wait left out; and the phone against the board, lap
    // by lap. The phone's stage only where a phone followed the race.
    std::array<std::vector<double>, POCET_USEKU> odPrujezdu;
    std::vector<double> odZaznamu;
    std::vector<double> telefonZaTabuli;
    for (const Kolo& kolo : kola_) {
        const auto prujezd = prujezdy.cas.find({kolo.kanal, kolo.casJednotky});
        if (prujezd == prujezdy.cas.end()) {
            continue;
        }
        const double zacatek = *prujezdy.zacatek + prujezd->second;
        for (std::size_t usek = 0; usek < POCET_USEKU; ++usek) {
            if (kolo.ms[usek]) {
                odPrujezdu[usek].push_back(*kolo.ms[usek] - zacatek);
            }
        }
        if (kolo.ms[TABULE]) {
            odZaznamu.push_back(*kolo.ms[TABULE] -
                                (*prujezdy.zacatek + zaznamPrisel(kolo.kanal, prujezd->second)));
        }
        if (kolo.ms[TABULE] && kolo.ms[TELEFON]) {
            telefonZaTabuli.push_back(*kolo.ms[TELEFON] - *kolo.ms[TABULE]);
        }
    }
    QString text;
    for (std::size_t usek = 0; usek < POCET_USEKU; ++usek) {
        if (usek != TELEFON || !odPrujezdu[usek].empty()) {
            text += radekVysledku(kNazvyUseku[usek], odPrujezdu[usek], 0);
        }
    }
    text += radekVysledku(QStringLiteral("záznam přišel → řádek na tabuli"), odZaznamu, 0);
    if (!telefonZaTabuli.empty()) {
        text += radekVysledku(QStringLiteral("telefon za tabulí (po kolech)"), telefonZaTabuli, 1);
    }
    return text;
}

}  // namespace vorlenta
