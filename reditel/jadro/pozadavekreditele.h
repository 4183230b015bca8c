#pragma once

#include <string_view>

namespace vorlenta {

// Whether a POST comes from the director's page itself: its Origin header names the very
// address the request was sent to (its Host), as a browser sends it. A request without Origin
// is refused too: every browser that runs the page sends it with a POST, and another site's
// page cannot send it false.
bool stejnyPuvod(std::string_view origin, std::string_view host);

// Whether the body is declared JSON ("application/json", parameters allowed): another site's
// form can only send form types, which never pass.
bool jeJson(std::string_view typObsahu);

}  // namespace vorlenta
