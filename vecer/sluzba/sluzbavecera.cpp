/*
 * Keeps the evening in memory and in its file, and turns ended races into its results. Each change
 * alters vecer_ and then goes through ulozAPrepocitej(), which derives stav_ anew, writes the file
 * and emits zmena. Race snapshots enter through priSnimku, which stores a finished heat and may
 * start the countdown to the next. The changing methods return an empty string unless there is a
 * reason to show.
 */
#include "sluzbavecera.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

#include "prenoszavodu.h"
#include "souborvecera.h"

namespace vorlenta {

SluzbaVecera::SluzbaVecera(const PrenosZavodu& prenos, std::function<QString()> cestaZaznamu,
                           QObject* rodic)
    : QObject(rodic), cestaZaznamu_(std::move(cestaZaznamu)) {
    connect(&prenos, &PrenosZavodu::snimekZmenen, this, &SluzbaVecera::priSnimku);
    // Forwarded so that listeners need only one signal; zmena thus also comes every second of a
    // running countdown.
    connect(&odpocet_, &OdpocetRozjizdky::zmena, this, &SluzbaVecera::zmena);
}

std::string novyKlicVecera() {
    return QString::number(QRandomGenerator::system()->generate64(), 16).toStdString();
}

QString SluzbaVecera::otevri(const QString& cesta) {
    NactenyVecer nacteny = nactiVecer(cesta.toStdString());
    // A file that cannot be read leaves the evening already open as it was.
    if (!nacteny.vecer) {
        return QString::fromStdString(nacteny.chyba);
    }
    // A file of the first version has no key yet: it gets one, kept from the first save on.
    if (nacteny.vecer->klic.empty()) {
        nacteny.vecer->klic = novyKlicVecera();
    }
    return nastav(std::move(*nacteny.vecer), cesta);
}

QString SluzbaVecera::nastav(Vecer vecer, const QString& cesta) {
    vecer_ = std::move(vecer);
    cesta_ = cesta;
    odpocet_.zastav();
    return ulozAPrepocitej();
}

void SluzbaVecera::zavri() {
    vecer_.reset();
    cesta_.clear();
    stav_ = {};
    odpocet_.zastav();
    emit zmena();
}

std::optional<PripravaRozjizdky> SluzbaVecera::pristi() const {
    return vecer_ ? pripravaRozjizdky(*vecer_, stav_) : std::nullopt;
}

// The name comes from the roster, then from the evening's file, and failing both is made of the
// id, such as "#17".
std::string SluzbaVecera::jmeno(std::int64_t id) const {
    if (jmeno_) {
        const std::string j = jmeno_(id);
        if (!j.empty()) {
            return j;
        }
    }
    const Ucastnik* u = vecer_ ? ucastnik(*vecer_, id) : nullptr;
    return u != nullptr && !u->jmeno.empty() ? u->jmeno : "#" + std::to_string(id);
}

void SluzbaVecera::prepocitej() {
    stav_ = vecer_ ? stavVecera(*vecer_, odjeteRund(*vecer_)) : StavVecera{};
}

// Needs an open evening. The state is computed first, so whoever hears zmena reads the new one; a
// failed write undoes nothing.
QString SluzbaVecera::ulozAPrepocitej() {
    prepocitej();
    const std::string chyba = ulozVecer(cesta_.toStdString(), *vecer_);
    emit zmena();
    if (chyba.empty()) {
        return {};
    }
    const QString text = QStringLiteral(
                             "Soubor večera %1 nelze uložit: %2. Večer běží dál, "
                             "výsledky jsou v záznamech závodů.")
                             .arg(cesta_, QString::fromStdString(chyba));
    // The local string chyba hides the signal of that name, hence this->.
    emit this->chyba(text);
    return text;
}

// A heat of this evening that ended is kept once, with the race it was.
void SluzbaVecera::priSnimku(const SnimekPtr& snimek) {
    // The collector gets every snapshot, even with no evening open. A result is dropped when its
    // key is another evening's or its round is out of range: with three rounds 1 to 3 pass and are
    // stored as 0 to 2.
    std::optional<KonecRozjizdky> konec = sber_.snimek(*snimek);
    if (!konec || !vecer_ || konec->rozjizdka.klic != vecer_->klic || konec->rozjizdka.runda < 1 ||
        static_cast<std::size_t>(konec->rozjizdka.runda) > vecer_->rundy.size()) {
        return;
    }
    vecer_->odjete.push_back(
        {.runda = static_cast<std::size_t>(konec->rozjizdka.runda - 1),
         .zaznam = QFileInfo(cestaZaznamu_ ? cestaZaznamu_() : QString()).fileName().toStdString(),
         .cisloZavodu = konec->cisloZavodu,
         .vysledek = std::move(konec->vysledek)});
    ulozAPrepocitej();
    // Asked after the recomputation, so pristi() no longer offers the heat just stored. An
    // odpocetS of 0 means no countdown.
    if (vecer_->odpocetS > 0 && pristi()) {
        odpocet_.zacni(vecer_->odpocetS);
    }
    emit rozjizdkaOdjeta();
    if (stav_.hotovo) {
        emit vecerSkoncil();
    }
}

QString SluzbaVecera::pridejUcastnika(std::int64_t id, const std::string& jmeno) {
    if (!vecer_) {
        return {};
    }
    // An id already entered only returns to the evening: its place, first round and stored name
    // stay, and the name given is not used.
    for (Ucastnik& u : vecer_->ucastnici) {
        if (u.id == id) {
            u.odstoupil = false;  // one who withdrew and came back
            return ulozAPrepocitej();
        }
    }
    // The index counts from 0 but odRundy from 1: a next heat in round index 1 gives 2. When no
    // heat is left, the last round is taken.
    const std::size_t runda = stav_.pristi ? stav_.pristi->runda : vecer_->rundy.size() - 1;
    vecer_->ucastnici.push_back({.id = id, .jmeno = jmeno, .odRundy = static_cast<int>(runda) + 1});
    return ulozAPrepocitej();
}

QString SluzbaVecera::odstup(std::int64_t id, bool odstoupit) {
    if (!vecer_) {
        return {};
    }
    for (Ucastnik& u : vecer_->ucastnici) {
        if (u.id == id) {
            u.odstoupil = odstoupit;
        }
    }
    return ulozAPrepocitej();
}

QString SluzbaVecera::prohod(std::int64_t a, std::int64_t b) {
    if (!vecer_) {
        return {};
    }
    auto& u = vecer_->ucastnici;
    const auto ia = std::find_if(u.begin(), u.end(), [a](const Ucastnik& x) { return x.id == a; });
    const auto ib = std::find_if(u.begin(), u.end(), [b](const Ucastnik& x) { return x.id == b; });
    // An unknown id or the same one twice changes nothing and saves nothing.
    if (ia == u.end() || ib == u.end() || ia == ib) {
        return {};
    }
    std::iter_swap(ia, ib);
    return ulozAPrepocitej();
}

// The same swap again puts them back.
QString SluzbaVecera::prohodKanaly(std::size_t runda, std::size_t rozjizdka, std::int64_t a,
                                   std::int64_t b) {
    if (!vecer_ || runda >= stav_.rundy.size() ||
        rozjizdka >= stav_.rundy[runda].plan.rozjizdky.size()) {
        return {};
    }
    // This refers into stav_, which ulozAPrepocitej() replaces, so it must not be used after that
    // call.
    const RozjizdkaRundy& heat = stav_.rundy[runda].plan.rozjizdky[rozjizdka];
    const auto jede = [&heat](std::int64_t id) {
        return std::any_of(heat.mista.begin(), heat.mista.end(),
                           [id](const MistoRozjizdky& m) { return m.ucastnik == id; });
    };
    if (heat.odjeta) {
        return QStringLiteral("Odjetá rozjížďka se nemění.");
    }
    if (a == b || !jede(a) || !jede(b)) {
        return QStringLiteral("Oba jezdci musí jet v téže rozjížďce.");
    }
    auto& vymeny = vecer_->vymeny;
    // The pair matches in either order: after 5 with 9, asking for 9 with 5 removes the entry
    // instead of adding a second.
    const auto stejna = std::find_if(vymeny.begin(), vymeny.end(), [&](const VymenaKanalu& v) {
        return v.runda == runda && v.rozjizdka == rozjizdka &&
               ((v.a == a && v.b == b) || (v.a == b && v.b == a));
    });
    if (stejna != vymeny.end()) {
        vymeny.erase(stejna);
    } else {
        vymeny.push_back({runda, rozjizdka, a, b});
    }
    return ulozAPrepocitej();
}

QString SluzbaVecera::zrus(std::size_t odjeta, const std::string& duvod) {
    if (!vecer_ || odjeta >= vecer_->odjete.size()) {
        return {};
    }
    const OdjetaRozjizdka o = vecer_->odjete[odjeta];
    vecer_->zrusene.push_back(
        {.runda = o.runda, .zaznam = o.zaznam, .cisloZavodu = o.cisloZavodu, .duvod = duvod});
    // Later indices move down by one: with 2 voided, the former 3 becomes 2, so an index taken
    // earlier no longer fits.
    vecer_->odjete.erase(vecer_->odjete.begin() + static_cast<std::ptrdiff_t>(odjeta));
    // The heat being counted down to may no longer be the next one, so the next start is left to
    // the operator.
    odpocet_.zastav();
    return ulozAPrepocitej();
}

}  // namespace vorlenta
