/*
 * Reads an evening from its JSON text and writes it back, checking each field on the way in.
 * vecerZTextu parses the text and ctiVecer walks it through Objekt, whose methods throw
 * ChybaVecera with the place and the reason; vecerZTextu turns that into the returned text. The
 * writers mirror the readers: what is left out as a default on writing is filled in on reading,
 * and rounds and heats count from 1 in the file but from 0 in memory. A field added to one side
 * therefore needs the other side and the list of allowed names as well.
 */
#include "souborvecera.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "ctenisouboru.h"
#include "rozpis.h"
#include "textjson.h"
#include "zapissouboru.h"

namespace vorlenta {

namespace {

using Json = nlohmann::ordered_json;

// Far beyond any evening: a file of this size is no evening's.
constexpr std::size_t NEJVETSI_SOUBOR = 4 * 1024 * 1024;
// One day, 86 400 000 ms, the upper limit for a round's delka_ms.
constexpr std::int64_t NEJDELSI_DELKA_MS = 24LL * 3600 * 1000;

// A fault of the file; it never leaves this file: vecerZTextu gives it as the reason.
class ChybaVecera : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One object of the file, read field by field; `kde` names it in the reason ("runda 2: ").
class Objekt {
  public:
    // Names outside `pole` are refused, so a misspelt optional field is reported and not silently
    // replaced by its default. A new field has to be added to the caller's set, or files that hold
    // it stop loading.
    Objekt(const Json& json, std::string kde, std::set<std::string> pole)
        : json_(json), kde_(std::move(kde)) {
        if (!json_.is_object()) {
            chyba("musí být objekt");
        }
        for (const auto& [klic, hodnota] : json_.items()) {
            if (!pole.contains(klic)) {
                chyba("neznámé pole \"" + klic + "\"");
            }
        }
    }

    bool ma(const char* pole) const { return json_.contains(pole); }
    // chyba throws, so the lookup below is reached only when the field exists.
    const Json& hodnota(const char* pole) const {
        if (!ma(pole)) {
            chyba(std::string("chybí pole \"") + pole + "\"");
        }
        return json_.at(pole);
    }
    // Gives the whole number within od..po, both ends included. The unsigned test comes before the
    // signed conversions: 9223372036854775808 would otherwise turn negative and could pass where
    // negative numbers are allowed, as for ids. A number such as 3.0 is refused, because the
    // parser keeps it as a float.
    std::int64_t cislo(const char* pole, std::int64_t od, std::int64_t po) const {
        const Json& h = hodnota(pole);
        const bool vRozsahu =
            h.is_number_integer() &&
            !(h.is_number_unsigned() &&
              h.get<std::uint64_t>() >
                  static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) &&
            h.get<std::int64_t>() >= od && h.get<std::int64_t>() <= po;
        if (!vRozsahu) {
            chyba(std::string("pole \"") + pole + "\" musí být celé číslo od " +
                  std::to_string(od) + " do " + std::to_string(po));
        }
        return h.get<std::int64_t>();
    }
    // The narrowing loses nothing, as both bounds are ints and the value lies between them.
    int maleCislo(const char* pole, int od, int po) const {
        return static_cast<int>(cislo(pole, od, po));
    }
    std::string text(const char* pole) const {
        const Json& h = hodnota(pole);
        if (!h.is_string()) {
            chyba(std::string("pole \"") + pole + "\" musí být text");
        }
        return h.get<std::string>();
    }
    bool ano(const char* pole) const {
        const Json& h = hodnota(pole);
        if (!h.is_boolean()) {
            chyba(std::string("pole \"") + pole + "\" musí být true nebo false");
        }
        return h.get<bool>();
    }
    [[noreturn]] void chyba(const std::string& duvod) const { throw ChybaVecera(kde_ + duvod); }

  private:
    // Only a reference: the parsed document must outlive the Objekt, which holds here because
    // vecerZTextu keeps it until ctiVecer returns.
    const Json& json_;
    std::string kde_;
};

// Checks the shape first, then the calendar. The length test makes the fixed positions valid to
// read, and the digit test keeps std::stoi from throwing.
bool platneDatum(const std::string& datum) {
    if (datum.size() != 10 || datum[4] != '-' || datum[7] != '-') {
        return false;
    }
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (datum[i] < '0' || datum[i] > '9') {
            return false;
        }
    }
    const int rok = std::stoi(datum.substr(0, 4));
    const int mesic = std::stoi(datum.substr(5, 2));
    const int den = std::stoi(datum.substr(8, 2));
    // 2024 and 2000 are leap years, 1900 is not, so 1900-02-29 is refused.
    const bool prestupny = (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
    const int dnu[] = {31, prestupny ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes dnu; month 0 or 13 would read outside the array.
    return mesic >= 1 && mesic <= 12 && den >= 1 && den <= dnu[mesic - 1];
}

// Turns a code word into its enum value with the given converter; an empty result means an unknown
// word, and the reason then lists the choices in `moznosti`.
template <typename T, typename Kod>
T zKodu(const Objekt& o, const char* pole, Kod zKodu, const std::string& moznosti) {
    const auto hodnota = zKodu(o.text(pole));
    if (!hodnota) {
        o.chyba(std::string("pole \"") + pole + "\" musí být " + moznosti);
    }
    return *hodnota;
}

// Only the id is required. The other defaults, an empty name, round 1 and not withdrawn, are the
// values jsonUcastnika leaves out, so the two must change together.
Ucastnik ctiUcastnika(const Json& json, std::size_t i) {
    const Objekt o(json, "účastník " + std::to_string(i + 1) + ": ",
                   {"id", "jmeno", "od_rundy", "odstoupil"});
    Ucastnik u;
    u.id = o.cislo("id", std::numeric_limits<std::int64_t>::min(),
                   std::numeric_limits<std::int64_t>::max());
    u.jmeno = o.ma("jmeno") ? o.text("jmeno") : "";
    u.odRundy = o.ma("od_rundy") ? o.maleCislo("od_rundy", 1, 1000) : 1;
    u.odstoupil = o.ma("odstoupil") && o.ano("odstoupil");
    return u;
}

std::vector<int> ctiBody(const Objekt& o) {
    const Json& body = o.hodnota("body");
    if (!body.is_array() || body.empty() || body.size() > 100) {
        o.chyba("pole \"body\" musí být seznam 1 až 100 celých čísel");
    }
    std::vector<int> tabulka;
    for (const Json& b : body) {
        // A number beyond the signed 64-bit range becomes negative in this conversion and is
        // refused by the test against 0. The limit of 1000 also makes the later conversion to int
        // exact.
        if (!b.is_number_integer() || b.get<std::int64_t>() < 0 || b.get<std::int64_t>() > 1000) {
            o.chyba("pole \"body\" smí mít jen celá čísla od 0 do 1000");
        }
        tabulka.push_back(b.get<int>());
    }
    return tabulka;
}

// Reads the one measure that fits the race type, so r.typ must be set before the call. A lap race
// needs kol and may not have delka_ms; the other types may not have kol and need delka_ms, except
// training, where a missing length leaves the value Runda starts with.
void ctiDelku(const Objekt& o, Runda& r) {
    if (r.typ == TypZavodu::naKola) {
        r.kol = o.maleCislo("kol", 1, 100000);
        if (o.ma("delka_ms")) {
            o.chyba("závod na kola nemá pole \"delka_ms\"");
        }
        return;
    }
    if (o.ma("kol")) {
        o.chyba("jen závod na kola má pole \"kol\"");
    }
    if (r.typ != TypZavodu::trenink || o.ma("delka_ms")) {
        r.delkaMs = o.cislo("delka_ms", 1, NEJDELSI_DELKA_MS);
    }
}

Runda ctiRundu(const Json& json, std::size_t i) {
    const Objekt o(json, "runda " + std::to_string(i + 1) + ": ",
                   {"typ", "kol", "delka_ms", "format", "postup", "nejvyse_finale", "poradi",
                    "body", "nasazeni"});
    Runda r;
    r.typ = zKodu<TypZavodu>(o, "typ", typZKodu,
                             "\"na_kola\", \"na_cas\", \"kvalifikace\" nebo \"trenink\"");
    ctiDelku(o, r);
    r.format = zKodu<FormatRozjizdek>(o, "format", formatZKodu,
                                      "\"najednou\", \"rotace\", \"podle-poradi\" nebo \"finale\"");
    // The mere presence of these fields counts: "postup": 0 is refused too outside the finals
    // format. jsonRundy writes them only for that format.
    if ((o.ma("postup") || o.ma("nejvyse_finale")) && r.format != FormatRozjizdek::finale) {
        o.chyba("pole \"postup\" a \"nejvyse_finale\" platí jen pro formát \"finale\"");
    }
    r.postup = o.ma("postup") ? o.maleCislo("postup", 0, NEJVIC_KANALU - 1) : 0;
    r.nejvyseFinale = o.ma("nejvyse_finale") ? o.maleCislo("nejvyse_finale", 0, NEJVIC_FINALE) : 0;
    r.poradi = zKodu<PravidloPoradi>(o, "poradi", pravidloZKodu,
                                     "\"body\", \"kola\", \"nejlepsi_kolo\" nebo \"finale\"");
    if (o.ma("body")) {
        r.body = ctiBody(o);
    }
    if (o.ma("nasazeni")) {
        // The upper bound is the number of rounds before this one: the third round (i = 2) accepts
        // 0, 1 or 2.
        r.nasazeni = o.maleCislo("nasazeni", 0, static_cast<int>(i));
    }
    return r;
}

// Reads a list in file order, passing each element with its index from 0, which the element
// readers use to name it in a reason. The first bad element ends the whole reading by its
// exception.
template <typename Prvek, typename Cti>
std::vector<Prvek> ctiSeznam(const Objekt& o, const char* pole, Cti cti) {
    const Json& seznam = o.hodnota(pole);
    if (!seznam.is_array()) {
        o.chyba(std::string("pole \"") + pole + "\" musí být seznam");
    }
    std::vector<Prvek> prvky;
    for (std::size_t i = 0; i < seznam.size(); ++i) {
        prvky.push_back(cti(seznam[i], i));
    }
    return prvky;
}

void overUcastniky(const Vecer& vecer) {
    std::set<std::int64_t> ids;
    for (std::size_t i = 0; i < vecer.ucastnici.size(); ++i) {
        // insert reports false for an id already in the set, so the reason names the later of the
        // two entrants.
        if (!ids.insert(vecer.ucastnici[i].id).second) {
            throw ChybaVecera("účastník " + std::to_string(i + 1) + ": id " +
                              std::to_string(vecer.ucastnici[i].id) + " už má jiný účastník");
        }
    }
}

void overVerzi(const Objekt& o) {
    const Json& verze = o.hodnota("verze");
    // A newer file gets its own reason before the range check below, which would only say that the
    // number is out of range. An unsigned number too large for the conversion turns negative,
    // skips this branch and is refused by that range check.
    if (verze.is_number_integer() && verze.get<std::int64_t>() > VERZE_SOUBORU_VECERA) {
        o.chyba("je z novější verze programu (verze " + std::to_string(verze.get<std::int64_t>()) +
                ", tento program zná verzi " + std::to_string(VERZE_SOUBORU_VECERA) + ")");
    }
    o.cislo("verze", 1, VERZE_SOUBORU_VECERA);
}

// A missing field gives an empty value, which differs from 0: a lap time of 0 in the file is
// refused.
std::optional<std::int32_t> volitelneCislo(const Objekt& o, const char* pole) {
    if (!o.ma(pole)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(o.cislo(pole, 1, std::numeric_limits<std::int32_t>::max()));
}

// `kde` is the heat's own prefix, so a reason reads "odjetá rozjížďka 2: jezdec 1: ..." and leads
// to the exact object.
VysledekJezdce ctiJezdce(const Json& json, std::size_t i, const std::string& kde) {
    const Objekt o(json, kde + "jezdec " + std::to_string(i + 1) + ": ",
                   {"id", "kanal", "poradi", "diskvalifikovan", "kola", "soucet_casu_ms",
                    "nejlepsi_kolo_ms", "druhe_kolo_ms"});
    VysledekJezdce j;
    j.ucastnik = o.cislo("id", std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max());
    j.kanal = o.maleCislo("kanal", 1, NEJVIC_KANALU);
    if (o.ma("poradi")) {
        j.poradi = o.maleCislo("poradi", 1, NEJVIC_KANALU);
    }
    j.diskvalifikovan = o.ma("diskvalifikovan") && o.ano("diskvalifikovan");
    j.kola = o.maleCislo("kola", 0, std::numeric_limits<std::int32_t>::max());
    if (o.ma("soucet_casu_ms")) {
        j.soucetCasu = o.cislo("soucet_casu_ms", 0, std::numeric_limits<std::int64_t>::max());
    }
    j.nejlepsiKolo = volitelneCislo(o, "nejlepsi_kolo_ms");
    j.druheKolo = volitelneCislo(o, "druhe_kolo_ms");
    return j;
}

// The round a heat belongs to, from 1 in the file.
std::size_t ctiRunduRozjizdky(const Objekt& o, const Vecer& v) {
    // The file's round 1 becomes index 0; zapisZavod adds the 1 back.
    return static_cast<std::size_t>(
               o.maleCislo("runda", 1, std::max(1, static_cast<int>(v.rundy.size())))) -
           1;
}

OdjetaRozjizdka ctiOdjetou(const Json& json, std::size_t i, const Vecer& v) {
    const std::string kde = "odjetá rozjížďka " + std::to_string(i + 1) + ": ";
    const Objekt o(json, kde, {"runda", "finale", "zaznam", "cislo_zavodu", "jezdci"});
    OdjetaRozjizdka r;
    r.runda = ctiRunduRozjizdky(o, v);
    if (o.ma("finale")) {
        const std::string pismeno = o.text("finale");
        // The size test comes first, as an empty text has no character to look at. "C" becomes 2;
        // without the field the result keeps its initial finale.
        if (pismeno.size() != 1 || pismeno[0] < 'A' || pismeno[0] >= 'A' + NEJVIC_FINALE) {
            o.chyba("pole \"finale\" musí být písmeno A až Z");
        }
        r.vysledek.finale = pismeno[0] - 'A';
    }
    r.zaznam = o.ma("zaznam") ? o.text("zaznam") : "";
    r.cisloZavodu = o.ma("cislo_zavodu") ? o.maleCislo("cislo_zavodu", 1, 1 << 30) : 0;
    r.vysledek.jezdci = ctiSeznam<VysledekJezdce>(
        o, "jezdci", [&kde](const Json& j, std::size_t n) { return ctiJezdce(j, n, kde); });
    return r;
}

ZrusenaVeVeceru ctiZrusenou(const Json& json, std::size_t i, const Vecer& v) {
    const Objekt o(json, "zrušená rozjížďka " + std::to_string(i + 1) + ": ",
                   {"runda", "zaznam", "cislo_zavodu", "duvod"});
    ZrusenaVeVeceru z;
    z.runda = ctiRunduRozjizdky(o, v);
    z.zaznam = o.ma("zaznam") ? o.text("zaznam") : "";
    z.cisloZavodu = o.ma("cislo_zavodu") ? o.maleCislo("cislo_zavodu", 1, 1 << 30) : 0;
    z.duvod = o.ma("duvod") ? o.text("duvod") : "";
    return z;
}

VymenaKanalu ctiVymenu(const Json& json, std::size_t i, const Vecer& v) {
    const Objekt o(json, "výměna kanálů " + std::to_string(i + 1) + ": ",
                   {"runda", "rozjizdka", "id"});
    VymenaKanalu vymena;
    vymena.runda = ctiRunduRozjizdky(o, v);
    vymena.rozjizdka = static_cast<std::size_t>(o.maleCislo("rozjizdka", 1, 1 << 20) - 1);
    const Json& ids = o.hodnota("id");
    // The tests rely on this order: the two elements are read only once the value is known to be a
    // list of exactly two.
    if (!ids.is_array() || ids.size() != 2 || !ids[0].is_number_integer() ||
        !ids[1].is_number_integer() || ids[0] == ids[1]) {
        o.chyba("pole \"id\" musí být dvě různá celá čísla");
    }
    vymena.a = ids[0].get<std::int64_t>();
    vymena.b = ids[1].get<std::int64_t>();
    return vymena;
}

// Reads what has happened in the evening so far. Each of these fields may be missing, as in a
// programme that has not started, and the matching list then stays as it was.
void ctiPrubeh(const Objekt& o, Vecer& v) {
    v.klic = o.ma("klic") ? o.text("klic") : "";
    if (o.ma("odjete")) {
        v.odjete = ctiSeznam<OdjetaRozjizdka>(
            o, "odjete", [&v](const Json& j, std::size_t i) { return ctiOdjetou(j, i, v); });
    }
    if (o.ma("zrusene")) {
        v.zrusene = ctiSeznam<ZrusenaVeVeceru>(
            o, "zrusene", [&v](const Json& j, std::size_t i) { return ctiZrusenou(j, i, v); });
    }
    if (o.ma("vymeny")) {
        v.vymeny = ctiSeznam<VymenaKanalu>(
            o, "vymeny", [&v](const Json& j, std::size_t i) { return ctiVymenu(j, i, v); });
    }
}

Vecer ctiVecer(const Json& json) {
    // The empty prefix makes reasons about the top level start with the fault itself.
    const Objekt o(json, "",
                   {"verze", "klic", "nazev", "datum", "kanalu", "odpocet_s", "vysledek",
                    "ucastnici", "rundy", "odjete", "zrusene", "vymeny"});
    overVerzi(o);
    Vecer v;
    v.nazev = o.text("nazev");
    if (v.nazev.empty()) {
        o.chyba("pole \"nazev\" nesmí být prázdné");
    }
    v.datum = o.text("datum");
    if (!platneDatum(v.datum)) {
        o.chyba("pole \"datum\" musí být datum RRRR-MM-DD");
    }
    v.kanalu = o.maleCislo("kanalu", 1, NEJVIC_KANALU);
    v.odpocetS = o.ma("odpocet_s") ? o.maleCislo("odpocet_s", 0, 3600) : 0;
    if (o.ma("vysledek")) {
        const std::string kod = o.text("vysledek");
        // Compared with the codes that jsonVecera writes, so reader and writer share one source
        // for them. Without the field, Vecer's initial choice stays.
        if (kod != kodVysledku(VysledekVecera::posledniRunda) &&
            kod != kodVysledku(VysledekVecera::soucetBodu)) {
            o.chyba("pole \"vysledek\" musí být \"posledni_runda\" nebo \"soucet_bodu\"");
        }
        v.vysledek = kod == kodVysledku(VysledekVecera::soucetBodu) ? VysledekVecera::soucetBodu
                                                                    : VysledekVecera::posledniRunda;
    }
    v.ucastnici = ctiSeznam<Ucastnik>(o, "ucastnici", ctiUcastnika);
    overUcastniky(v);
    v.rundy = ctiSeznam<Runda>(o, "rundy", ctiRundu);
    // Must follow the reading of the rounds: heats and channel swaps check their round number
    // against v.rundy.
    ctiPrubeh(o, v);
    return v;
}

// Writes only the fields that ctiRundu accepts for this type and format; a kol on a timed race,
// for example, would make the saved file unreadable.
Json jsonRundy(const Runda& r) {
    Json j;
    j["typ"] = kodTypu(r.typ);
    if (r.typ == TypZavodu::naKola) {
        j["kol"] = r.kol;
    } else if (r.delkaMs > 0) {
        j["delka_ms"] = r.delkaMs;
    }
    j["format"] = kodFormatu(r.format);
    if (r.format == FormatRozjizdek::finale) {
        j["postup"] = r.postup;
        j["nejvyse_finale"] = r.nejvyseFinale;
    }
    j["poradi"] = kodPravidla(r.poradi);
    j["body"] = r.body;
    // A negative value is left out, because the reader accepts nothing below 0.
    if (r.nasazeni >= 0) {
        j["nasazeni"] = r.nasazeni;
    }
    return j;
}

Json jsonUcastnika(const Ucastnik& u) {
    Json j;
    j["id"] = u.id;
    if (!u.jmeno.empty()) {
        j["jmeno"] = u.jmeno;
    }
    if (u.odRundy != 1) {
        j["od_rundy"] = u.odRundy;
    }
    if (u.odstoupil) {
        j["odstoupil"] = true;
    }
    return j;
}

// An empty value is left out and not written as null, which the reader would refuse as no whole
// number.
Json jsonJezdce(const VysledekJezdce& v) {
    Json j;
    j["id"] = v.ucastnik;
    j["kanal"] = v.kanal;
    if (v.poradi) {
        j["poradi"] = *v.poradi;
    }
    if (v.diskvalifikovan) {
        j["diskvalifikovan"] = true;
    }
    j["kola"] = v.kola;
    if (v.soucetCasu) {
        j["soucet_casu_ms"] = *v.soucetCasu;
    }
    if (v.nejlepsiKolo) {
        j["nejlepsi_kolo_ms"] = *v.nejlepsiKolo;
    }
    if (v.druheKolo) {
        j["druhe_kolo_ms"] = *v.druheKolo;
    }
    return j;
}

// Where a heat's race is, as both lists name it.
void zapisZavod(Json& j, std::size_t runda, const std::string& zaznam, std::int32_t cislo) {
    j["runda"] = runda + 1;
    if (!zaznam.empty()) {
        j["zaznam"] = zaznam;
    }
    // Number 0 means that none is known; the reader accepts numbers from 1 and gives 0 when the
    // field is missing.
    if (cislo > 0) {
        j["cislo_zavodu"] = cislo;
    }
}

// Only an evening that runs has them: a club's program stays as short as it was.
void zapisPrubeh(const Vecer& vecer, Json& j) {
    // The first push_back turns the missing entry into a list, so an evening without swaps gets no
    // "vymeny" at all. In the braces, the pairs that begin with a text become an object, while
    // {v.a, v.b} becomes a list of two numbers.
    for (const VymenaKanalu& v : vecer.vymeny) {
        j["vymeny"].push_back(
            {{"runda", v.runda + 1}, {"rozjizdka", v.rozjizdka + 1}, {"id", {v.a, v.b}}});
    }
    // The swaps are already written by now, so they are kept even before the first heat has been
    // driven.
    if (vecer.odjete.empty() && vecer.zrusene.empty()) {
        return;
    }
    // Set explicitly so that an empty list is saved as [] and not as null, which ctiSeznam would
    // refuse. Once either list has an entry, both are written.
    j["odjete"] = Json::array();
    for (const OdjetaRozjizdka& o : vecer.odjete) {
        Json r;
        zapisZavod(r, o.runda, o.zaznam, o.cisloZavodu);
        if (o.vysledek.finale >= 0) {
            // The reverse of ctiOdjetou: 2 becomes "C". A heat that is no final has a negative
            // number and gets no letter.
            r["finale"] = std::string(1, static_cast<char>('A' + o.vysledek.finale));
        }
        r["jezdci"] = Json::array();
        for (const VysledekJezdce& v : o.vysledek.jezdci) {
            r["jezdci"].push_back(jsonJezdce(v));
        }
        j["odjete"].push_back(std::move(r));
    }
    j["zrusene"] = Json::array();
    for (const ZrusenaVeVeceru& z : vecer.zrusene) {
        Json r;
        zapisZavod(r, z.runda, z.zaznam, z.cisloZavodu);
        r["duvod"] = z.duvod;
        j["zrusene"].push_back(std::move(r));
    }
}

// Holds the evening's definition without its course. ordered_json keeps the order of insertion, so
// the order of these statements is the order of the fields in the text; moving one changes the
// output of both textVecera and definiceVecera.
Json jsonVecera(const Vecer& vecer) {
    Json j;
    j["verze"] = VERZE_SOUBORU_VECERA;
    if (!vecer.klic.empty()) {
        j["klic"] = vecer.klic;
    }
    j["nazev"] = vecer.nazev;
    j["datum"] = vecer.datum;
    j["kanalu"] = vecer.kanalu;
    j["odpocet_s"] = vecer.odpocetS;
    j["vysledek"] = kodVysledku(vecer.vysledek);
    j["ucastnici"] = Json::array();
    for (const Ucastnik& u : vecer.ucastnici) {
        j["ucastnici"].push_back(jsonUcastnika(u));
    }
    j["rundy"] = Json::array();
    for (const Runda& r : vecer.rundy) {
        j["rundy"].push_back(jsonRundy(r));
    }
    return j;
}

}  // namespace

std::string textVecera(const Vecer& vecer) {
    Json j = jsonVecera(vecer);
    zapisPrubeh(vecer, j);
    // Names that are no valid UTF-8 are written with the replacement character, not thrown.
    return textJson(j, 2) + "\n";
}

// Leaves out swaps, driven heats and cancelled ones, so the text stays the same while the evening
// runs and changes only with its definition, which includes the key.
std::string definiceVecera(const Vecer& vecer) {
    return textJson(jsonVecera(vecer));
}

// Gives either the evening or a reason that ends with a full stop. Broken JSON is reported by its
// byte position, a wrong field by its place in the document. Only these two exception types become
// a reason; others pass on to the caller.
NactenyVecer vecerZTextu(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        return {std::nullopt, "není platný JSON (bajt " + std::to_string(e.byte) + ")."};
    }
    try {
        return {ctiVecer(json), {}};
    } catch (const ChybaVecera& e) {
        return {std::nullopt, std::string(e.what()) + "."};
    }
}

// A file that cannot be read and one with bad content both come back as a reason naming the path,
// so the caller has one thing to check: whether `vecer` holds a value.
NactenyVecer nactiVecer(const std::string& cesta) {
    const PrectenySoubor soubor = ctiSoubor(cesta, NEJVETSI_SOUBOR);
    if (!soubor.chyba.empty()) {
        return {std::nullopt, "Soubor večera " + cesta + " " + soubor.chyba + "."};
    }
    NactenyVecer vecer = vecerZTextu(soubor.bajty);
    if (!vecer.vecer) {
        vecer.chyba = "Soubor večera " + cesta + ": " + vecer.chyba;
    }
    return vecer;
}

// The text is complete before zapisSoubor is called, so an exception while building it leaves the
// file untouched. The writer's reason is handed on unchanged.
std::string ulozVecer(const std::string& cesta, const Vecer& vecer) {
    return zapisSoubor(cesta, textVecera(vecer)).chyba;
}

}  // namespace vorlenta
