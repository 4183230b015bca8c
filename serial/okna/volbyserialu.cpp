/*
 * Reads and writes the remembered championship name under one group and key, shared so that each
 * method finds the other's value.
 */
#include "volbyserialu.h"

#include "ulozenehodnoty.h"

namespace vorlenta {

namespace {

const QString STRANKA = QStringLiteral("Serial");
const QString NA_TABULI = QStringLiteral("poradiNaTabuli");

}  // namespace

VolbySerialu VolbySerialu::nacti() {
    return {UlozeneHodnoty().moznost(STRANKA, NA_TABULI).toString()};
}

void VolbySerialu::uloz() const {
    UlozeneHodnoty().ulozMoznost(STRANKA, NA_TABULI, naTabuli);
}

}  // namespace vorlenta
