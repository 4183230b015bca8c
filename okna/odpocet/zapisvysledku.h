#pragma once

#include <QString>
#include <string_view>

// Writes the results text (UTF-8) as a file in Windows-1250, whole or not at all: a failure
// neither leaves half a file nor destroys the file it was to replace. The system's reason for a
// failure goes to standard error; the user's message is the caller's.
bool zapisVysledky(const QString& cesta, std::string_view utf8);
