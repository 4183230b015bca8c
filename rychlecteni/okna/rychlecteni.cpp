/*
 * Joins the command line's switch with the remembered option and hands the result to the callback,
 * at construction and after each change.
 */
#include "rychlecteni.h"

#include "ulozenehodnoty.h"

namespace vorlenta {

RychleCteni::RychleCteni(bool zPrikazoveRadky, Pouziti pouzij)
    : zPrikazoveRadky_(zPrikazoveRadky), pouzij_(std::move(pouzij)) {
    poZmene();
}

bool RychleCteni::zapnuto() const {
    return zPrikazoveRadky_ || UlozeneHodnoty().moznost(STRANKA, KLIC, false).toBool();
}

void RychleCteni::poZmene() {
    if (pouzij_) {
        pouzij_(zapnuto());
    }
}

}  // namespace vorlenta
