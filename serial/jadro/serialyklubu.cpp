/*
 * Keeps championship definitions in the club's SQLite database. A definition is one row of serialy
 * plus its rounds, their races and the racers' classes in three further tables; zRadku reads the
 * row and doplnenaDefinice adds the rest, while uloz writes the row and replaces all the parts.
 * uloz and smaz each work inside one Transakce, confirmed by potvrd as the last step. The
 * remaining methods translate between a race's id and the key a round stores, and give a stamp of
 * the race table.
 */
#include "serialyklubu.h"

#include <sstream>

#include "chybaserialu.h"
#include "databaze.h"
#include "transakce.h"

namespace vorlenta {

namespace {

// These codes are stored in the rows: after a change, old rows with KOD_PORAZENYCH would be read
// as tabulka, which zRadku takes for any other text.
constexpr const char* KOD_TABULKY = "tabulka";
constexpr const char* KOD_PORAZENYCH = "porazenych_plus_jedna";

// The table 10, 8, 6 is stored as "10,8,6", and an empty one as empty text, which bodyZTextu turns
// back into an empty table.
std::string textBodu(const std::vector<int>& body) {
    std::string text;
    for (const int b : body) {
        text += (text.empty() ? "" : ",") + std::to_string(b);
    }
    return text;
}

std::vector<int> bodyZTextu(const std::string& text) {
    std::vector<int> body;
    std::stringstream cteni(text);
    std::string cast;
    while (std::getline(cteni, cast, ',')) {
        try {
            // stoi takes the leading number, so "8x" gives 8. An empty part throws, so "10,,6"
            // becomes 10, 0, 6 and the later positions keep their places.
            body.push_back(std::stoi(cast));
        } catch (const std::exception&) {
            // A table another tool wrote badly: the value scores nothing rather than the
            // whole championship failing to show.
            body.push_back(0);
        }
    }
    return body;
}

// zRadku reads these by number, from 0 for id to 12 for tym_nejlepsich, so a column put in the
// middle shifts all those after it.
constexpr const char* SLOUPCE =
    "id, nazev, sezona, bodovani, body, za_nejrychlejsi_kolo, za_nejlepsi_kvalifikaci, "
    "za_ucast, za_diskvalifikaci, za_nedokonceni, skrtat, minimum, tym_nejlepsich";

// Needs a statement standing on a row. Rounds and classes stay empty until doplnenaDefinice.
DefiniceSerialu zRadku(const Prikaz& radek) {
    DefiniceSerialu d;
    d.id = radek.cislo(0);
    d.nazev = radek.text(1);
    d.sezona = radek.text(2);
    BodovaniSerialu& b = d.bodovani;
    b.druh =
        radek.text(3) == KOD_PORAZENYCH ? DruhBodovani::porazenychPlusJedna : DruhBodovani::tabulka;
    b.tabulka = bodyZTextu(radek.text(4));
    b.zaNejrychlejsiKolo = static_cast<int>(radek.cislo(5));
    b.zaNejlepsiKvalifikaci = static_cast<int>(radek.cislo(6));
    b.zaUcast = static_cast<int>(radek.cislo(7));
    b.zaDiskvalifikaci = static_cast<int>(radek.cislo(8));
    b.zaNedokonceni = static_cast<int>(radek.cislo(9));
    b.skrtat = static_cast<int>(radek.cislo(10));
    b.minimum = static_cast<int>(radek.cislo(11));
    d.tymNejlepsich = static_cast<int>(radek.cislo(12));
    return d;
}

}  // namespace

// Appends to what it is given, so the definition must come with its id set and no rounds yet.
DefiniceSerialu SerialyKlubu::doplnenaDefinice(DefiniceSerialu definice) {
    Prikaz kola =
        databaze_.prikaz("SELECT kolo, nazev FROM kola_serialu WHERE serial = ? ORDER BY kolo");
    Prikaz zavody = databaze_.prikaz(
        "SELECT zaznam, cislo_zavodu FROM zavody_serialu WHERE serial = ? AND kolo = ? "
        "ORDER BY poradi");
    kola.s(definice.id);
    while (kola.radek()) {
        KoloSerialu kolo{kola.text(1), {}};
        // Bound anew for every round while the outer statement is still being read, hence two
        // separate statements.
        zavody.s(definice.id, kola.cislo(0));
        while (zavody.radek()) {
            kolo.zavody.push_back({zavody.text(0), static_cast<int>(zavody.cislo(1))});
        }
        definice.kola.push_back(std::move(kolo));
    }
    // A racer merged since is the racer they became.
    Prikaz tridy = databaze_.prikaz(
        "SELECT coalesce(z.sloucen_do, z.id), t.trida FROM tridy_serialu t "
        "JOIN zavodnici z ON z.id = t.zavodnik WHERE t.serial = ? ORDER BY t.zavodnik");
    tridy.s(definice.id);
    while (tridy.radek()) {
        // Two roster entries merged into one racer give the same id twice; the first stays, which
        // is the class of the lower original id.
        definice.tridy.try_emplace(tridy.cislo(0), tridy.text(1));
    }
    return definice;
}

std::vector<DefiniceSerialu> SerialyKlubu::seznam() {
    // NOCASE folds only ASCII letters, so a name beginning with "Č" comes after "Z". The id
    // settles names equal but for case.
    Prikaz dotaz = databaze_.prikaz(std::string("SELECT ") + SLOUPCE +
                                    " FROM serialy ORDER BY nazev COLLATE NOCASE, id");
    std::vector<DefiniceSerialu> serialy;
    while (dotaz.radek()) {
        serialy.push_back(zRadku(dotaz));
    }
    for (DefiniceSerialu& d : serialy) {
        d = doplnenaDefinice(std::move(d));
    }
    return serialy;
}

// The column name goes into the SQL text itself, so it must be a literal from this code, as in
// nacti and najdi; only the value is bound.
template <typename Hodnota>
std::optional<DefiniceSerialu> SerialyKlubu::jeden(const char* sloupec, const Hodnota& hodnota) {
    Prikaz dotaz = databaze_.prikaz(std::string("SELECT ") + SLOUPCE + " FROM serialy WHERE " +
                                    sloupec + " = ?");
    dotaz.s(hodnota);
    if (!dotaz.radek()) {
        return std::nullopt;
    }
    return doplnenaDefinice(zRadku(dotaz));
}

std::optional<DefiniceSerialu> SerialyKlubu::nacti(std::int64_t id) {
    return jeden("id", id);
}

std::optional<DefiniceSerialu> SerialyKlubu::najdi(const std::string& nazev) {
    return jeden("nazev", nazev);
}

// Id 0 stores a new championship under an id the database picks; an id with no row is inserted
// under that same id. Returns the id used, and throws ChybaSerialu for a definition that cannot be
// kept or a name already taken.
std::int64_t SerialyKlubu::uloz(const DefiniceSerialu& definice) {
    if (const std::string chyba = chybaDefinice(definice); !chyba.empty()) {
        throw ChybaSerialu(chyba);
    }
    Transakce transakce(databaze_);
    // Leaving out its own id lets a championship be saved again under its present name.
    Prikaz stejny = databaze_.prikaz("SELECT id FROM serialy WHERE nazev = ? AND id <> ?");
    stejny.s(definice.nazev, definice.id);
    if (stejny.radek()) {
        throw ChybaSerialu("Seriál \"" + definice.nazev + "\" už existuje.");
    }
    const BodovaniSerialu& b = definice.bodovani;
    const char* druh = b.druh == DruhBodovani::porazenychPlusJedna ? KOD_PORAZENYCH : KOD_TABULKY;
    std::int64_t id = definice.id;
    // One order of values serves both statements: the id comes last, as the WHERE of the UPDATE
    // and the last column of the INSERT, where nullif turns 0 into NULL.
    const auto hodnoty = [&](Prikaz& p) -> Prikaz& {
        return p.s(definice.nazev, definice.sezona, druh, textBodu(b.tabulka), b.zaNejrychlejsiKolo,
                   b.zaNejlepsiKvalifikaci, b.zaUcast, b.zaDiskvalifikaci, b.zaNedokonceni,
                   b.skrtat, b.minimum, definice.tymNejlepsich, id);
    };
    Prikaz zmena = databaze_.prikaz(
        "UPDATE serialy SET nazev = ?, sezona = ?, bodovani = ?, body = ?, "
        "za_nejrychlejsi_kolo = ?, za_nejlepsi_kvalifikaci = ?, za_ucast = ?, "
        "za_diskvalifikaci = ?, za_nedokonceni = ?, skrtat = ?, minimum = ?, "
        "tym_nejlepsich = ? WHERE id = ?");
    hodnoty(zmena).proved();
    // changes() tells of the latest write, so it has to be read before any other.
    if (id == 0 || databaze_.hodnota("SELECT changes()") == 0) {
        Prikaz novy = databaze_.prikaz(
            "INSERT INTO serialy (nazev, sezona, bodovani, body, za_nejrychlejsi_kolo, "
            "za_nejlepsi_kvalifikaci, za_ucast, za_diskvalifikaci, za_nedokonceni, skrtat, "
            "minimum, tym_nejlepsich, id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "nullif(?, 0))");
        hodnoty(novy).proved();
        id = databaze_.posledniId();
    }
    // All parts go before the new ones are written; otherwise rounds, races or classes taken out
    // of the definition would stay.
    smazCasti(id);
    Prikaz kolo =
        databaze_.prikaz("INSERT INTO kola_serialu (serial, kolo, nazev) VALUES (?, ?, ?)");
    Prikaz zavod = databaze_.prikaz(
        "INSERT INTO zavody_serialu (serial, kolo, poradi, zaznam, cislo_zavodu) "
        "VALUES (?, ?, ?, ?, ?)");
    for (std::size_t k = 0; k < definice.kola.size(); ++k) {
        // Numbered from 1 without gaps on each save; doplnenaDefinice restores the order from
        // these numbers.
        const auto cislo = static_cast<std::int64_t>(k + 1);
        kolo.s(id, cislo, definice.kola[k].nazev).proved();
        for (std::size_t z = 0; z < definice.kola[k].zavody.size(); ++z) {
            const KlicZavodu& klic = definice.kola[k].zavody[z];
            zavod.s(id, cislo, static_cast<std::int64_t>(z + 1), klic.zaznam, klic.cislo).proved();
        }
    }
    Prikaz trida =
        databaze_.prikaz("INSERT INTO tridy_serialu (serial, zavodnik, trida) VALUES (?, ?, ?)");
    for (const auto& [jezdec, nazev] : definice.tridy) {
        trida.s(id, jezdec, nazev).proved();
    }
    transakce.potvrd();
    return id;
}

// Each table by itself: a connection without foreign keys switched on (any SQLite tool)
// cascades nothing.
void SerialyKlubu::smazCasti(std::int64_t id) {
    // Races go before their rounds, so no race row is left naming a round already deleted. There
    // is no transaction here: both callers hold one.
    for (const char* tabulka : {"zavody_serialu", "kola_serialu", "tridy_serialu"}) {
        Prikaz smazani =
            databaze_.prikaz(std::string("DELETE FROM ") + tabulka + " WHERE serial = ?");
        smazani.s(id).proved();
    }
}

void SerialyKlubu::smaz(std::int64_t id) {
    Transakce transakce(databaze_);
    smazCasti(id);
    Prikaz smazani = databaze_.prikaz("DELETE FROM serialy WHERE id = ?");
    smazani.s(id).proved();
    transakce.potvrd();
}

// A race without a log has NULL there and gets an empty zaznam in its key; zavod turns that back
// into NULL.
std::optional<KlicZavodu> SerialyKlubu::klic(std::int64_t zavod) {
    Prikaz dotaz =
        databaze_.prikaz("SELECT coalesce(zaznam, ''), cislo_zavodu FROM zavody WHERE id = ?");
    dotaz.s(zavod);
    if (!dotaz.radek()) {
        return std::nullopt;
    }
    return KlicZavodu{dotaz.text(0), static_cast<int>(dotaz.cislo(1))};
}

std::vector<std::pair<std::int64_t, KlicZavodu>> SerialyKlubu::klice(
    const std::vector<std::int64_t>& zavody) {
    Prikaz dotaz =
        databaze_.prikaz("SELECT coalesce(zaznam, ''), cislo_zavodu FROM zavody WHERE id = ?");
    std::vector<std::pair<std::int64_t, KlicZavodu>> klice;
    // Ids without a race are skipped, so the result may be shorter than the input; each key
    // therefore carries its id.
    for (const std::int64_t id : zavody) {
        dotaz.s(id);
        if (dotaz.radek()) {
            klice.emplace_back(id, KlicZavodu{dotaz.text(0), static_cast<int>(dotaz.cislo(1))});
        }
    }
    return klice;
}

// Meant for comparing two moments: replacing a race by one with a higher id keeps the count but
// moves the maximum. A change inside a row does not show.
std::pair<std::int64_t, std::int64_t> SerialyKlubu::znamkaZavodu() {
    Prikaz dotaz = databaze_.prikaz("SELECT count(*), coalesce(max(id), 0) FROM zavody");
    // An aggregate without GROUP BY gives exactly one row, so the answer needs no check; an empty
    // table gives 0 and 0.
    dotaz.radek();
    return {dotaz.cislo(0), dotaz.cislo(1)};
}

std::optional<std::int64_t> SerialyKlubu::zavod(const KlicZavodu& klic) {
    // IS matches NULL with NULL, where "=" would find no race without a log.
    Prikaz dotaz = databaze_.prikaz(
        "SELECT id FROM zavody WHERE zaznam IS nullif(?, '') AND cislo_zavodu = ?");
    dotaz.s(klic.zaznam, klic.cislo);
    if (!dotaz.radek()) {
        return std::nullopt;
    }
    return dotaz.cislo(0);
}

}  // namespace vorlenta
