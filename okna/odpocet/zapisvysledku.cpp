#include "zapisvysledku.h"

#include "celysoubor.h"
#include "kodovani.h"

bool zapisVysledky(const QString& cesta, std::string_view utf8) {
    return vorlenta::zapisCelySoubor(cesta,
                                     QByteArray::fromStdString(vorlenta::utf8NaCp1250(utf8)));
}
