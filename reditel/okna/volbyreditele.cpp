#include "volbyreditele.h"

#include <algorithm>

#include "ulozenehodnoty.h"

namespace vorlenta {

namespace {

const QString STRANKA = QStringLiteral("Reditel");
const QString NEJKRATSI_KOLO = QStringLiteral("NejkratsiKoloMs");
const QString ULITY_START = QStringLiteral("UlityStart");
const QString ULITY_START_S = QStringLiteral("UlityStartSekundy");
constexpr std::int32_t VYCHOZI_SEKUNDY = 5;

}  // namespace

// A value edited by hand that is no number or below 0 counts every crossing.
std::int32_t VolbyReditele::nejkratsiKoloMs() {
    return std::max(0, UlozeneHodnoty().moznost(STRANKA, NEJKRATSI_KOLO, 0).toInt());
}

void VolbyReditele::ulozNejkratsiKolo(std::int32_t ms) {
    UlozeneHodnoty().ulozMoznost(STRANKA, NEJKRATSI_KOLO, ms);
}

// A code edited by hand that means nothing asks, as by default.
ReakceNaUlityStart VolbyReditele::reakceNaUlityStart() {
    const QString kod = UlozeneHodnoty().moznost(STRANKA, ULITY_START).toString();
    return reakceZKodu(kod.toStdString()).value_or(ReakceNaUlityStart::otazka);
}

std::int32_t VolbyReditele::penalizaceUlitehoStartuS() {
    const int sekundy = UlozeneHodnoty().moznost(STRANKA, ULITY_START_S, VYCHOZI_SEKUNDY).toInt();
    return std::clamp(sekundy, 1, NEJVIC_SEKUND);
}

void VolbyReditele::ulozUlityStart(ReakceNaUlityStart reakce, std::int32_t sekundy) {
    UlozeneHodnoty hodnoty;
    hodnoty.ulozMoznost(STRANKA, ULITY_START, QString::fromUtf8(kodReakce(reakce)));
    hodnoty.ulozMoznost(STRANKA, ULITY_START_S, sekundy);
}

}  // namespace vorlenta
