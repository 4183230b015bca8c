#pragma once

#include <string>

namespace vorlenta {

// The one way the program turns JSON into text: the race log, the live results, the history's
// exports and the evening's file. Text that is not valid UTF-8 (a name typed in another code
// page, a damaged settings file) is written with U+FFFD in place of each bad byte, never thrown
// at the writer, so that no name can stop a log, a page or an export. `odsazeni` -1 writes one
// line, a number indents by that many blanks.
template <typename Json>
std::string textJson(const Json& json, int odsazeni = -1) {
    return json.dump(odsazeni, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vorlenta
