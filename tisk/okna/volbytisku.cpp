/*
 * Moves the print and site options between the settings store and a plain struct, and builds the
 * page header from them. nacti and uloz use the same keys under one group, so a key changed in one
 * must be changed in the other or the saved value is lost to the reader.
 */
#include "volbytisku.h"

#include "ulozenehodnoty.h"

namespace vorlenta {

namespace {

const QString STRANKA = QStringLiteral("Tisk");

}  // namespace

VolbyTisku VolbyTisku::nacti() {
    const UlozeneHodnoty h;
    VolbyTisku v;
    // Supplies the fallback for the heading and the introduction, so their default wording lives
    // only in TextyDiplomu.
    const TextyDiplomu vychozi;
    v.klub = h.moznost(STRANKA, QStringLiteral("klub")).toString();
    v.logo = h.moznost(STRANKA, QStringLiteral("logo")).toString();
    v.diplom.nadpis =
        h.moznost(STRANKA, QStringLiteral("nadpisDiplomu"), QString::fromStdString(vychozi.nadpis))
            .toString()
            .toStdString();
    v.diplom.uvod =
        h.moznost(STRANKA, QStringLiteral("uvodDiplomu"), QString::fromStdString(vychozi.uvod))
            .toString()
            .toStdString();
    // No fallback text is passed for the signature, unlike for the two texts above.
    v.diplom.podpis = h.moznost(STRANKA, QStringLiteral("podpisDiplomu")).toString().toStdString();
    v.slozkaWebu = h.moznost(STRANKA, QStringLiteral("slozkaWebu")).toString();
    v.slozkaVeceru = h.moznost(STRANKA, QStringLiteral("slozkaVeceru")).toString();
    v.webPoVeceru = h.moznost(STRANKA, QStringLiteral("webPoVeceru"), false).toBool();
    return v;
}

void VolbyTisku::uloz() const {
    UlozeneHodnoty h;
    h.ulozMoznost(STRANKA, QStringLiteral("klub"), klub);
    h.ulozMoznost(STRANKA, QStringLiteral("logo"), logo);
    h.ulozMoznost(STRANKA, QStringLiteral("nadpisDiplomu"), QString::fromStdString(diplom.nadpis));
    h.ulozMoznost(STRANKA, QStringLiteral("uvodDiplomu"), QString::fromStdString(diplom.uvod));
    h.ulozMoznost(STRANKA, QStringLiteral("podpisDiplomu"), QString::fromStdString(diplom.podpis));
    h.ulozMoznost(STRANKA, QStringLiteral("slozkaWebu"), slozkaWebu);
    h.ulozMoznost(STRANKA, QStringLiteral("slozkaVeceru"), slozkaVeceru);
    h.ulozMoznost(STRANKA, QStringLiteral("webPoVeceru"), webPoVeceru);
}

HlavickaProtokolu VolbyTisku::hlavicka() const {
    // The braces fill the fields in the order they are declared: the club, then a null picture.
    HlavickaProtokolu hlavicka{klub, {}};
    if (!logo.isEmpty()) {
        // The result of load needs no check: on failure QImage is left null, and the painter tests
        // isNull before it uses the logo.
        hlavicka.logo.load(logo);
    }
    return hlavicka;
}

}  // namespace vorlenta
