#pragma once

#include <QString>
#include <string_view>

namespace vorlenta {

// The windows' way to zapisTextovySoubor: the UTF-8 text written whole in Windows-1250. On
// failure the system's reason goes to standard error; the caller shows its own message.
bool zapisCelySoubor(const QString& cesta, std::string_view utf8);

}  // namespace vorlenta
