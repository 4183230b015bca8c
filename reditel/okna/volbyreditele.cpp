#include "volbyreditele.h"

#include <algorithm>

#include "ulozenehodnoty.h"

namespace vorlenta {

namespace {

const QString STRANKA = QStringLiteral("Reditel");
const QString NEJKRATSI_KOLO = QStringLiteral("NejkratsiKoloMs");

}  // namespace

// A value edited by hand that is no number or below 0 counts every crossing.
std::int32_t VolbyReditele::nejkratsiKoloMs() {
    return std::max(0, UlozeneHodnoty().moznost(STRANKA, NEJKRATSI_KOLO, 0).toInt());
}

void VolbyReditele::ulozNejkratsiKolo(std::int32_t ms) {
    UlozeneHodnoty().ulozMoznost(STRANKA, NEJKRATSI_KOLO, ms);
}

}  // namespace vorlenta
