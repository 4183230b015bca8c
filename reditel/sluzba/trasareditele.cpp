/*
 * Answers the HTTP requests of the director's page and of the racers' stop buttons. odpovez splits
 * them: a POST must pass odmitnutiZapisu and may then hand an action to the race's thread through
 * stav_->predej, anything else is answered as a read. The race's state and the director's actions
 * need a session from the cookie; a racer's stop needs the token of the racer's link. The shared
 * state is read under stav_->zamek, a plain std::mutex, so a method that holds it must not call
 * one that takes it.
 */
#include "trasareditele.h"

#include <QFile>
#include <boost/beast/http/field.hpp>
#include <boost/beast/http/verb.hpp>
#include <nlohmann/json.hpp>

#include "odpovedi.h"
#include "pozadavekhttp.h"
#include "pozadavekreditele.h"
#include "stavtabletu.h"

namespace vorlenta {
namespace {

namespace http = boost::beast::http;

const char* const VYPNUTO =
    "Stránka ředitele je vypnutá. Zapíná ji ředitel závodu na počítači se závodem.";
const char* const BEZ_RELACE = "Nejdřív zadejte kód ředitele.";
const char* const CIZI_PUVOD = "Požadavek nepřišel ze stránky ředitele na tomto serveru.";
const char* const STARA_STRANKA = "Stránka ředitele je zastaralá. Načtěte ji znovu.";

std::string_view text(boost::beast::string_view t) {
    // Only a view: it is valid as long as the request that owns the characters.
    return {t.data(), t.size()};
}

// Reads a file built into the program as a Qt resource. One that cannot be opened gives an empty
// text, not an error.
std::shared_ptr<const std::string> zdroj(const char* nazev) {
    QFile f(QStringLiteral(":/reditel/") + QString::fromLatin1(nazev));
    return std::make_shared<const std::string>(
        f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string());
}

Odpoved jsonOdpoved(int stav, const JsonZive& j) {
    Odpoved o = odpoved(stav);
    o.hlavicky.emplace_back("Content-Type", "application/json");
    o.hlavicky.emplace_back("Cache-Control", "no-store");
    // Names typed on a device can hold broken UTF-8. With replace such bytes become the
    // replacement character; by default dump would throw.
    o.telo = std::make_shared<const std::string>(
        j.dump(-1, ' ', false, JsonZive::error_handler_t::replace));
    return o;
}

// What the page shows of an action: done, or why not.
Odpoved vysledek(int stav, const std::string& zprava, bool provedeno = false) {
    return jsonOdpoved(stav, {{"provedeno", provedeno}, {"zprava", zprava}});
}

Odpoved cekat(std::chrono::seconds cekani) {
    Odpoved o = vysledek(429, "Příliš mnoho špatných kódů z tohoto zařízení. Zkuste to znovu za " +
                                  std::to_string(cekani.count()) + " s.");
    // The same wait in seconds for the program, as the message gives it to the reader: 30 s gives
    // "Retry-After: 30".
    o.hlavicky.emplace_back("Retry-After", std::to_string(cekani.count()));
    return o;
}

Odpoved soubor(const std::shared_ptr<const std::string>& obsah, const char* typ) {
    Odpoved o = odpoved(200);
    o.hlavicky.emplace_back("Content-Type", typ);
    // The browser may keep the file but has to ask again before using it, so a page from an older
    // run is not shown unasked.
    o.hlavicky.emplace_back("Cache-Control", "no-cache");
    // The body is shared, not copied, between the answers.
    o.telo = obsah;
    return o;
}

std::string cookie(const std::string& token, std::chrono::seconds platnost) {
    // The path keeps the cookie to the director's addresses, HttpOnly hides it from scripts and
    // SameSite=Strict leaves it out of requests started by other sites. A session of 6 hours gives
    // Max-Age=21600.
    return std::string(TrasaReditele::COOKIE) + "=" + token +
           "; Path=/reditel; Max-Age=" + std::to_string(platnost.count()) +
           "; HttpOnly; SameSite=Strict";
}

// Racer N's stop path "/jezdec/N/stop": N, else 0.
int kanalStopu(std::string_view cesta) {
    // The length of 14 is 8 characters of "/jezdec/", one digit and 5 of "/stop", so index 8 is
    // the digit: "/jezdec/3/stop" gives 3. Two digits make 15 characters and give 0, as do the
    // digits 0 and 9.
    if (cesta.size() == 14 && cesta.starts_with("/jezdec/") && cesta.ends_with("/stop") &&
        cesta[8] >= '1' && cesta[8] <= '8') {
        return cesta[8] - '0';
    }
    return 0;
}

// A POST the page itself sent: from the server's own address, with a JSON body.
std::optional<Odpoved> odmitnutiZapisu(const TrasaServeru::Pozadavek& p) {
    // Browsers send Origin with a POST, so a form or script on another site is told apart by
    // comparing it with Host.
    if (!stejnyPuvod(text(p[http::field::origin]), text(p[http::field::host]))) {
        return vysledek(403, CIZI_PUVOD);
    }
    // A plain HTML form cannot send this content type, and a script on another site has to ask the
    // server's leave first.
    if (!jeJson(text(p[http::field::content_type]))) {
        return vysledek(415, "Stránka ředitele posílá své požadavky jako JSON.");
    }
    return std::nullopt;
}

std::string retezec(const nlohmann::json& j, const char* nazev) {
    // The const operator[] needs a key that exists, so contains comes before it. A body that did
    // not parse, a missing key and a value that is no string all give an empty text.
    return j.is_object() && j.contains(nazev) && j[nazev].is_string() ? j[nazev].get<std::string>()
                                                                      : std::string();
}

}  // namespace

TrasaReditele::TrasaReditele(std::shared_ptr<StavReditele> stav)
    : stav_(std::move(stav)),
      html_(zdroj("reditel.html")),
      js_(zdroj("reditel.js")),
      css_(zdroj("reditel.css")) {}

bool TrasaReditele::obsluhuje(std::string_view cesta) const {
    // The slash in the second test keeps out paths that merely begin with the same letters, such
    // as "/reditelna". Of the "/jezdec/" paths only the stop ones belong here.
    return cesta == "/reditel" || cesta.starts_with("/reditel/") || kanalStopu(cesta) != 0;
}

void TrasaReditele::odpovez(const Pozadavek& pozadavek, const std::string& klic, Hotovo hotovo) {
    const std::string_view cesta = cestaPozadavku(text(pozadavek.target()));
    // Whatever is not a POST is treated as a read, so no other method can reach an action.
    if (pozadavek.method() != http::verb::post) {
        hotovo(odpovedNaCteni(pozadavek, cesta, klic));
        return;
    }
    // Tested before the path is looked at, so it covers signing in and out and the racers' stop as
    // well as the actions.
    if (const std::optional<Odpoved> odmitnuti = odmitnutiZapisu(pozadavek)) {
        hotovo(*odmitnuti);
        return;
    }
    // The two branches that can give an action take hotovo with them, because the race answers
    // later; the others answer at once.
    if (const int kanal = kanalStopu(cesta)) {
        stopJezdce(pozadavek, kanal, std::move(hotovo));
    } else if (cesta == "/reditel/akce") {
        akce(pozadavek, std::move(hotovo));
    } else if (cesta == "/reditel/prihlaseni") {
        hotovo(prihlaseni(pozadavek, klic));
    } else if (cesta == "/reditel/odhlaseni") {
        hotovo(odhlaseni(pozadavek));
    } else {
        hotovo(vysledek(404, "Taková akce tu není."));
    }
}

// GET and HEAD: nothing here changes the race, whatever the request carries.
Odpoved TrasaReditele::odpovedNaCteni(const Pozadavek& pozadavek, std::string_view cesta,
                                      const std::string& klic) {
    // Reading a stop address only tells whether the button would work. The token is in the query
    // here, while the POST carries it in the body.
    if (const int kanal = kanalStopu(cesta)) {
        const auto token = parametrDotazu(text(pozadavek.target()), "token");
        return stopJezdce(kanal, token ? *token : std::string_view());
    }
    // The script and the style hold nothing of the race, so they are served without a session and
    // even while the page is off.
    if (cesta == "/reditel/reditel.js") {
        return soubor(js_, "text/javascript; charset=utf-8");
    }
    if (cesta == "/reditel/reditel.css") {
        return soubor(css_, "text/css; charset=utf-8");
    }
    if (cesta == "/reditel") {
        return stranka(pozadavek, klic);
    }
    if (cesta == "/reditel/stav") {
        return stav(pozadavek);
    }
    return textovaOdpoved(404, "Taková stránka tu není.");
}

// The QR code's address carries the code: it opens the device's session, and the page is
// opened again without the code, so that the code stays in no address bar or history.
Odpoved TrasaReditele::stranka(const Pozadavek& pozadavek, const std::string& klic) {
    const std::lock_guard zamek(stav_->zamek);
    if (!stav_->pristup) {
        return textovaOdpoved(404, VYPNUTO);
    }
    const auto kod = parametrDotazu(text(pozadavek.target()), "kod");
    // The bare page is given to anyone while it is on; the race's data come separately from
    // "/reditel/stav", which needs a session.
    if (!kod) {
        return soubor(html_, "text/html; charset=utf-8");
    }
    // The empty argument is the person's name, which the QR code's address does not carry.
    const PristupReditele::Prihlaseni p =
        stav_->pristup->prihlas(klic, kod, {}, PristupReditele::Hodiny::now());
    if (p.vysledek == PristupReditele::Vysledek::cekat) {
        return cekat(p.cekat);
    }
    if (p.vysledek != PristupReditele::Vysledek::prijato) {
        return textovaOdpoved(403, "Špatný kód ředitele. Načtěte QR kód na počítači se závodem.");
    }
    // 303 makes the browser fetch the new address by GET, and no-store keeps this answer, with its
    // session cookie, out of caches.
    Odpoved o = odpoved(303);
    o.hlavicky.emplace_back("Location", "/reditel");
    o.hlavicky.emplace_back("Cache-Control", "no-store");
    o.hlavicky.emplace_back("Set-Cookie", cookie(p.relace->token, stav_->pristup->platnost()));
    return o;
}

std::optional<PristupReditele::Relace> TrasaReditele::relace(const Pozadavek& pozadavek) const {
    // The caller must hold the lock and have found pristup filled: it is used here without a test.
    const std::string_view token = hodnotaCookie(text(pozadavek[http::field::cookie]), COOKIE);
    return stav_->pristup->relace(token, PristupReditele::Hodiny::now());
}

Odpoved TrasaReditele::stav(const Pozadavek& pozadavek) {
    const std::lock_guard zamek(stav_->zamek);
    if (!stav_->pristup) {
        return vysledek(404, VYPNUTO);
    }
    // A page that is off gives 404 and a missing session 401, so the two can be told apart by the
    // status alone.
    const std::optional<PristupReditele::Relace> r = relace(pozadavek);
    if (!r) {
        return vysledek(401, BEZ_RELACE);
    }
    Odpoved o = odpoved(200);
    o.hlavicky.emplace_back("Content-Type", "application/json");
    o.hlavicky.emplace_back("Cache-Control", "no-store");
    // The session's csrf goes to the page as its token, and the page has to send it back with each
    // action, where akce compares it.
    o.telo = std::make_shared<const std::string>(stavTabletu(*stav_->snimek, stav_->denik,
                                                             {.kdo = r->kdo,
                                                              .token = r->csrf,
                                                              .stopJezdcu = stav_->stopJezdcu,
                                                              .rozjizdky = stav_->rozjizdky}));
    return o;
}

Odpoved TrasaReditele::prihlaseni(const Pozadavek& pozadavek, const std::string& klic) {
    // With false as the last argument a broken body gives a discarded value, not an exception;
    // retezec then reads empty texts from it. Parsing is done before the lock to keep that short.
    const nlohmann::json telo = nlohmann::json::parse(pozadavek.body(), nullptr, false);
    const std::string kod = retezec(telo, "kod");
    const std::lock_guard zamek(stav_->zamek);
    if (!stav_->pristup) {
        return vysledek(404, VYPNUTO);
    }
    const PristupReditele::Prihlaseni p =
        stav_->pristup->prihlas(klic, kod, retezec(telo, "kdo"), PristupReditele::Hodiny::now());
    // p.relace is read only in the accepted case. A wrong code leaves the switch and gets the 403
    // below it.
    switch (p.vysledek) {
        case PristupReditele::Vysledek::prijato: {
            Odpoved o = vysledek(200, "Přihlášeno: " + p.relace->kdo + ".", true);
            o.hlavicky.emplace_back("Set-Cookie",
                                    cookie(p.relace->token, stav_->pristup->platnost()));
            return o;
        }
        case PristupReditele::Vysledek::cekat:
            return cekat(p.cekat);
        case PristupReditele::Vysledek::bezKodu:
            return vysledek(401, BEZ_RELACE);
        case PristupReditele::Vysledek::spatnyKod:
            break;
    }
    return vysledek(403, "Špatný kód ředitele.");
}

Odpoved TrasaReditele::odhlaseni(const Pozadavek& pozadavek) {
    const std::lock_guard zamek(stav_->zamek);
    // Signing out succeeds with the page off or the session already ended, so the device loses its
    // cookie in any case.
    if (stav_->pristup) {
        stav_->pristup->odhlas(hodnotaCookie(text(pozadavek[http::field::cookie]), COOKIE));
    }
    Odpoved o = vysledek(200, "Odhlášeno.", true);
    // The browser replaces a cookie only under the same name and path, so Path must match the one
    // in cookie(); Max-Age=0 then deletes it.
    o.hlavicky.emplace_back("Set-Cookie", std::string(COOKIE) +
                                              "=; Path=/reditel; Max-Age=0; HttpOnly; "
                                              "SameSite=Strict");
    return o;
}

void TrasaReditele::akce(const Pozadavek& pozadavek, Hotovo hotovo) {
    std::string chyba;
    // Parsed before the lock is taken, but its error is reported only to a signed-in device: the
    // tests for the page and the session come first.
    const std::optional<PrikazReditele> prikaz = prikazZJson(pozadavek.body(), chyba);
    const std::lock_guard zamek(stav_->zamek);
    if (!stav_->pristup) {
        hotovo(vysledek(404, VYPNUTO));
        return;
    }
    const std::optional<PristupReditele::Relace> r = relace(pozadavek);
    if (!r) {
        hotovo(vysledek(401, BEZ_RELACE));
    } else if (!prikaz) {
        hotovo(vysledek(400, chyba));
    } else if (!PristupReditele::platnyCsrf(*r, prikaz->token)) {
        hotovo(vysledek(403, STARA_STRANKA));
    } else if (!stav_->predej) {
        hotovo(vysledek(503, "Závod právě končí."));
    } else {
        // predej only puts the action in a queue, so calling it under the lock is brief. The lock
        // has to last from the test of predej to the call, because the race's side empties it
        // under the same lock when it ends.
        stav_->predej(prikaz->akce, {.kdo = r->kdo, .vZaznamu = "tablet: " + r->kdo},
                      std::move(hotovo));
    }
}

Odpoved TrasaReditele::stopJezdce(int kanal, std::string_view token) const {
    const std::lock_guard zamek(stav_->zamek);
    // tokeny can be used after a test of pristup alone, because the two are filled and emptied
    // together. A page that is off and a wrong token get the same answer.
    if (!stav_->pristup || !stav_->tokeny->platny(kanal, token)) {
        return vysledek(403, "Tlačítko STOP tu není: odkaz dává jezdci ředitel závodu.");
    }
    // Tested after the token, so only the holder of a valid link learns that the director has not
    // allowed the button.
    if (!stav_->stopJezdcu) {
        return vysledek(403, "Ředitel závodu tlačítko STOP jezdcům nepovolil.");
    }
    return vysledek(200, "Tlačítko STOP je připravené.", true);
}

void TrasaReditele::stopJezdce(const Pozadavek& pozadavek, int kanal, Hotovo hotovo) {
    const nlohmann::json telo = nlohmann::json::parse(pozadavek.body(), nullptr, false);
    // The permission is the same one the read gives, and 200 is its only positive answer. This
    // call takes the lock and releases it, so it must come before the lock below.
    Odpoved povoleni = stopJezdce(kanal, retezec(telo, "token"));
    if (povoleni.stav != 200) {
        hotovo(std::move(povoleni));
        return;
    }
    const std::lock_guard zamek(stav_->zamek);
    // Channels count from 1 and the list from 0. The name is a reference into the snapshot, which
    // the lock keeps from being replaced until the name has been used.
    const std::string& jmeno = stav_->snimek->zavodnici[static_cast<std::size_t>(kanal - 1)].jmeno;
    if (!stav_->predej) {
        hotovo(vysledek(503, "Závod právě končí."));
        return;
    }
    const std::string jezdec = std::to_string(kanal);
    // The interruption concerns the whole race, so the action carries channel 0; which racer asked
    // is told only by the origin. For channel 2 without a name the list says "Jezdec 2" and the
    // log "jezdec 2".
    stav_->predej({.druh = DruhAkce::preruseni, .kanal = 0},
                  {.kdo = "Jezdec " + jezdec + (jmeno.empty() ? "" : ": " + jmeno),
                   .vZaznamu = "jezdec " + jezdec},
                  std::move(hotovo));
}

}  // namespace vorlenta
