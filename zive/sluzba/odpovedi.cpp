/*
 * Builds answers in layers: odpoved sets the status and the common headers, textovaOdpoved adds a
 * text body, and odmitnuti adds what a refusal needs. hlavaOdpovedi turns the head of a finished
 * answer into text for a stream, whose body is written apart. Nothing here sends anything or keeps
 * state between calls.
 */
#include "odpovedi.h"

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/write.hpp>
#include <sstream>

namespace vorlenta {
namespace {

namespace http = boost::beast::http;

constexpr const char* TEXT = "text/plain; charset=utf-8";
constexpr const char* SEKUND_DO_OPAKOVANI = "5";

const char* textOdmitnuti(int stav) {
    switch (stav) {
        case 405:
            return "Živé výsledky se dají jen číst.";
        case 408:
            return "Požadavek nedorazil celý včas.";
        case 414:
            return "Adresa je příliš dlouhá.";
        case 504:
            return "Program zatím neodpověděl. Co se stalo, ukáže stránka za chvíli.";
        case 503:
            return "Živé výsledky mají právě příliš mnoho diváků. Zkuste to za chvíli.";
        // 400 and 413 share this text, as does any status without a case of its own.
        default:
            return "Požadavek je poškozený nebo příliš dlouhý.";
    }
}

}  // namespace

Odpoved odpoved(int stav) {
    Odpoved o;
    o.stav = stav;
    o.hlavicky = {
        {"Content-Security-Policy",
         "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
         "connect-src 'self'; manifest-src 'self'; base-uri 'none'; form-action 'none'; "
         "frame-ancestors 'none'"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
    };
    return o;
}

Odpoved textovaOdpoved(int stav, std::string text) {
    Odpoved o = odpoved(stav);
    o.hlavicky.emplace_back("Content-Type", TEXT);
    o.telo = std::make_shared<const std::string>(std::move(text));
    return o;
}

Odpoved odmitnuti(int stav) {
    Odpoved o = textovaOdpoved(stav, textOdmitnuti(stav));
    o.zavrit = true;
    o.hlavicky.emplace_back("Cache-Control", "no-store");
    if (stav == 405) {
        o.hlavicky.emplace_back("Allow", "GET, HEAD");
    }
    if (stav == 503) {
        o.hlavicky.emplace_back("Retry-After", SEKUND_DO_OPAKOVANI);
    }
    return o;
}

std::string hlavaOdpovedi(const Odpoved& o, unsigned verze) {
    http::response<http::empty_body> hlava{static_cast<http::status>(o.stav), verze};
    // insert keeps a repeated name as a further line, where set would replace the earlier one.
    for (const auto& [nazev, hodnota] : o.hlavicky) {
        hlava.insert(nazev, hodnota);
    }
    // No length is sent, so only the closing of the connection tells the client where the body
    // ends.
    hlava.keep_alive(false);
    std::ostringstream text;
    // The text ends with the empty line that closes the head, so the first event can follow it
    // directly.
    text << hlava.base();
    return text.str();
}

}  // namespace vorlenta
