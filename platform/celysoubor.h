#pragma once

#include <QByteArray>
#include <QString>

namespace vorlenta {

// Writes the file whole or not at all: the bytes go to a temporary file beside it, which then
// replaces the file, so a failed write never leaves a half-written file nor loses the old one.
// On failure the system's reason goes to standard error; the caller shows its own message.
bool zapisCelySoubor(const QString& cesta, const QByteArray& obsah);

}  // namespace vorlenta
