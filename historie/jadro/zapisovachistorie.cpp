/*
 * Turns a stream of race inputs into rows: a new race number closes the race before it, the first
 * start report inserts the race, and later reports add its laps and events. stav_ carries the race
 * between calls, and its id is set only while that race is being written, so reports of a skipped
 * or closed one are dropped. The running program refreshes the results with each input that has
 * reports, while a rebuild keeps the last such input and writes it at the close. A log must end
 * with uzavri, or it is not marked whole.
 */
#include "zapisovachistorie.h"

#include "chybahistorie.h"
#include "penalizace.h"
#include "prevody.h"
#include "textvysledku.h"

namespace vorlenta {

namespace {

// A number cell of the board; none while it shows "..." or nothing.
std::optional<std::int32_t> cisloBunky(const std::string& text) {
    if (text.empty() || text == "...") {
        return std::nullopt;
    }
    return TextNaCislo(text);
}

std::optional<std::string> nebNic(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

// Whole seconds between two readings of the program's clock, rounded down.
std::int64_t sekundy(std::int64_t od, std::int64_t po) {
    const std::int64_t rozdil = po - od;
    // Plain division would round a negative difference towards zero: -1500 ms gives -(2499 / 1000)
    // = -2 here, not -1, while 1500 ms gives 1.
    return rozdil >= 0 ? rozdil / 1000 : -((-rozdil + 999) / 1000);
}

}  // namespace

ZapisovacHistorie::ZapisovacHistorie(Databaze& databaze, ZaznamHistorie zaznam, Rezim rezim)
    : databaze_(databaze),
      zaznam_(std::move(zaznam)),
      rezim_(rezim),
      najdiZavod_(
          databaze.prikaz("SELECT id, uzavren, vecer IS NULL, coalesce(zacatek, '') FROM zavody "
                          "WHERE zaznam = ? AND cislo_zavodu = ?")),
      smazZavod_(databaze.prikaz("DELETE FROM zavody WHERE id = ?")),
      vlozZavod_(databaze.prikaz(
          "INSERT INTO zavody (zaznam, cislo_zavodu, zacatek, typ, pocet_kol, delka_drahy_m, "
          "meritko) VALUES (?, ?, ?, ?, ?, ?, ?)")),
      vlozVysledek_(databaze.prikaz(
          "INSERT INTO vysledky (zavod, kanal, jmeno, zavodnik) VALUES (?, ?, ?, ?)")),
      vlozKolo_(databaze.prikaz(
          "INSERT INTO kola (zavod, kanal, jmeno, kolo, cas_ms, rychlost_kmh, poradi, ztrata, "
          "od_startu_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")),
      vlozUdalost_(databaze.prikaz(
          "INSERT INTO udalosti (zavod, od_startu_ms, kanal, druh, pocet, penalizace, cislo, "
          "duvod) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")),
      aktualizujVysledek_(databaze.prikaz(
          "UPDATE vysledky SET poradi = ?, kola = ?, nejlepsi_kolo_ms = ?, max_rychlost_kmh = ?, "
          "celkovy_cas_ms = ?, ztrata = ?, diskvalifikovan = ?, v_cili = ?, opraven = ? "
          "WHERE zavod = ? AND kanal = ?")),
      aktualizujZavod_(databaze.prikaz("UPDATE zavody SET cas_zavodu_ms = ? WHERE id = ?")),
      uzavriZavod_(databaze.prikaz("UPDATE zavody SET uzavren = 1 WHERE id = ?")),
      identita_(databaze),
      rozjizdky_(databaze) {
    // A log noted before keeps its row as it is. A log without a name is not noted, and its races
    // are stored without one.
    if (!zaznam_.nazev.empty()) {
        databaze_.prikaz("INSERT OR IGNORE INTO zaznamy (nazev) VALUES (?)")
            .s(zaznam_.nazev)
            .proved();
    }
}

// A change of the board alone does not count, as results are written only with reports. A reset
// counts only while a race is open, since all it does is close it.
bool ZapisovacHistorie::zmeni(const VstupHistorie& vstup) const {
    return !vstup.deni.empty() || vstup.cisloZavodu != stav_.cislo ||
           (vstup.poRestartu && stav_.id);
}

// A rebuild writes a whole log in one transaction, and a failure leaves all of it out: only the
// running program writes the same input again.
template <typename Zapis>
void ZapisovacHistorie::celeNeboNic(Zapis zapis) {
    if (rezim_ == Rezim::obnova) {
        zapis();
        return;
    }
    // The copy includes predStartem, which zalozZavod empties, so a start that failed can be
    // written again with the events before it. posledniVstup_ is not copied, as only a rebuild
    // sets it.
    Stav predtim = stav_;
    try {
        zapis();
    } catch (const ChybaHistorie&) {
        stav_ = std::move(predtim);
        throw;
    }
}

void ZapisovacHistorie::zapis(const VstupHistorie& vstup) {
    celeNeboNic([&] { zapisVstup(vstup); });
}

void ZapisovacHistorie::zapisVstup(const VstupHistorie& vstup) {
    if (vstup.cisloZavodu != stav_.cislo) {
        // The old race must be closed before the state moves on, while stav_.id still points to
        // it.
        uzavriZavod();
        stav_.cislo = vstup.cisloZavodu;
        stav_.zalozen = false;
        stav_.predStartem.clear();
    }
    if (vstup.poRestartu || vstup.cisloZavodu == 0) {
        // The reset's own reports describe the empty rows, not the race.
        uzavriZavod();
        // zalozen stays set after a reset, so further reports under the same number start no
        // second race.
        return;
    }
    for (const Deni& deni : vstup.deni) {
        // Only the first start report of a race number inserts the race; a repeated one does
        // nothing.
        if (deni.druh == DruhDeni::start) {
            if (!stav_.zalozen) {
                zalozZavod(vstup, deni.t);
            }
        } else if (!stav_.zalozen) {
            // Reports with no event code are not kept, as zapisDeni would write no event for them.
            if (!kodDeni(deni).empty()) {
                stav_.predStartem.push_back(deni);
            }
        } else if (stav_.id) {
            zapisDeni(deni, vstup);
        }
    }
    if (stav_.id && !vstup.deni.empty()) {
        if (rezim_ == Rezim::zive) {
            aktualizujVysledky(vstup);
        } else {
            // The reports are already written by now and the results do not need them, so only the
            // rest of the input is kept.
            posledniVstup_ = vstup;
            posledniVstup_->deni.clear();
        }
    }
}

void ZapisovacHistorie::zalozZavod(const VstupHistorie& vstup, std::int64_t tStart) {
    // Set before the lookup, so that a skipped race also counts as started and its later reports
    // are not gathered as events before a start.
    stav_.zalozen = true;
    stav_.tStart = tStart;
    stav_.opraven.fill(false);
    const std::optional<std::string> zaznam = nebNic(zaznam_.nazev);
    if (zaznam && najdiZavod_.s(*zaznam, vstup.cisloZavodu).radek()) {
        const std::int64_t id = najdiZavod_.cislo(0);
        const bool uzavren = najdiZavod_.cislo(1) != 0;
        const bool bezVecera = najdiZavod_.cislo(2) != 0;
        const std::string zacatekZavodu = najdiZavod_.text(3);
        najdiZavod_.s();  // done with the row before it is deleted
        // A rebuild skips only a closed race, and stav_.id stays empty for it. A race left open,
        // or any found by the running program, is deleted and written from its start.
        if (rezim_ == Rezim::obnova && uzavren) {
            // A race of a file older than the evenings learns its heat from its log.
            if (vstup.rozjizdka && bezVecera) {
                rozjizdky_.zapis(id, zacatekZavodu, *vstup.rozjizdka);
            }
            ++stav_.preskoceno;
            stav_.predStartem.clear();
            return;
        }
        smazZavod_.s(id).proved();
    }
    // The log's own time is moved by the clock's difference: with tPrvni 10000 and tStart 75500
    // the race began 65 s later. Without a log time the start stays unknown.
    const std::optional<std::string> zacatek =
        zaznam_.cas.empty() ? std::nullopt
                            : nebNic(posunCas(zaznam_.cas, sekundy(zaznam_.tPrvni, tStart)));
    vlozZavod_
        .s(zaznam, vstup.cisloZavodu, zacatek, nazevTypu(vstup.typ), vstup.pocetKol,
           vstup.delkaDrahy, vstup.meritko)
        .proved();
    // Read straight after the race's insert, before the inserts below can change the last id.
    stav_.id = databaze_.posledniId();
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const std::string& jmeno = vstup.jmena[i];
        if (!jmeno.empty()) {
            // Rows count from 0 and channels from 1, so row 0 is stored as channel 1.
            vlozVysledek_.s(*stav_.id, r + 1, jmeno, identita_.zavodnik(jmeno, vstup.klice[i]))
                .proved();
        }
    }
    if (vstup.rozjizdka) {
        rozjizdky_.zapis(*stav_.id, zacatek.value_or(""), *vstup.rozjizdka);
    }
    // Needs the id and tStart set above. These events get times below zero: one at 9000 before a
    // start at 12000 is stored as -3000.
    for (const Deni& deni : stav_.predStartem) {
        zapisDeni(deni, vstup);
    }
    stav_.predStartem.clear();
    ++stav_.pridano;
}

void ZapisovacHistorie::zapisDeni(const Deni& deni, const VstupHistorie& vstup) {
    // A report of no racer has a negative row, which becomes a huge unsigned number and so fails
    // the range checks below.
    const auto r = static_cast<std::size_t>(deni.radek);
    if (deni.druh == DruhDeni::kolo && r < POCET_ZAVODNIKU) {
        vlozKolo_
            .s(*stav_.id, deni.radek + 1, vstup.jmena[r], deni.kolo, deni.casKola, deni.rychlost,
               deni.poradi, deni.ztrata, deni.t - stav_.tStart)
            .proved();
        return;
    }
    if (deni.druh == DruhDeni::opravaKola && r < POCET_ZAVODNIKU) {
        // The mark reaches the file with the next update of the results; the correction itself may
        // also be written as an event below.
        stav_.opraven[r] = true;
    }
    if (const std::string_view druh = kodDeni(deni); !druh.empty()) {
        std::optional<std::int32_t> pocet;
        if (deni.druh == DruhDeni::vyjeti || deni.druh == DruhDeni::palivo ||
            deni.druh == DruhDeni::opravaKola || deni.druh == DruhDeni::penalizace ||
            deni.druh == DruhDeni::zruseniPenalizace) {
            pocet = deni.pocet;
        } else if (deni.druh == DruhDeni::cil) {
            // For a finish the count is the lap number of the report. Kinds not named here store
            // no count.
            pocet = deni.kolo;
        }
        zapisUdalost(deni, druh, pocet);
    }
}

void ZapisovacHistorie::zapisUdalost(const Deni& deni, std::string_view druh,
                                     std::optional<std::int32_t> pocet) {
    const std::optional<std::int32_t> kanal =
        deni.radek >= 0 ? std::optional(deni.radek + 1) : std::nullopt;
    // Only a penalty and taking it back say what the director gave and why.
    std::optional<std::string> penalizace, duvod;
    std::optional<std::int32_t> cislo;
    if (deni.druh == DruhDeni::penalizace || deni.druh == DruhDeni::zruseniPenalizace) {
        penalizace = std::string(kodPenalizace(deni.druhPenalizace));
        cislo = deni.cislo;
        duvod = deni.text;
    }
    vlozUdalost_.s(*stav_.id, deni.t - stav_.tStart, kanal, druh, pocet, penalizace, cislo, duvod)
        .proved();
}

// Overwrites each racer's whole result, so it can run any number of times in a race. It inserts
// nothing: a racer with no row since the start gets none here.
void ZapisovacHistorie::aktualizujVysledky(const VstupHistorie& vstup) {
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (vstup.jmena[i].empty()) {
            continue;
        }
        const RadekTabulky& radek = vstup.tabulka[i];
        const std::int32_t poradi = TextNaCislo(radek[SLOUPEC_PORADI]);
        const std::int32_t kola = TextNaCislo(radek[SLOUPEC_KOLA]);
        // As the results file has it: the winner's race time, nobody else's.
        const std::optional<std::int32_t> celkem =
            celkovyCas(radek, static_cast<double>(vstup.casVysledku));
        // A place of 0 or less is stored as none, and so is a top speed still shown as "...".
        aktualizujVysledek_
            .s(poradi > 0 ? std::optional(poradi) : std::nullopt, kola,
               TextNaCas(radek[SLOUPEC_NEJLEPSI_KOLO]), cisloBunky(radek[SLOUPEC_MAX_RYCHLOST]),
               celkem, radek[SLOUPEC_ZTRATA], vstup.diskvalifikovan[i],
               radek[SLOUPEC_PRAPOR] == PRAPOR_CIL, stav_.opraven[i], *stav_.id, r + 1)
            .proved();
    }
    aktualizujZavod_.s(vstup.casZavodu, *stav_.id).proved();
}

// Does nothing to the file when no race is open, so callers need not check. The kept results go in
// first, while the id is still known; the closed mark then makes a later rebuild skip the race.
void ZapisovacHistorie::uzavriZavod() {
    if (stav_.id && posledniVstup_) {
        aktualizujVysledky(*posledniVstup_);
    }
    posledniVstup_.reset();
    if (stav_.id) {
        uzavriZavod_.s(*stav_.id).proved();
        stav_.id.reset();
    }
}

void ZapisovacHistorie::uzavri() {
    celeNeboNic([this] { uzavriZaznam(); });
}

// The last race is closed before the log is marked whole, so a whole log leaves no race of this
// writer open.
void ZapisovacHistorie::uzavriZaznam() {
    uzavriZavod();
    if (!zaznam_.nazev.empty()) {
        databaze_.prikaz("UPDATE zaznamy SET uplny = 1 WHERE nazev = ?").s(zaznam_.nazev).proved();
    }
}

}  // namespace vorlenta
