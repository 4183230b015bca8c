#include "identitavhistorii.h"

namespace vorlenta {

IdentitaVHistorii::IdentitaVHistorii(Databaze& databaze)
    : databaze_(databaze),
      podleKlice_(databaze.prikaz("SELECT coalesce(sloucen_do, id) FROM zavodnici WHERE klic = ?")),
      // Of two entries of one name the one still standing (not merged), then the older.
      podleJmena_(databaze.prikaz("SELECT coalesce(sloucen_do, id) FROM zavodnici WHERE jmeno = ? "
                                  "ORDER BY sloucen_do IS NOT NULL, id LIMIT 1")),
      podleHistorie_(
          databaze.prikaz("SELECT coalesce(r.sloucen_do, r.id) FROM vysledky v JOIN zavodnici r ON "
                          "r.id = v.zavodnik WHERE v.jmeno = ? ORDER BY v.zavod LIMIT 1")),
      // A key from another club database's log goes with the new entry, so that the racer's
      // other races from there find it too.
      zaloz_(databaze.prikaz("INSERT INTO zavodnici (jmeno, klic) VALUES "
                             "(?1, coalesce(nullif(?2, ''), lower(hex(randomblob(8)))))")) {}

std::int64_t IdentitaVHistorii::najdi(Prikaz& dotaz) {
    const std::int64_t id = dotaz.radek() ? dotaz.cislo(0) : 0;
    dotaz.s();  // done with the row
    return id;
}

std::int64_t IdentitaVHistorii::zavodnik(const std::string& jmeno, const std::string& klic) {
    if (!klic.empty()) {
        if (const std::int64_t id = najdi(podleKlice_.s(klic))) {
            return id;
        }
    }
    if (const std::int64_t id = najdi(podleJmena_.s(jmeno))) {
        return id;
    }
    if (const std::int64_t id = najdi(podleHistorie_.s(jmeno))) {
        return id;
    }
    zaloz_.s(jmeno, klic).proved();
    return databaze_.posledniId();
}

}  // namespace vorlenta
