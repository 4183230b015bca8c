#pragma once

#include <QString>
#include <string_view>

// Writes the results text (UTF-8) as a file in Windows-1250, whole or not at all: the bytes go
// to a temporary file beside it that is renamed into place, so a failure neither leaves half a
// file nor destroys the file it was to replace. On failure the system's reason goes into
// *duvod, for standard error; the user's message is the caller's.
bool zapisVysledky(const QString& cesta, std::string_view utf8, QString* duvod = nullptr);
