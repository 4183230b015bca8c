/*
 * Reads and stores the race's settings for the next start through UlozeneHodnoty. nacti puts them
 * together and replaces unusable values, with the length from ulozenaDelka only for a timed kind;
 * the storing methods write what they are given.
 */
#include "volbyzavodu.h"

#include <algorithm>

#include "ulozenehodnoty.h"

namespace vorlenta {

namespace {

const QString STRANKA = QStringLiteral("Reditel");
// VolbyReditele uses the same group and key, so both classes read and write one value.
const QString NEJKRATSI_KOLO = QStringLiteral("NejkratsiKoloMs");
const QString STRANKA_TYPU = QStringLiteral("TypZavodu");
const QString TYP = QStringLiteral("Typ");
const QString DELKA = QStringLiteral("DelkaMs");
// In milliseconds: 5 * 60 * 1000 = 300000.
constexpr std::int64_t VYCHOZI_DELKA = 5 * 60 * 1000;

}  // namespace

NastaveniZavodu VolbyZavodu::nacti() {
    const UlozeneHodnoty hodnoty;
    NastaveniZavodu zavod;
    // A value edited by hand that is no number or below 0 counts every crossing.
    zavod.nejkratsiKoloMs = std::max(0, hodnoty.moznost(STRANKA, NEJKRATSI_KOLO, 0).toInt());
    // An unknown kind edited by hand is a race over laps.
    const QString kod = hodnoty.moznost(STRANKA_TYPU, TYP, QString()).toString();
    zavod.typ = typZKodu(kod.toStdString()).value_or(TypZavodu::naKola);
    // A race over laps gets length 0 here, while the stored length stays untouched for a later
    // timed race.
    zavod.delkaMs = zavod.casovy() ? ulozenaDelka() : 0;
    return zavod;
}

void VolbyZavodu::ulozTyp(TypZavodu typ, std::int64_t delkaMs) {
    UlozeneHodnoty hodnoty;
    hodnoty.ulozMoznost(STRANKA_TYPU, TYP, QString::fromUtf8(kodTypu(typ)));
    hodnoty.ulozMoznost(STRANKA_TYPU, DELKA, static_cast<qlonglong>(delkaMs));
}

std::int64_t VolbyZavodu::ulozenaDelka() {
    bool cislo = false;
    // The flag tells text that is no number from a real 0, but both end the same: "abc", 0 and -1
    // all give 300000.
    const qlonglong delka =
        UlozeneHodnoty().moznost(STRANKA_TYPU, DELKA, qlonglong{VYCHOZI_DELKA}).toLongLong(&cislo);
    return cislo && delka > 0 ? delka : VYCHOZI_DELKA;
}

void VolbyZavodu::ulozNejkratsiKolo(std::int32_t ms) {
    UlozeneHodnoty().ulozMoznost(STRANKA, NEJKRATSI_KOLO, ms);
}

}  // namespace vorlenta
