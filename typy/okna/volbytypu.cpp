/*
 * Stores the kind and the length as two values on one settings page; each is read separately and
 * has its own fallback.
 */
#include "volbytypu.h"

#include "ulozenehodnoty.h"

namespace vorlenta {

namespace {

const QString STRANKA = QStringLiteral("TypZavodu");
const QString TYP = QStringLiteral("Typ");
const QString DELKA = QStringLiteral("DelkaMs");
constexpr std::int64_t VYCHOZI_DELKA = 5 * 60 * 1000;

}  // namespace

TypZavodu VolbyTypu::typ() {
    const QString kod = UlozeneHodnoty().moznost(STRANKA, TYP, QString()).toString();
    return typZKodu(kod.toStdString()).value_or(TypZavodu::naKola);
}

std::int64_t VolbyTypu::delkaMs() {
    bool cislo = false;
    const qlonglong delka =
        UlozeneHodnoty().moznost(STRANKA, DELKA, qlonglong{VYCHOZI_DELKA}).toLongLong(&cislo);
    // Text that is no number clears cislo, and zero or a negative number falls back too, so the
    // length returned is always positive.
    return cislo && delka > 0 ? delka : VYCHOZI_DELKA;
}

void VolbyTypu::uloz(TypZavodu typ, std::int64_t delkaMs) {
    UlozeneHodnoty hodnoty;
    hodnoty.ulozMoznost(STRANKA, TYP, QString::fromUtf8(kodTypu(typ)));
    hodnoty.ulozMoznost(STRANKA, DELKA, static_cast<qlonglong>(delkaMs));
}

}  // namespace vorlenta
