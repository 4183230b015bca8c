/*
 * Reads races, track records and the roster from the history database and hands them to the
 * functions that build reports, which know nothing of the database.
 */
#include "protokolyzhistorie.h"

#include "databaze.h"
#include "prikaz.h"
#include "protokolzavodu.h"

namespace vorlenta {

std::optional<Protokol> protokolZavoduZHistorie(Databaze& databaze, std::int64_t zavod) {
    const std::optional<DetailZavodu> detail = detailZavodu(databaze, zavod);
    // An unknown race ends here, before the track record is queried.
    if (!detail) {
        return std::nullopt;
    }
    return protokolZavodu(*detail, rekordDrahy(databaze, detail->zavod.delkaDrahy));
}

std::optional<Protokol> diplomyZavoduZHistorie(Databaze& databaze, std::int64_t zavod,
                                               const TextyDiplomu& texty) {
    const std::optional<DetailZavodu> detail = detailZavodu(databaze, zavod);
    if (!detail) {
        return std::nullopt;
    }
    Protokol s;
    s.titul = "Diplomy: " + nazevZavodu(detail->zavod);
    // The start of the race serves as the diploma's date, and diplomy formats it.
    s.diplomy =
        diplomy(stupneZavodu(*detail), nazevZavodu(detail->zavod), detail->zavod.zacatek, texty);
    return s;
}

std::vector<RekordZavodnika> rekordyZavodnika(Databaze& databaze, std::int64_t zavodnik) {
    // A record is tied to a race and a lane, not to a racer, so the join needs both: by race
    // alone, everyone who drove in that race would seem to hold the record. The racer's id is
    // bound to the placeholder before the first row is read.
    Prikaz dotaz = databaze.prikaz(R"(
SELECT r.delka_drahy_m, r.cas_ms, z.zacatek FROM rekordy r
JOIN vysledky v ON v.zavod = r.zavod AND v.kanal = r.kanal
JOIN zavody z ON z.id = r.zavod
WHERE v.zavodnik = ? ORDER BY r.delka_drahy_m)");
    dotaz.s(zavodnik);
    std::vector<RekordZavodnika> rekordy;
    while (dotaz.radek()) {
        // Columns are read by their position in the SELECT, so the two must change together.
        rekordy.push_back({static_cast<std::int32_t>(dotaz.cislo(0)),
                           static_cast<std::int32_t>(dotaz.cislo(1)), dotaz.text(2)});
    }
    return rekordy;
}

std::map<std::int64_t, std::string> jmenaSoupisky(Databaze& databaze) {
    Prikaz dotaz = databaze.prikaz("SELECT id, jmeno FROM zavodnici");
    std::map<std::int64_t, std::string> jmena;
    while (dotaz.radek()) {
        jmena.emplace(dotaz.cislo(0), dotaz.text(1));
    }
    return jmena;
}

Protokol kartaZavodnikaZHistorie(Databaze& databaze, std::int64_t zavodnik,
                                 const std::vector<SezonaZavodnika>& sezony) {
    return kartaZavodnika(strankaZavodnika(databaze, zavodnik),
                          rekordyZavodnika(databaze, zavodnik), sezony);
}

}  // namespace vorlenta
