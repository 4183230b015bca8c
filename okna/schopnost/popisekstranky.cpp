/*
 * Builds a word-wrapping label with rodic as its parent, showing markup as literal characters.
 */
#include "popisekstranky.h"

namespace vorlenta {

QLabel* popisekStranky(const QString& objekt, QWidget* rodic) {
    auto* l = new QLabel(rodic);
    l->setObjectName(objekt);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace vorlenta
