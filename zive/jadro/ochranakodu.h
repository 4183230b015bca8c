#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorlenta {

// The access code as the server holds it against guessing. A phone that opens the address with
// the right code gets a session of its own, a random token it keeps in a cookie; every request
// after that needs the session, never the code again. Wrong codes are counted per client
// address: after the first few, each further try has to wait, twice as long as the one before,
// and a try within the wait is not even checked, so that parallel connections guess no faster.
// Bounded in memory whatever the clients send. For one thread (the server's).
class OchranaKodu {
  public:
    using Hodiny = std::chrono::steady_clock;

    struct Limity {
        int prominutych = 5;  // wrong codes of an address before the first wait
        std::chrono::seconds prvniCekani{1};
        std::chrono::seconds nejdelsiCekani{15 * 60};
        std::chrono::seconds platnostRelace{7 * 24 * 3600};  // as long as the cookie lives
        std::size_t relaci = 4096;                           // the oldest goes first beyond
        std::size_t adres = 4096;                            // addresses with wrong codes
    };

    enum class Verdikt {
        volno,       // no code is set, or the right code in a request that opens no session
        relace,      // the request's session is valid
        novaRelace,  // the right code: `relace` is the new session's token for the cookie
        bezKodu,     // neither a code nor a valid session: 403
        spatnyKod,   // a wrong code: 403, counted
        cekat,       // the address must wait `cekat` before it may try again: 429
    };

    struct Posudek {
        Verdikt verdikt = Verdikt::volno;
        std::string relace;
        std::chrono::seconds cekat{0};
    };

    // kod: the access code, empty for none; it must be valid (platnyKod).
    explicit OchranaKodu(std::string kod);
    OchranaKodu(std::string kod, Limity limity);

    bool chranen() const { return !kod_.empty(); }

    // adresa: the client's address as a key; kodVAdrese: the address's "?kod=", none without;
    // relace: the session cookie's value, empty without; otevritRelaci: whether the right code
    // opens a session (a page a phone opens; an API client that sends the code every time
    // needs none).
    Posudek posud(std::string_view adresa, std::optional<std::string_view> kodVAdrese,
                  std::string_view relace, bool otevritRelaci, Hodiny::time_point ted);

    std::size_t pocetRelaci() const { return relace_.size(); }

  private:
    struct Chyby {
        int pocet = 0;
        Hodiny::time_point cekatDo;
        Hodiny::time_point posledni;
    };

    Posudek zkusKod(std::string_view adresa, std::string_view kod, bool otevritRelaci,
                    Hodiny::time_point ted);
    std::string novaRelace(Hodiny::time_point ted);
    Chyby& chybyAdresy(std::string_view adresa, Hodiny::time_point ted);

    const std::string kod_;
    const Limity limity_;
    std::unordered_map<std::string, Hodiny::time_point> relace_;  // token: valid until
    std::unordered_map<std::string, Chyby> chyby_;
};

}  // namespace vorlenta
