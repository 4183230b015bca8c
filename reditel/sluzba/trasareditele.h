#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "stavreditele.h"
#include "trasaserveru.h"

namespace vorlenta {

// The director's page on the live results' server, and the racers' stop buttons:
//
//   GET  /reditel                 the page (with ?kod=: the code scanned from the PC's QR code
//                                 opens the device's session and leads to the page without it)
//   GET  /reditel/reditel.js, /reditel/reditel.css
//   POST /reditel/prihlaseni      {"kod":..,"kdo":..}: the code typed, a session
//   GET  /reditel/stav            the race and the list of what was done, with the page token
//   POST /reditel/akce            {"akce":..,"kanal":..,"token":..}: an action for the race
//   POST /reditel/odhlaseni       the device's session ends
//   GET  /jezdec/N/stop?token=..  whether racer N's stop button may be used
//   POST /jezdec/N/stop           {"token":..}: racer N's track call
//
// Off (404) until the director turns it on. Every POST must come from the page itself (its
// Origin is the server's address) with a JSON body; every action needs the session's cookie
// and the page's token; wrong codes wait, per client address. A GET or HEAD changes nothing.
// The actions go to the race's thread, and their answer (the race's refusal among them) back
// to the device. On the server's thread.
class TrasaReditele : public TrasaServeru {
  public:
    static constexpr const char* COOKIE = "vorlenta_reditel";

    // Made on the race's thread (it reads the page's files from the program's resources).
    explicit TrasaReditele(std::shared_ptr<StavReditele> stav);

    bool obsluhuje(std::string_view cesta) const override;
    void odpovez(const Pozadavek& pozadavek, const std::string& klic, Hotovo hotovo) override;

  private:
    Odpoved odpovedNaCteni(const Pozadavek& pozadavek, std::string_view cesta,
                           const std::string& klic);
    Odpoved stranka(const Pozadavek& pozadavek, const std::string& klic);
    Odpoved stav(const Pozadavek& pozadavek);
    Odpoved prihlaseni(const Pozadavek& pozadavek, const std::string& klic);
    Odpoved odhlaseni(const Pozadavek& pozadavek);
    Odpoved stopJezdce(int kanal, std::string_view token) const;
    void akce(const Pozadavek& pozadavek, Hotovo hotovo);
    void stopJezdce(const Pozadavek& pozadavek, int kanal, Hotovo hotovo);
    std::optional<PristupReditele::Relace> relace(const Pozadavek& pozadavek) const;

    const std::shared_ptr<StavReditele> stav_;
    const std::shared_ptr<const std::string> html_;
    const std::shared_ptr<const std::string> js_;
    const std::shared_ptr<const std::string> css_;
};

}  // namespace vorlenta
