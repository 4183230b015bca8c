#include "mluvciespeak.h"

#include <QTimer>
#include <algorithm>

namespace vorlenta {

namespace {

std::string klicVyroby(const CastFraze& cast) {
    return cast.klic + '\n' + cast.text;
}

}  // namespace

MluvciEspeak::MluvciEspeak(QString slozkaMezipameti, QObject* rodic)
    : Mluvci(rodic), mezipamet_(std::move(slozkaMezipameti)) {
    connect(&synteza_, &SyntezaHlasu::hotovo, this, &MluvciEspeak::vyrobeno);
    connect(&synteza_, &SyntezaHlasu::vyprselo, this,
            [this](const QString&, const QString& chyba) { vyprselo(chyba); });
    connect(&prehravac_, &PrehravacHlasu::dohral, this, &Mluvci::dorekl);
    connect(&prehravac_, &PrehravacHlasu::zaseklSe, this, [this] {
        emit zaseknuti(QStringLiteral("zvukový výstup nezačal hrát do %1 s")
                           .arg(PrehravacHlasu::LIMIT_ZACATKU_MS / 1000));
    });
}

bool MluvciEspeak::dostupny() {
    return !SyntezaHlasu::program().isEmpty();
}

void MluvciEspeak::rekni(const Fraze& fraze) {
    cekajici_ = fraze;
    // What this phrase lacks goes before everything else, in its order.
    for (auto cast = fraze.casti.rbegin(); cast != fraze.casti.rend(); ++cast) {
        if (!mezipamet_.vzorky(*cast)) {
            zarad(*cast, nalehave_);
        }
    }
    zkusPrehrat();
    vyrobDalsi();
}

void MluvciEspeak::zastav() {
    cekajici_.reset();
    prehravac_.zastav();
}

void MluvciEspeak::priprav(const std::vector<CastFraze>& casti) {
    for (const CastFraze& cast : casti) {
        if (!mezipamet_.vzorky(cast)) {
            zarad(cast, cast.klic.empty() ? jmena_ : pevne_);
        }
    }
    vyrobDalsi();
}

// A piece waiting elsewhere moves to the more urgent queue; rendering it twice would be waste.
void MluvciEspeak::zarad(const CastFraze& cast, std::deque<CastFraze>& rada) {
    const std::string klic = klicVyroby(cast);
    if (vyrabena_ && klicVyroby(*vyrabena_) == klic) {
        return;
    }
    if (!zarazene_.insert(klic).second) {
        if (&rada != &nalehave_) {
            return;
        }
        for (auto* jina : {&jmena_, &pevne_, &nalehave_}) {
            std::erase_if(*jina, [&](const CastFraze& c) { return klicVyroby(c) == klic; });
        }
    }
    if (&rada == &nalehave_) {
        rada.push_front(cast);
    } else {
        rada.push_back(cast);
    }
}

void MluvciEspeak::vyrobDalsi() {
    if (vyrabena_) {
        return;
    }
    for (auto* rada : {&nalehave_, &jmena_, &pevne_}) {
        while (!rada->empty()) {
            CastFraze cast = std::move(rada->front());
            rada->pop_front();
            zarazene_.erase(klicVyroby(cast));
            if (mezipamet_.vzorky(cast)) {
                continue;  // rendered meanwhile, or read from the cache folder
            }
            vyrabena_ = cast;
            synteza_.vyrob(QString::fromStdString(cast.text), mezipamet_.souborVyroby(cast));
            return;
        }
    }
}

void MluvciEspeak::vyrobeno(const QString& /*cesta*/, bool uspech, const QString& chyba) {
    const CastFraze cast = *std::exchange(vyrabena_, std::nullopt);
    if (!uspech) {
        // Without the speech engine nothing more can be said.
        nalehave_.clear();
        jmena_.clear();
        pevne_.clear();
        zarazene_.clear();
        if (std::exchange(cekajici_, std::nullopt)) {
            QTimer::singleShot(0, this, &Mluvci::dorekl);
        }
        emit selhani(chyba);
        return;
    }
    mezipamet_.prijmi(cast);
    zkusPrehrat();
    vyrobDalsi();
}

// The piece is not there this time: the phrase that waited for it is not said, the next one is
// (a piece it lacks is rendered anew). A phrase that lacks only other pieces still waits for
// them.
void MluvciEspeak::vyprselo(const QString& chyba) {
    const std::string klic = klicVyroby(*std::exchange(vyrabena_, std::nullopt));
    if (cekajici_ && std::ranges::any_of(cekajici_->casti, [&](const CastFraze& cast) {
            return klicVyroby(cast) == klic;
        })) {
        cekajici_.reset();
        QTimer::singleShot(0, this, &Mluvci::dorekl);
    }
    emit zaseknuti(chyba);
    vyrobDalsi();
}

void MluvciEspeak::zkusPrehrat() {
    if (!cekajici_) {
        return;
    }
    std::vector<const Vzorky*> casti;
    std::vector<int> pauzy;
    for (const CastFraze& cast : cekajici_->casti) {
        const Vzorky* vzorky = mezipamet_.vzorky(cast);
        if (!vzorky) {
            return;
        }
        casti.push_back(vzorky);
        pauzy.push_back(cast.pauzaPo());
    }
    cekajici_.reset();
    prehravac_.prehraj(spojCasti(casti, pauzy));
}

}  // namespace vorlenta
