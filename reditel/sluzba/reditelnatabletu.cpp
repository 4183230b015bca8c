/*
 * Links the tablet page's route on the server's thread with the race controller on this object's
 * thread, through the locked StavReditele. An action arrives by predej, waits in the event queue
 * and reaches proved, which gives it to the controller together with a callback from odpoved. That
 * callback ends in zapis, which adds a line to the list and answers the device. The snapshot and
 * the options go the other way, written into the shared state for the server to read.
 */
#include "reditelnatabletu.h"

#include <QMetaObject>
#include <QTime>

#include "odpovedi.h"
#include "trasareditele.h"

namespace vorlenta {
namespace {

// What follows an action the race took but does later.
std::string poznamka(const AkceReditele& akce) {
    // These two only mark the racer; the effect comes with the next crossing, and the device is
    // told so. Other actions give an empty note.
    if (akce.druh == DruhAkce::diskvalifikace) {
        return "Provede se při příštím průjezdu jezdce cílem.";
    }
    if (akce.druh == DruhAkce::navrat) {
        return "Jezdec se vrátí příštím průjezdem cílem.";
    }
    return {};
}

}  // namespace

ReditelNaTabletu::ReditelNaTabletu(RizeniZavodu& rizeni, QObject* rodic)
    : QObject(rodic), rizeni_(rizeni), stav_(std::make_shared<StavReditele>()) {
    // The route shares the state and may keep it alive longer than this object.
    trasa_ = std::make_shared<TrasaReditele>(stav_);
    // The signal connected below reports only later changes, so the first snapshot is taken here.
    stav_->snimek = rizeni_.snimek();
    // Called on the server's thread under the lock: the action waits in this object's queue.
    stav_->predej = [this](const AkceReditele& akce, StavReditele::Puvod puvod,
                           TrasaServeru::Hotovo h) {
        // The call must be queued. Run directly, it would reach zapis while the server's thread
        // still holds the lock, and a std::mutex cannot be taken twice by one thread; it would
        // also touch the race from the wrong thread.
        QMetaObject::invokeMethod(
            this,
            [this, akce, puvod = std::move(puvod), h = std::move(h)] { proved(akce, puvod, h); },
            Qt::QueuedConnection);
    };
    connect(&rizeni_.prenos(), &PrenosZavodu::snimekZmenen, this, [this](const SnimekPtr& s) {
        // The server's thread reads this pointer, so it is swapped under the lock.
        const std::lock_guard zamek(stav_->zamek);
        stav_->snimek = s;
    });
}

// The server may outlive this object (it holds the route): actions after this go nowhere.
ReditelNaTabletu::~ReditelNaTabletu() {
    // The lock makes a request in progress finish with the state first. With pristup empty, later
    // requests find the page off.
    const std::lock_guard zamek(stav_->zamek);
    stav_->predej = {};
    stav_->pristup.reset();
    stav_->tokeny.reset();
}

void ReditelNaTabletu::pouzij(const NastaveniTabletu& nastaveni) {
    // Compared before nastaveni_ is overwritten. stopJezdcu is left out on purpose: changing it
    // alone must not sign devices out or void the racers' links.
    const bool znovu = nastaveni.zapnuto != nastaveni_.zapnuto || nastaveni.kod != nastaveni_.kod ||
                       nastaveni.hodin != nastaveni_.hodin;
    nastaveni_ = nastaveni;
    const std::lock_guard zamek(stav_->zamek);
    // Set before the early return, so that it takes effect even when nothing else has changed.
    stav_->stopJezdcu = nastaveni.stopJezdcu;
    if (!znovu) {
        return;
    }
    // pristup and tokeny are emptied and filled together under one lock; the route tests only
    // pristup before it uses tokeny.
    stav_->pristup.reset();
    stav_->tokeny.reset();
    if (nastaveni.zapnuto) {
        stav_->pristup.emplace(nastaveni.kod.toStdString(), std::chrono::hours(nastaveni.hodin));
        stav_->tokeny.emplace();
    }
}

std::string ReditelNaTabletu::tokenJezdce(int kanal) const {
    const std::lock_guard zamek(stav_->zamek);
    return stav_->tokeny ? stav_->tokeny->token(kanal) : std::string();
}

DenikReditele ReditelNaTabletu::denik() const {
    const std::lock_guard zamek(stav_->zamek);
    // Returns a copy made under the lock, so the caller can read it while new lines are added.
    return stav_->denik;
}

void ReditelNaTabletu::nastavDalsiRozjizdku(DalsiRozjizdka dalsi) {
    // The function itself is used only on this object's thread and needs no lock; the server sees
    // just the flag, which is false for an empty function.
    dalsiRozjizdka_ = std::move(dalsi);
    const std::lock_guard zamek(stav_->zamek);
    stav_->rozjizdky = static_cast<bool>(dalsiRozjizdka_);
}

void ReditelNaTabletu::proved(const AkceReditele& akce, const StavReditele::Puvod& puvod,
                              const TrasaServeru::Hotovo& hotovo) {
    // Built once before the switch and used by exactly one branch, so each action gets its answer
    // by a single path. The list names the giver by puvod.kdo, the controller gets puvod.vZaznamu.
    RizeniZavodu::Odpoved o = odpoved(akce, puvod.kdo, hotovo);
    const std::string& kdo = puvod.vZaznamu;
    switch (akce.druh) {
        case DruhAkce::preruseni:
            rizeni_.preruseni(std::move(o), kdo);
            break;
        case DruhAkce::pokracovani:
            rizeni_.pokracovani(std::move(o), kdo);
            break;
        case DruhAkce::pridatKolo:
        case DruhAkce::odebratKolo:
            // Both corrections share one input: adding a lap passes 1, taking one away passes -1.
            rizeni_.opravaKola(akce.kanal, akce.druh == DruhAkce::pridatKolo ? 1 : -1, std::move(o),
                               kdo);
            break;
        case DruhAkce::diskvalifikace:
        case DruhAkce::navrat:
            rizeni_.akce(tlacitkoAkce(akce), std::move(o), kdo);
            break;
        case DruhAkce::penalizace:
            rizeni_.penalizace(akce.penalizace, std::move(o), kdo);
            break;
        case DruhAkce::zruseniPenalizace:
            rizeni_.zruseniPenalizace(akce.cislo, std::move(o), kdo);
            break;
        // The function is tested again here, because it can have been taken away between the
        // request and its turn in the queue. Its result, a reason or nothing, is passed on as the
        // answer.
        case DruhAkce::dalsiRozjizdka:
            // The evening's own command, as F5 gives it: its start is the race's next input.
            o(dalsiRozjizdka_ ? dalsiRozjizdka_()
                              : std::optional<std::string>("Klubový večer tu další rozjížďku "
                                                           "nenabízí."));
            break;
    }
}

// The race's own refusal first; the track call and its end, which the race refuses silently,
// are read from what the input made happen (the input's snapshot is the controller's now).
RizeniZavodu::Odpoved ReditelNaTabletu::odpoved(const AkceReditele& akce, const std::string& kdo,
                                                const TrasaServeru::Hotovo& hotovo) {
    // Everything is captured by value, as the controller may call this after proved has returned
    // and its arguments are gone.
    return [this, akce, kdo, hotovo](const std::optional<std::string>& odmitnuti) {
        zapis(akce, kdo, odmitnuti ? odmitnuti : proczNeprovedeno(akce, *rizeni_.snimek()), hotovo);
    };
}

void ReditelNaTabletu::zapis(const AkceReditele& akce, const std::string& kdo,
                             const std::optional<std::string>& proc,
                             const TrasaServeru::Hotovo& hotovo) {
    DenikReditele::Zapis zapis{
        .cas = QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString(),
        .kdo = kdo,
        .co = popisAkce(akce, *rizeni_.snimek()),
        .provedeno = !proc,
        .vysledek = proc ? *proc : poznamka(akce)};
    // Put together before zapis is moved into the list. A refusal gives only its reason; a done
    // action gives its description, then ". " and the note if there is one.
    const std::string zprava =
        proc ? *proc : zapis.co + (zapis.vysledek.empty() ? "" : ". ") + zapis.vysledek;
    {
        // Held only for the new line and released before hotovo runs, so the answer is sent
        // without the lock.
        const std::lock_guard zamek(stav_->zamek);
        stav_->denik.zapis(std::move(zapis));
    }
    const JsonZive j{{"provedeno", !proc}, {"zprava", zprava}};
    // 409 means that the request was valid but the race did not take the action; the reason is in
    // the body.
    Odpoved o = vorlenta::odpoved(proc ? 409 : 200);
    o.hlavicky.emplace_back("Content-Type", "application/json");
    o.hlavicky.emplace_back("Cache-Control", "no-store");
    o.telo = std::make_shared<const std::string>(
        j.dump(-1, ' ', false, JsonZive::error_handler_t::replace));
    hotovo(std::move(o));
}

}  // namespace vorlenta
