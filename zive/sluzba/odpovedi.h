#pragma once

#include <string>

#include "odpoved.h"

namespace vorlenta {

// The answers of the live results as the server and its connections make them, each with the
// headers every answer carries: a strict Content-Security-Policy (nothing from elsewhere, no
// inline script, never inside another site's frame), no guessing of types, no referrer.

Odpoved odpoved(int stav);

// A short Czech text (text/plain).
Odpoved textovaOdpoved(int stav, std::string text);

// What a connection answers itself, each with its Czech text, closing the connection after:
// 400 (a broken request, no Host), 405 (not GET or HEAD, with Allow), 408 (a request that did
// not arrive whole in time), 413 (a body over the limit), 414 (a target over the limit) and
// 503 (the server or the client's address is full, with Retry-After) and 504 (another room's
// route did not answer in time).
Odpoved odmitnuti(int stav);

// The head of an answer as the text that goes over the wire, for an answer whose body follows
// until the connection closes (the event stream).
std::string hlavaOdpovedi(const Odpoved& odpoved, unsigned verze);

}  // namespace vorlenta
