#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vorlenta {

// An answer of the live results as the server decides it, before it is written: the status,
// the headers and the body, which is shared, never copied (a page's file, the state every
// client gets).
struct Odpoved {
    int stav = 200;
    std::vector<std::pair<std::string, std::string>> hlavicky;
    std::shared_ptr<const std::string> telo;  // none: an empty body
    bool zavrit = false;                      // the connection closes after it (a refused request)
    bool proud = false;                       // the event stream follows the head (GET), no length
};

}  // namespace vorlenta
