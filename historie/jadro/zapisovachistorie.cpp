#include "zapisovachistorie.h"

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
    return rozdil >= 0 ? rozdil / 1000 : -((-rozdil + 999) / 1000);
}

}  // namespace

ZapisovacHistorie::ZapisovacHistorie(Databaze& databaze, ZaznamHistorie zaznam, Rezim rezim)
    : databaze_(databaze),
      zaznam_(std::move(zaznam)),
      rezim_(rezim),
      najdiZavod_(
          databaze.prikaz("SELECT id, uzavren FROM zavody WHERE zaznam = ? AND cislo_zavodu = ?")),
      smazZavod_(databaze.prikaz("DELETE FROM zavody WHERE id = ?")),
      vlozZavod_(databaze.prikaz(
          "INSERT INTO zavody (zaznam, cislo_zavodu, zacatek, typ, pocet_kol, delka_drahy_m, "
          "meritko) VALUES (?, ?, ?, ?, ?, ?, ?)")),
      vlozVysledek_(databaze.prikaz("INSERT INTO vysledky (zavod, kanal, jmeno) VALUES (?, ?, ?)")),
      vlozKolo_(databaze.prikaz(
          "INSERT INTO kola (zavod, kanal, jmeno, kolo, cas_ms, rychlost_kmh, poradi, ztrata, "
          "od_startu_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")),
      vlozUdalost_(databaze.prikaz(
          "INSERT INTO udalosti (zavod, od_startu_ms, kanal, druh, pocet) VALUES (?, ?, ?, ?, ?)")),
      aktualizujVysledek_(databaze.prikaz(
          "UPDATE vysledky SET poradi = ?, kola = ?, nejlepsi_kolo_ms = ?, max_rychlost_kmh = ?, "
          "celkovy_cas_ms = ?, ztrata = ?, diskvalifikovan = ?, v_cili = ?, opraven = ? "
          "WHERE zavod = ? AND kanal = ?")),
      aktualizujZavod_(databaze.prikaz("UPDATE zavody SET cas_zavodu_ms = ? WHERE id = ?")),
      uzavriZavod_(databaze.prikaz("UPDATE zavody SET uzavren = 1 WHERE id = ?")) {
    if (!zaznam_.nazev.empty()) {
        databaze_.prikaz("INSERT OR IGNORE INTO zaznamy (nazev) VALUES (?)")
            .s(zaznam_.nazev)
            .proved();
    }
}

bool ZapisovacHistorie::zmeni(const VstupHistorie& vstup) const {
    return !vstup.deni.empty() || vstup.cisloZavodu != cislo_ || (vstup.poRestartu && id_);
}

void ZapisovacHistorie::zapis(const VstupHistorie& vstup) {
    if (vstup.cisloZavodu != cislo_) {
        uzavriZavod();
        cislo_ = vstup.cisloZavodu;
        zalozen_ = false;
        predStartem_.clear();
    }
    if (vstup.poRestartu || vstup.cisloZavodu == 0) {
        // The reset's own reports describe the empty rows, not the race.
        uzavriZavod();
        return;
    }
    for (const Deni& deni : vstup.deni) {
        if (deni.druh == DruhDeni::start) {
            if (!zalozen_) {
                zalozZavod(vstup, deni.t);
            }
        } else if (!zalozen_) {
            if (!kodDeni(deni).empty()) {
                predStartem_.push_back(deni);
            }
        } else if (id_) {
            zapisDeni(deni, vstup);
        }
    }
    if (id_ && !vstup.deni.empty()) {
        if (rezim_ == Rezim::zive) {
            aktualizujVysledky(vstup);
        } else {
            posledniVstup_ = vstup;
            posledniVstup_->deni.clear();
        }
    }
}

void ZapisovacHistorie::zalozZavod(const VstupHistorie& vstup, std::int64_t tStart) {
    zalozen_ = true;
    tStart_ = tStart;
    opraven_.fill(false);
    const std::optional<std::string> zaznam = nebNic(zaznam_.nazev);
    if (zaznam && najdiZavod_.s(*zaznam, vstup.cisloZavodu).radek()) {
        const std::int64_t id = najdiZavod_.cislo(0);
        const bool uzavren = najdiZavod_.cislo(1) != 0;
        najdiZavod_.s();  // done with the row before it is deleted
        if (rezim_ == Rezim::obnova && uzavren) {
            ++preskoceno_;
            predStartem_.clear();
            return;
        }
        smazZavod_.s(id).proved();
    }
    const std::optional<std::string> zacatek =
        zaznam_.cas.empty() ? std::nullopt
                            : nebNic(posunCas(zaznam_.cas, sekundy(zaznam_.tPrvni, tStart)));
    vlozZavod_
        .s(zaznam, vstup.cisloZavodu, zacatek, nazevTypu(vstup.typ), vstup.pocetKol,
           vstup.delkaDrahy, vstup.meritko)
        .proved();
    id_ = databaze_.posledniId();
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        const std::string& jmeno = vstup.jmena[static_cast<std::size_t>(r)];
        if (!jmeno.empty()) {
            vlozVysledek_.s(*id_, r + 1, jmeno).proved();
        }
    }
    for (const Deni& deni : predStartem_) {
        zapisDeni(deni, vstup);
    }
    predStartem_.clear();
    ++pridano_;
}

void ZapisovacHistorie::zapisDeni(const Deni& deni, const VstupHistorie& vstup) {
    const auto r = static_cast<std::size_t>(deni.radek);
    if (deni.druh == DruhDeni::kolo && r < POCET_ZAVODNIKU) {
        vlozKolo_
            .s(*id_, deni.radek + 1, vstup.jmena[r], deni.kolo, deni.casKola, deni.rychlost,
               deni.poradi, deni.ztrata, deni.t - tStart_)
            .proved();
        return;
    }
    if (deni.druh == DruhDeni::opravaKola && r < POCET_ZAVODNIKU) {
        opraven_[r] = true;
    }
    if (const std::string_view druh = kodDeni(deni); !druh.empty()) {
        std::optional<std::int32_t> pocet;
        if (deni.druh == DruhDeni::vyjeti || deni.druh == DruhDeni::palivo ||
            deni.druh == DruhDeni::opravaKola) {
            pocet = deni.pocet;
        } else if (deni.druh == DruhDeni::cil) {
            pocet = deni.kolo;
        }
        zapisUdalost(deni, druh, pocet);
    }
}

void ZapisovacHistorie::zapisUdalost(const Deni& deni, std::string_view druh,
                                     std::optional<std::int32_t> pocet) {
    const std::optional<std::int32_t> kanal =
        deni.radek >= 0 ? std::optional(deni.radek + 1) : std::nullopt;
    vlozUdalost_.s(*id_, deni.t - tStart_, kanal, druh, pocet).proved();
}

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
            celkovyCas(radek, static_cast<double>(vstup.casZavodu));
        aktualizujVysledek_
            .s(poradi > 0 ? std::optional(poradi) : std::nullopt, kola,
               TextNaCas(radek[SLOUPEC_NEJLEPSI_KOLO]), cisloBunky(radek[SLOUPEC_MAX_RYCHLOST]),
               celkem, radek[SLOUPEC_ZTRATA], vstup.diskvalifikovan[i],
               radek[SLOUPEC_PRAPOR] == PRAPOR_CIL, opraven_[i], *id_, r + 1)
            .proved();
    }
    aktualizujZavod_.s(vstup.casZavodu, *id_).proved();
}

void ZapisovacHistorie::uzavriZavod() {
    if (id_ && posledniVstup_) {
        aktualizujVysledky(*posledniVstup_);
    }
    posledniVstup_.reset();
    if (id_) {
        uzavriZavod_.s(*id_).proved();
        id_.reset();
    }
}

void ZapisovacHistorie::uzavri() {
    uzavriZavod();
    if (!zaznam_.nazev.empty()) {
        databaze_.prikaz("UPDATE zaznamy SET uplny = 1 WHERE nazev = ?").s(zaznam_.nazev).proved();
    }
}

}  // namespace vorlenta
