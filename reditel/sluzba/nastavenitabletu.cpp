/*
 * Loads and stores the tablet page's options in the "Reditel" group. nacti repairs what it reads,
 * while uloz writes the fields as they stand, so the caller tests the code beforehand.
 */
#include "nastavenitabletu.h"

#include <algorithm>

#include "pristup.h"
#include "ulozenehodnoty.h"

namespace vorlenta {
namespace {

const QString STRANKA = QStringLiteral("Reditel");
const QString ZAPNUTO = QStringLiteral("TabletZapnuto");
const QString KOD = QStringLiteral("TabletKod");
const QString HODIN = QStringLiteral("TabletHodin");
const QString STOP = QStringLiteral("TabletStopJezdcu");

}  // namespace

// A page turned on with a code edited by hand into one no longer valid stays off.
NastaveniTabletu NastaveniTabletu::nacti() {
    const UlozeneHodnoty h;
    NastaveniTabletu n;
    // Read before zapnuto, which depends on it. An invalid code is still kept in the result, so
    // the options page can show it.
    n.kod = h.moznost(STRANKA, KOD).toString();
    n.zapnuto = h.moznost(STRANKA, ZAPNUTO, false).toBool() && platnyKod(n.kod.toStdString());
    // The default covers only a missing value. Text that is no number reads as 0 and becomes 1
    // hour; 100 becomes 24.
    n.hodin = std::clamp(h.moznost(STRANKA, HODIN, VYCHOZI_HODIN).toInt(), 1, NEJVIC_HODIN);
    n.stopJezdcu = h.moznost(STRANKA, STOP, false).toBool();
    return n;
}

void NastaveniTabletu::uloz() const {
    UlozeneHodnoty h;
    h.ulozMoznost(STRANKA, ZAPNUTO, zapnuto);
    h.ulozMoznost(STRANKA, KOD, kod);
    h.ulozMoznost(STRANKA, HODIN, hodin);
    h.ulozMoznost(STRANKA, STOP, stopJezdcu);
}

}  // namespace vorlenta
