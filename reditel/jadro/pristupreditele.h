#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ochranakodu.h"

namespace vorlenta {

// The director's page as the server guards it: a code of its own (never the viewers'), and
// after it a session of the device's own, a random token for an HttpOnly cookie, that lasts a
// set time or until the page is turned off (this object goes with it). Each session has a
// second random token for the page itself, which every action must carry, so that another
// site's page cannot act with the cookie the browser sends along. Wrong codes are counted per
// client address, with a wait that doubles after the first few (the live results' guard). For
// one thread at a time; bounded in memory.
class PristupReditele {
  public:
    using Hodiny = OchranaKodu::Hodiny;

    struct Relace {
        std::string token;  // the cookie's value
        std::string csrf;   // the page's token, sent with every action
        std::string kdo;    // who acts with it, as the list of what was done names them
        Hodiny::time_point platiDo;
    };

    enum class Vysledek { prijato, bezKodu, spatnyKod, cekat };

    struct Prihlaseni {
        Vysledek vysledek = Vysledek::bezKodu;
        std::optional<Relace> relace;   // prijato: the new session
        std::chrono::seconds cekat{0};  // cekat, and spatnyKod once waits begin: the wait
    };

    static constexpr std::size_t RELACI = 16;  // devices at once; the oldest goes beyond
    static constexpr std::size_t DELKA_JMENA = 40;

    // kod: valid (platnyKod); platnost: how long a session lasts.
    PristupReditele(std::string kod, std::chrono::seconds platnost,
                    OchranaKodu::Limity limity = {});

    // A code typed or scanned from the client address `adresa`; `kdo` names the device in the
    // list (empty: "Tablet 1", "Tablet 2", ...).
    Prihlaseni prihlas(std::string_view adresa, std::optional<std::string_view> kod,
                       std::string_view kdo, Hodiny::time_point ted);

    // The session of a cookie's value, none when it is unknown or over.
    std::optional<Relace> relace(std::string_view token, Hodiny::time_point ted) const;

    // Whether the page token is the session's.
    static bool platnyCsrf(const Relace& relace, std::string_view csrf);

    void odhlas(std::string_view token);

    std::chrono::seconds platnost() const { return platnost_; }

  private:
    std::string jmeno(std::string_view kdo);

    const bool platnyKod_;
    OchranaKodu ochrana_;
    const std::chrono::seconds platnost_;
    std::vector<Relace> relace_;
    int zarizeni_ = 0;
};

// A name typed by the user, fit for the list: control characters dropped, at most `nejvic`
// bytes without cutting a character of UTF-8 in two, spaces trimmed.
std::string ocistenyText(std::string_view text, std::size_t nejvic);

}  // namespace vorlenta
