#include "volbyzavodu.h"

#include <algorithm>

#include "ulozenehodnoty.h"

namespace vorlenta {

namespace {

const QString STRANKA = QStringLiteral("Reditel");
const QString NEJKRATSI_KOLO = QStringLiteral("NejkratsiKoloMs");

}  // namespace

NastaveniZavodu VolbyZavodu::nacti() {
    const UlozeneHodnoty hodnoty;
    NastaveniZavodu zavod;
    // A value edited by hand that is no number or below 0 counts every crossing.
    zavod.nejkratsiKoloMs = std::max(0, hodnoty.moznost(STRANKA, NEJKRATSI_KOLO, 0).toInt());
    return zavod;
}

void VolbyZavodu::ulozNejkratsiKolo(std::int32_t ms) {
    UlozeneHodnoty().ulozMoznost(STRANKA, NEJKRATSI_KOLO, ms);
}

}  // namespace vorlenta
