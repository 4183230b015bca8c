#include "hlaszavodu.h"

#include <QLoggingCategory>

#include "jmenozavodnika.h"
#include "mluvci.h"
#include "prenoszavodu.h"
#include "tvurcefrazi.h"

namespace vorlenta {

namespace {

constexpr int PAUZA_PO_ZVUKU = 100;

// What the voice says, with the program's clock of the input it tells of, for whoever cannot
// hear it: QT_LOGGING_RULES="vorlenta.hlas.info=true".
Q_LOGGING_CATEGORY(logHlasu, "vorlenta.hlas", QtWarningMsg)

}  // namespace

HlasZavodu::HlasZavodu(const PrenosZavodu& prenos, Mluvci& mluvci, ZvukHraje zvukHraje,
                       QObject* rodic)
    : QObject(rodic), prenos_(prenos), mluvci_(mluvci), zvukHraje_(std::move(zvukHraje)) {
    poZvuku_.setSingleShot(true);
    poZvuku_.setInterval(PAUZA_PO_ZVUKU);
    connect(&poZvuku_, &QTimer::timeout, this, &HlasZavodu::zkusMluvit);
    connect(&prenos, &PrenosZavodu::snimekZmenen, this, &HlasZavodu::priSnimku);
    connect(&mluvci_, &Mluvci::dorekl, this, &HlasZavodu::dorekl);
}

void HlasZavodu::nastav(const MoznostiHlasu& moznosti) {
    const bool zapina = moznosti.zapnuto && !moznosti_.zapnuto;
    moznosti_ = moznosti;
    if (zapina) {
        // The racers' names first: they are few and every phrase but the race's state has one.
        pripravenaJmena_.clear();
        if (prenos_.snimek()) {
            pripravJmena(*prenos_.snimek());
        }
        mluvci_.priprav(pevneCasti());
    }
    if (!moznosti_.zapnuto) {
        fronta_.vyprazdni();
        if (std::exchange(mluvi_, false)) {
            mluvci_.zastav();
        }
    }
}

void HlasZavodu::zvukDohral() {
    poZvuku_.start();
}

// The start of a race and its reset forget what was waiting and stop the voice: the start
// lights come next.
void HlasZavodu::novyZavod() {
    hlasatel_ = Hlasatel();
    fronta_.vyprazdni();
    reklVedouciho_ = -1;
    if (std::exchange(mluvi_, false)) {
        mluvci_.zastav();
    }
}

void HlasZavodu::priSnimku(const SnimekPtr& snimek) {
    const bool reset = snimek->faze == FazeZavodu::ceka && faze_ != FazeZavodu::ceka;
    if (snimek->cisloZavodu != cisloZavodu_ || reset) {
        novyZavod();
    }
    cisloZavodu_ = snimek->cisloZavodu;
    faze_ = snimek->faze;
    std::vector<Ohlaseni> ohlaseni = hlasatel_.sleduj(*snimek, moznosti_);
    if (!moznosti_.zapnuto) {
        return;
    }
    pripravJmena(*snimek);
    for (const Deni& deni : snimek->deni) {
        if (deni.druh == DruhDeni::kolo) {
            fronta_.prujezd(deni.radek, deni.kolo);
        }
    }
    for (Ohlaseni& o : ohlaseni) {
        fronta_.pridej(std::move(o));
    }
    zkusMluvit();
}

void HlasZavodu::pripravJmena(const SnimekZavodu& snimek) {
    std::vector<CastFraze> casti;
    for (const ZavodnikSnimku& z : snimek.zavodnici) {
        const std::string& mluvene = mluveneJmeno(z);
        if (!z.jmeno.empty() && pripravenaJmena_.insert(mluvene).second) {
            for (CastFraze& cast : castiJmena(mluvene)) {
                casti.push_back(std::move(cast));
            }
        }
    }
    if (!casti.empty()) {
        mluvci_.priprav(casti);
    }
}

// A leader who no longer leads, or who was the last one said, is not told.
bool HlasZavodu::platne(const Ohlaseni& ohlaseni) const {
    if (ohlaseni.druh == DruhOhlaseni::vedeni) {
        return ohlaseni.radek == hlasatel_.vedouci() && ohlaseni.radek != reklVedouciho_;
    }
    return true;
}

// A finish is said with the racer's position in the table when it is said: a correction while
// it waited (a lap added to another racer, one taken from this one) has moved it, or taken the
// finish away, which is then not said.
bool HlasZavodu::podleTabule(Ohlaseni& ohlaseni) const {
    if (ohlaseni.druh != DruhOhlaseni::cil || !prenos_.snimek() || ohlaseni.radek < 0 ||
        ohlaseni.radek >= POCET_ZAVODNIKU) {
        return true;
    }
    const ZavodnikSnimku& z = prenos_.snimek()->zavodnici[static_cast<std::size_t>(ohlaseni.radek)];
    if (!z.vCili) {
        return false;
    }
    ohlaseni.fraze = frazeVCili(mluveneJmeno(z), z.poradi, rodZavodnika(z));
    return true;
}

void HlasZavodu::zkusMluvit() {
    if (!moznosti_.zapnuto || mluvi_ || faze_ == FazeZavodu::odpocet ||
        (zvukHraje_ && zvukHraje_()) || poZvuku_.isActive()) {
        return;
    }
    while (std::optional<Ohlaseni> ohlaseni = fronta_.dalsi()) {
        if (!platne(*ohlaseni) || !podleTabule(*ohlaseni)) {
            continue;
        }
        if (ohlaseni->druh == DruhOhlaseni::vedeni) {
            reklVedouciho_ = ohlaseni->radek;
        }
        mluvi_ = true;
        qCInfo(logHlasu, "%lld %s", static_cast<long long>(ohlaseni->t),
               ohlaseni->fraze.text().c_str());
        emit rika(*ohlaseni);
        mluvci_.rekni(ohlaseni->fraze);
        return;
    }
}

void HlasZavodu::ohlas(const std::string& text, std::int64_t t) {
    if (!moznosti_.zapnuto) {
        return;
    }
    Ohlaseni ohlaseni{
        .druh = DruhOhlaseni::stavZavodu, .fraze = {}, .radek = -1, .kolo = 0, .t = t};
    std::size_t od = 0;
    while (od < text.size()) {
        const std::size_t konec = text.find("; ", od);
        const std::size_t po = konec == std::string::npos ? text.size() : konec + 1;
        ohlaseni.fraze.casti.push_back({.klic = {}, .text = text.substr(od, po - od)});
        od = konec == std::string::npos ? text.size() : konec + 2;
    }
    fronta_.pridej(std::move(ohlaseni));
    zkusMluvit();
}

void HlasZavodu::dorekl() {
    if (std::exchange(mluvi_, false)) {
        zkusMluvit();
    }
}

}  // namespace vorlenta
