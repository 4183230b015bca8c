#include "typyzavodu.h"

#include "dialogtypuzavodu.h"
#include "dialogy.h"
#include "koneczavodu.h"
#include "nabidkaokna.h"
#include "oznameni.h"
#include "prenoszavodu.h"
#include "prikazy.h"
#include "startovniporadi.h"
#include "volbytypu.h"

namespace vorlenta {

TypyZavodu::TypyZavodu(Zdroje zdroje, QObject* rodic) : QObject(rodic), z_(zdroje) {
    // A practice has no end that would offer its results: they are saved from here.
    z_.nabidka.pridejPolozku(MistoNabidky::soubor, QStringLiteral("Uložit &výsledky ..."),
                             PRIKAZ_ULOZIT_VYSLEDKY, [this] { OnUlozitVysledky(); });
    // The kind of the next session; it never changes the race under way, so it stays open.
    z_.nabidka.pridejPolozku(MistoNabidky::nastaveni, QStringLiteral("&Typ závodu ..."),
                             PRIKAZ_TYP_ZAVODU, [this] { OnTypZavodu(); });
    connect(&z_.prenos, &PrenosZavodu::snimekZmenen, this, &TypyZavodu::snimek);
    snimek(z_.prenos.snimek());
}

void TypyZavodu::OnTypZavodu() {
    DialogTypuZavodu dialog(&z_.okno);
    dialog.nastav(VolbyTypu::typ(), VolbyTypu::delkaMs());
    if (z_.dialogy.spustDialog(dialog) == QDialog::Accepted) {
        VolbyTypu::uloz(dialog.typ(), dialog.delkaMs());
    }
}

void TypyZavodu::OnUlozitVysledky() {
    KonecZavodu::vyberAZapisVysledky(z_.dialogy, z_.prenos.snimek()->vysledky);
}

void TypyZavodu::poKonciZavodu() {
    const SnimekPtr snimek = z_.prenos.snimek();
    if (snimek->typ == TypZavodu::kvalifikace && snimek->faze == FazeZavodu::skoncil) {
        z_.oznameni.oznam(startovniPoradi(*snimek), QStringLiteral("Kvalifikace"),
                          Ikona::informace);
    }
}

// A practice has no end that would offer its results: they can be saved while it runs.
void TypyZavodu::snimek(const SnimekPtr& snimek) {
    z_.nabidka.povol(PRIKAZ_ULOZIT_VYSLEDKY,
                     snimek->typ == TypZavodu::trenink && snimek->faze == FazeZavodu::bezi);
}

}  // namespace vorlenta
