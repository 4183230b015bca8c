#pragma once

#include <QString>

#include "hlavickaprotokolu.h"
#include "protokol.h"

namespace vorlenta {

// Writes the report as a PDF file on A4, whole or not at all (a failed write leaves the file
// that was there): the carried faces are embedded, so the report looks the same on every
// machine and printer. Empty when written, else why not, in Czech.
QString ulozPdf(const Protokol& protokol, const HlavickaProtokolu& hlavicka, const QString& cesta);

}  // namespace vorlenta
