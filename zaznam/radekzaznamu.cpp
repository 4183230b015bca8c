/*
 * Turns one log event into a line of JSON and back. Reading goes from the parsed object through
 * the version, the time and the event's name to the fields of that kind. The helpers return no
 * errors: they leave a fault in PoleRadku, which keeps the first one, and ctiObjekt drops the
 * event if it finds any. Several settings are left out of the line when they hold their usual
 * value, so writer and reader must agree on what a missing field means.
 */
#include "radekzaznamu.h"

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "dekoder.h"
#include "nastaveni.h"
#include "penalizace.h"
#include "poleradku.h"
#include "rozjizdkavzaznamu.h"
#include "textjson.h"
#include "typzavodu.h"

namespace vorlenta {
namespace {

using Json = PoleRadku::Json;

// JSON strings hold text, so a raw byte is taken as the character with the same code. Bytes from
// 0x80 up need two in UTF-8: 0xE9 has 3 as its top two bits and 0x29 as its low six, which gives
// 0xC3 0xA9.
std::string latin1NaUtf8(std::string_view bajty) {
    std::string text;
    // The worst case, when every byte is 0x80 or above and doubles.
    text.reserve(bajty.size() * 2);
    for (const char znak : bajty) {
        const auto b = static_cast<unsigned char>(znak);
        if (b < 0x80) {
            text += znak;
        } else {
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

// Back to bytes; none when a character lies above U+00FF. The text is well-formed UTF-8.
std::optional<std::string> utf8NaLatin1(std::string_view text) {
    std::string bajty;
    bajty.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            bajty += text[i];
            continue;
        }
        // Lead bytes 0xC2 and 0xC3 cover exactly U+0080 to U+00FF; 0xC4 would already begin
        // U+0100. The length test comes before the look at the next byte and also keeps the step
        // below inside the text.
        const bool dvoubajtovy = (b == 0xC2 || b == 0xC3) && i + 1 < text.size() &&
                                 (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        if (!dvoubajtovy) {
            return std::nullopt;
        }
        // The reverse of the split above: 0xC3 0xA9 gives 0xC0 | 0x29 = 0xE9. The increment
        // consumes the second byte, so the loop does not meet it again.
        bajty += static_cast<char>(((b & 0x1F) << 6) | (text[++i] & 0x3F));
    }
    return bajty;
}

constexpr std::int64_t kNejmensi = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kNejvetsi = std::numeric_limits<std::int64_t>::max();

// Serves both an answer on its own line and one inside an older reading. With any other word the
// event's answer stays as it was and the fault stops the line.
void ctiOdpoved(PoleRadku& pole, Udalost& udalost) {
    const auto odpoved = pole.text("odpoved");
    if (odpoved && *odpoved != "ano" && *odpoved != "ne") {
        pole.selhani("pole \"odpoved\" musí být \"ano\" nebo \"ne\".");
    } else if (odpoved) {
        udalost.odpoved = *odpoved == "ano";
    }
}

void ctiCteni(PoleRadku& pole, Udalost& udalost, int verze) {
    const auto data = pole.text("data");
    if (!data) {
        return;
    }
    // Decoded before the length is checked, because the limit counts bytes of the reading: 636
    // bytes of 0x80 or above take 1272 bytes in the text.
    auto bajty = utf8NaLatin1(*data);
    if (!bajty) {
        pole.selhani("pole \"data\" obsahuje znak s kódem nad 255; čtení nese jen bajty.");
        return;
    }
    if (bajty->size() > static_cast<std::size_t>(DELKA_CTENI)) {
        pole.selhani("pole \"data\" má " + std::to_string(bajty->size()) +
                     " bajtů, jedno čtení jich má nejvýše 636.");
        return;
    }
    udalost.data = std::move(*bajty);
    if (udalost.data.size() == static_cast<std::size_t>(DELKA_CTENI)) {
        return;  // a full block asks nothing
    }
    // Since version 2 the answer comes on a line of its own, once it was given.
    if (verze < 2 || pole.ma("odpoved")) {
        ctiOdpoved(pole, udalost);
    }
}

// Fast reading is written only where it is on; older logs never have it.
void ctiRychleCteni(const Json& objekt, PoleRadku& pole, Udalost& udalost) {
    const auto rychle = objekt.find("rychle_cteni");
    if (rychle == objekt.end()) {
        return;
    }
    if (!rychle->is_boolean()) {
        pole.selhani("pole \"rychle_cteni\" musí být true nebo false.");
        return;
    }
    udalost.rychleCteni = rychle->get<bool>();
}

void ctiTyp(PoleRadku& pole, NastaveniZavodu& zavod) {
    const auto kod = pole.text("typ");
    const auto typ = kod ? typZKodu(*kod) : std::nullopt;
    if (!typ) {
        // If the field was not a readable text, that fault is already recorded and this message is
        // ignored.
        pole.selhani(
            "pole \"typ\" musí být \"na_kola\", \"na_cas\", \"kvalifikace\" nebo \"trenink\".");
        return;
    }
    zavod.typ = *typ;
}

// What the start does with a jump start; without the fields, as before version 6, it asks.
void ctiUlityStart(PoleRadku& pole, NastaveniZavodu& zavod) {
    if (pole.ma("ulity_start")) {
        const auto kod = pole.text("ulity_start");
        const auto reakce = kod ? reakceZKodu(*kod) : std::nullopt;
        if (!reakce) {
            pole.selhani(
                "pole \"ulity_start\" musí být \"otazka\", \"penalizace\" nebo \"bez_reakce\".");
            return;
        }
        zavod.ulityStart = *reakce;
    }
    if (pole.ma("ulity_start_s")) {
        // The fallback keeps the current seconds only to have a value to store; a number out of
        // range has still recorded a fault, and the event will be dropped.
        zavod.penalizaceUlitehoStartuS = static_cast<std::int32_t>(
            pole.cislo("ulity_start_s", 1, NEJVIC_SEKUND).value_or(zavod.penalizaceUlitehoStartuS));
    }
}

// The race's own settings: each field may be left out, and then holds as in a lap race with
// every crossing counted.
void ctiNastaveniZavodu(PoleRadku& pole, NastaveniZavodu& zavod) {
    // The upper bound makes the narrowing to 32 bits below lossless.
    constexpr std::int64_t kNejdelsi = std::numeric_limits<std::int32_t>::max();
    ctiUlityStart(pole, zavod);
    if (pole.ma("typ")) {
        ctiTyp(pole, zavod);
    }
    if (pole.ma("delka")) {
        zavod.delkaMs = pole.cislo("delka", 0, kNejdelsi).value_or(0);
    }
    if (pole.ma("nejkratsi_kolo")) {
        zavod.nejkratsiKoloMs =
            static_cast<std::int32_t>(pole.cislo("nejkratsi_kolo", 0, kNejdelsi).value_or(0));
    }
}

// Who drives a channel as the club's roster knows them, one object per channel that has an
// identity: {"kanal":3,"klic":"...","vyslovnost":"...","rod":"zena",...}. Every field but
// "kanal" may be left out; logs before the roster have no "zavodnici" at all.
constexpr std::array<std::pair<RodZavodnika, const char*>, 2> KODY_RODU{{
    {RodZavodnika::muzsky, "muz"},
    {RodZavodnika::zensky, "zena"},
}};

// Looks the code up in KODY_RODU, the same table the writer uses, so a code added there is read
// and written alike. The message below spells the codes out and has to follow the table.
void ctiRod(PoleRadku& pole, IdentitaZavodnika& identita) {
    const auto kod = pole.text("rod");
    if (!kod) {
        return;
    }
    for (const auto& [rod, nazev] : KODY_RODU) {
        if (*kod == nazev) {
            identita.rod = rod;
            return;
        }
    }
    pole.selhani("pole \"rod\" musí být \"muz\" nebo \"zena\".");
}

void ctiIdentitu(PoleRadku& pole, IdentitaZavodnika& identita) {
    // Pairs each field's name with the member it fills, so one loop reads them all. zapisZavodniky
    // lists the same five names; a new text field belongs in both places.
    const std::array<std::pair<const char*, std::string*>, 5> texty{{
        {"klic", &identita.klic},
        {"zkratka", &identita.zkratka},
        {"vyslovnost", &identita.vyslovnost},
        {"barva", &identita.barva},
        {"fotka", &identita.fotka},
    }};
    for (const auto& [nazev, hodnota] : texty) {
        if (!pole.ma(nazev)) {
            continue;
        }
        // A field that is not a text leaves its fault in this racer's PoleRadku and the loop goes
        // on; ctiZavodniky looks at it afterwards.
        if (auto text = pole.text(nazev)) {
            *hodnota = std::move(*text);
        }
    }
    if (pole.ma("rod")) {
        ctiRod(pole, identita);
    }
}

void ctiZavodniky(const Json& objekt, PoleRadku& pole, NastaveniZavodu& zavod) {
    const auto zavodnici = objekt.find("zavodnici");
    if (zavodnici == objekt.end()) {
        return;
    }
    if (!zavodnici->is_array()) {
        pole.selhani("pole \"zavodnici\" musí být pole objektů.");
        return;
    }
    for (const Json& prvek : *zavodnici) {
        if (!prvek.is_object()) {
            pole.selhani("pole \"zavodnici\" musí být pole objektů.");
            return;
        }
        // Each element has a PoleRadku of its own, since that class reads one object. Its fault is
        // unknown to the outer one until it is copied there below.
        PoleRadku poleZavodnika(prvek);
        const auto kanal = poleZavodnika.cislo("kanal", 1, POCET_ZAVODNIKU);
        if (kanal) {
            // Channels count from 1 and the array from 0, so channel 3 fills index 2. If a channel
            // comes twice, the later object overwrites only the fields it names and the others
            // stay from the earlier one.
            ctiIdentitu(poleZavodnika, zavod.zavodnici[static_cast<std::size_t>(*kanal - 1)]);
        }
        if (!poleZavodnika.chyba().empty()) {
            pole.selhani("v poli \"zavodnici\": " + poleZavodnika.chyba());
            return;
        }
    }
}

void zapisZavodniky(const NastaveniZavodu& zavod, Json& objekt) {
    Json zavodnici = Json::array();
    for (std::size_t r = 0; r < zavod.zavodnici.size(); ++r) {
        const IdentitaZavodnika& identita = zavod.zavodnici[r];
        // A channel without an identity gets no object, which is why each object has to carry its
        // channel number.
        if (identita.prazdna()) {
            continue;
        }
        Json prvek = {{"kanal", r + 1}};
        for (const auto& [nazev, hodnota] :
             {std::pair("klic", &identita.klic), std::pair("zkratka", &identita.zkratka),
              std::pair("vyslovnost", &identita.vyslovnost), std::pair("barva", &identita.barva),
              std::pair("fotka", &identita.fotka)}) {
            if (!hodnota->empty()) {
                prvek[nazev] = *hodnota;
            }
        }
        // A value of rod that the table does not list matches nothing, and the field is then left
        // out.
        for (const auto& [rod, nazev] : KODY_RODU) {
            if (identita.rod == rod) {
                prvek["rod"] = nazev;
            }
        }
        zavodnici.push_back(std::move(prvek));
    }
    // With no identities the key is missing altogether, just as in logs from before the roster.
    if (!zavodnici.empty()) {
        objekt["zavodnici"] = std::move(zavodnici);
    }
}

// The race's number is written only on the settings that begin a race; older logs never have
// it.
void ctiCisloZavodu(PoleRadku& pole, Udalost& udalost) {
    if (pole.ma("cislo_zavodu")) {
        // The event's number stays unset when the field is missing; a number outside the range
        // stops the whole line.
        const auto cislo = pole.cislo("cislo_zavodu", 1, std::numeric_limits<std::int32_t>::max());
        if (cislo) {
            udalost.cisloZavodu = static_cast<std::int32_t>(*cislo);
        }
    }
}

void ctiNastaveni(const Json& objekt, PoleRadku& pole, Udalost& udalost, int verze) {
    // Before version 4 a car that had crossed during the countdown counted laps before the start;
    // before version 5 the race clock ran on after a late start crossing, a finishing lap left
    // the racers it passed in their places and a correction left the gaps unknown.
    udalost.zavod.podleVerze(verze);
    ctiRychleCteni(objekt, pole, udalost);
    ctiCisloZavodu(pole, udalost);
    auto ini = pole.text("ini");
    if (!ini) {
        return;
    }
    // A trial object: the text is loaded here only to learn whether a key is missing, and the
    // result is thrown away. The event keeps the text itself, and the replay loads it again,
    // relying on this check.
    Nastaveni zkusebni;
    if (const auto chybi = zkusebni.NactiTextNastaveni(*ini)) {
        pole.selhani("v nastavení (pole \"ini\") chybí klíč \"" + *chybi + "\".");
        return;
    }
    udalost.ini = std::move(*ini);
    ctiNastaveniZavodu(pole, udalost.zavod);
    ctiZavodniky(objekt, pole, udalost.zavod);
    ctiRozjizdku(objekt, pole, udalost.zavod);
}

// Writes the race's settings beside the ini text, leaving out those that equal a lap race with no
// shortest lap. The values skipped here must match what ctiNastaveniZavodu leaves in place when a
// field is missing.
void zapisNastaveniZavodu(const NastaveniZavodu& zavod, Json& objekt) {
    if (zavod.typ != TypZavodu::naKola) {
        objekt["typ"] = std::string(kodTypu(zavod.typ));
    }
    if (zavod.delkaMs != 0) {
        objekt["delka"] = zavod.delkaMs;
    }
    if (zavod.nejkratsiKoloMs != 0) {
        objekt["nejkratsi_kolo"] = zavod.nejkratsiKoloMs;
    }
    zapisZavodniky(zavod, objekt);
    zapisRozjizdku(zavod, objekt);
    // Comparing with a default-made object keeps the default reaction defined in one place, in
    // NastaveniZavodu.
    const NastaveniZavodu vychozi;
    if (zavod.ulityStart != vychozi.ulityStart) {
        objekt["ulity_start"] = std::string(kodReakce(zavod.ulityStart));
    }
    // The seconds go with the penalty reaction even when they equal the default. With another
    // reaction they are not written, so a replay does not get them back.
    if (zavod.ulityStart == ReakceNaUlityStart::penalizace) {
        objekt["ulity_start_s"] = zavod.penalizaceUlitehoStartuS;
    }
}

// A penalty as it was asked for, within the fields' types: the engine refuses what makes no
// sense, in the program as in a replay. The amount is left out for a warning, the reason for a
// jump start (the engine gives its own).
void ctiPenalizaci(PoleRadku& pole, Udalost& udalost) {
    constexpr std::int64_t kOd = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kDo = std::numeric_limits<std::int32_t>::max();
    Penalizace& p = udalost.penalizace;
    const auto kanal = pole.cislo("kanal", kOd, kDo);
    const auto kod = pole.text("druh");
    const auto druh = kod ? penalizaceZKodu(*kod) : std::nullopt;
    // Only an unknown code is reported here; when the field itself could not be read, the fault
    // recorded by text() stands.
    if (kod && !druh) {
        pole.selhani(
            "pole \"druh\" musí být \"cas\", \"kola\", \"varovani\" nebo \"ulity_start\".");
    }
    if (!kanal || !druh) {
        return;
    }
    p.kanal = static_cast<std::int32_t>(*kanal);
    p.druh = *druh;
    // For a warning the amount is optional, but one that is present is still checked and kept. For
    // the other kinds a missing amount is a fault. The reason below works the same way for a jump
    // start.
    if (p.druh != DruhPenalizace::varovani || pole.ma("pocet")) {
        p.pocet = static_cast<std::int32_t>(pole.cislo("pocet", kOd, kDo).value_or(0));
    }
    if (p.druh != DruhPenalizace::ulityStart || pole.ma("duvod")) {
        p.duvod = pole.text("duvod").value_or("");
    }
}

// Leaves out the same fields that ctiPenalizaci treats as optional. An amount set on a warning, or
// a reason set on a jump start, is therefore lost in the log.
void zapisPenalizaci(const Penalizace& p, Json& objekt) {
    objekt["kanal"] = p.kanal;
    objekt["druh"] = std::string(kodPenalizace(p.druh));
    if (p.druh != DruhPenalizace::varovani) {
        objekt["pocet"] = p.pocet;
    }
    if (p.druh != DruhPenalizace::ulityStart) {
        objekt["duvod"] = p.duvod;
    }
}

void ctiOpravu(PoleRadku& pole, Udalost& udalost) {
    const auto kanal = pole.cislo("kanal", 1, POCET_ZAVODNIKU);
    const auto pocet = pole.cislo("pocet", -1, 1);
    // The range -1 to 1 lets zero through, and a correction by no laps makes no sense, so it is
    // refused separately.
    if (pocet && *pocet == 0) {
        pole.selhani("pole \"pocet\" musí být 1 nebo -1.");
    }
    if (kanal && pocet) {
        udalost.kanal = static_cast<std::int32_t>(*kanal);
        udalost.pocet = static_cast<std::int32_t>(*pocet);
    }
}

// Reads what belongs to the event's kind. Nothing is returned: where a number is missing or out of
// range, the event's field is simply not set, and the fault left in pole makes ctiObjekt drop the
// event.
void ctiPoleDruhu(const Json& objekt, PoleRadku& pole, Udalost& udalost, int verze) {
    switch (udalost.druh) {
        case DruhUdalosti::nastaveni:
            ctiNastaveni(objekt, pole, udalost, verze);
            break;
        case DruhUdalosti::cteni:
            ctiCteni(pole, udalost, verze);
            break;
        case DruhUdalosti::odpoved:
            ctiOdpoved(pole, udalost);
            break;
        case DruhUdalosti::ulityStart:
            if (const auto kanal = pole.cislo("kanal", 1, POCET_ZAVODNIKU)) {
                udalost.kanal = static_cast<std::int32_t>(*kanal);
            }
            break;
        case DruhUdalosti::akce:
            if (const auto id = pole.cislo("id", PRVNI_AKCE, POSLEDNI_AKCE)) {
                udalost.id = static_cast<std::int32_t>(*id);
            }
            break;
        case DruhUdalosti::opravaKola:
            ctiOpravu(pole, udalost);
            break;
        case DruhUdalosti::penalizace:
            ctiPenalizaci(pole, udalost);
            break;
        case DruhUdalosti::zruseniPenalizace:
            if (const auto cislo = pole.cislo("cislo", std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max())) {
                udalost.cislo = static_cast<std::int32_t>(*cislo);
            }
            break;
        // The remaining kinds, such as start or hodiny, carry nothing beyond the time and the
        // name.
        default:
            break;
    }
}

// "verze" may be left out; a later version may mean fields this program would misread.
bool znamaVerze(const Json& objekt, PoleRadku& pole, std::optional<int>& verzeRadku) {
    const auto verze = objekt.find("verze");
    if (verze == objekt.end()) {
        return true;
    }
    if (!verze->is_number_integer()) {
        pole.selhani("pole \"verze\" musí být celé číslo.");
        return false;
    }
    const std::string znamaVerze = std::to_string(VERZE_ZAZNAMU);
    // Must come before the signed reading below: a number above the signed 64-bit range would wrap
    // there, so 18446744073709551615 would turn into -1 and be reported as too low instead of too
    // new. Zero and negative numbers pass on to the next check.
    if (verze->is_number_unsigned() && verze->get<std::uint64_t>() > VERZE_ZAZNAMU) {
        pole.selhani("záznam má verzi " + verze->dump() + ", tento program čte verze 1 až " +
                     znamaVerze + ".");
        return false;
    }
    if (verze->get<std::int64_t>() < 1) {
        pole.selhani("pole \"verze\" musí ležet mezi 1 a " + znamaVerze + ".");
        return false;
    }
    // The value now lies between 1 and VERZE_ZAZNAMU, so it fits an int. A line without the field
    // leaves verzeRadku empty, which tells it apart from one that names its version.
    verzeRadku = static_cast<int>(verze->get<std::int64_t>());
    return true;
}

// Who gave an input from afar; written only for such inputs, so older programs pass it over
// and a log without it needs no version of its own.
void ctiKdo(PoleRadku& pole, Udalost& udalost) {
    if (pole.ma("kdo")) {
        udalost.kdo = pole.text("kdo").value_or("");
    }
}

std::optional<Udalost> ctiObjekt(const Json& objekt, PoleRadku& pole, int verzeZaznamu,
                                 std::optional<int>& verzeRadku) {
    // The version is checked first, so a line from a newer program is reported as such and not as
    // an unknown event or a bad field.
    if (!znamaVerze(objekt, pole, verzeRadku)) {
        return std::nullopt;
    }
    Udalost udalost;
    const auto t = pole.cislo("t", kNejmensi, kNejvetsi);
    const auto nazev = pole.text("udalost");
    // Both fields are read before this check, and the dereferences below rely on it: PoleRadku has
    // to leave a fault whenever it returns none.
    if (!pole.chyba().empty()) {
        return std::nullopt;
    }
    const auto druh = druhUdalosti(*nazev);
    if (!druh) {
        return pole.selhani("neznámá událost \"" + *nazev + "\".");
    }
    udalost.t = *t;
    udalost.druh = *druh;
    // A version on the line itself beats the one handed in: a line with "verze":1 is read by the
    // rules of version 1 even if the caller passed 2.
    ctiPoleDruhu(objekt, pole, udalost, verzeRadku.value_or(verzeZaznamu));
    ctiKdo(pole, udalost);
    // The one place where faults from the kind's fields take effect; until here the event may be
    // only partly filled.
    if (!pole.chyba().empty()) {
        return std::nullopt;
    }
    return udalost;
}

}  // namespace

// Builds the line that ctiRadekZaznamu reads back, ending with a newline. The JSON type keeps the
// order of insertion, so the version, the time and the event's name stand at the front of every
// line that has them.
std::string radekZaznamu(const Udalost& udalost, bool sVerzi) {
    Json objekt = Json::object();
    if (sVerzi) {
        objekt["verze"] = VERZE_ZAZNAMU;
    }
    objekt["t"] = udalost.t;
    objekt["udalost"] = std::string(nazevUdalosti(udalost.druh));
    switch (udalost.druh) {
        case DruhUdalosti::nastaveni:
            objekt["ini"] = udalost.ini;
            // Written only when true; false is expressed by leaving the field out.
            if (udalost.rychleCteni) {
                objekt["rychle_cteni"] = true;
            }
            if (udalost.cisloZavodu) {
                objekt["cislo_zavodu"] = *udalost.cisloZavodu;
            }
            zapisNastaveniZavodu(udalost.zavod, objekt);
            break;
        case DruhUdalosti::cteni:
            objekt["data"] = latin1NaUtf8(udalost.data);
            // An answer belongs only to a reading shorter than a full block. One set on a full
            // block is not written, and the reader would not look at it either.
            if (udalost.odpoved && udalost.data.size() < static_cast<std::size_t>(DELKA_CTENI)) {
                objekt["odpoved"] = *udalost.odpoved ? "ano" : "ne";
            }
            break;
        case DruhUdalosti::odpoved:
            // A question nobody answered lets the poll go on, as Yes does.
            objekt["odpoved"] = udalost.odpoved.value_or(true) ? "ano" : "ne";
            break;
        case DruhUdalosti::ulityStart:
            objekt["kanal"] = udalost.kanal;
            break;
        case DruhUdalosti::akce:
            objekt["id"] = udalost.id;
            break;
        case DruhUdalosti::opravaKola:
            objekt["kanal"] = udalost.kanal;
            objekt["pocet"] = udalost.pocet;
            break;
        case DruhUdalosti::penalizace:
            zapisPenalizaci(udalost.penalizace, objekt);
            break;
        case DruhUdalosti::zruseniPenalizace:
            objekt["cislo"] = udalost.cislo;
            break;
        default:
            break;
    }
    if (!udalost.kdo.empty()) {
        objekt["kdo"] = udalost.kdo;
    }
    // Settings text that is not valid UTF-8 gets U+FFFD rather than a lost line.
    return textJson(objekt) + '\n';
}

// Gives the text as it is after a trip through JSON: bytes that are not valid UTF-8 become U+FFFD,
// while valid text comes back unchanged. Useful for comparing a text with what a log returns: a
// lone 0xE9 comes back as the three bytes 0xEF 0xBF 0xBD.
std::string textZaznamu(const std::string& text) {
    const Json json = text;
    return Json::parse(json.dump(-1, ' ', false, Json::error_handler_t::replace))
        .get<std::string>();
}

// Returns either an event or a message in Czech that begins with the line's number, never both.
// The parameter verze applies when the line names no version of its own; the version in the result
// is filled only when it does.
PrectenyRadek ctiRadekZaznamu(std::string_view radek, std::size_t cisloRadku, int verze) {
    const std::string zacatek = "Řádek " + std::to_string(cisloRadku) + " záznamu: ";
    // The parser would reject a blank line too, but this gives it a clearer message. A carriage
    // return counts as blank, so a line holding nothing else is reported as empty.
    if (radek.find_first_not_of(" \t\r") == std::string_view::npos) {
        return {std::nullopt, zacatek + "je prázdný."};
    }
    Json objekt;
    try {
        objekt = Json::parse(radek);
    } catch (const Json::parse_error& chyba) {
        return {std::nullopt,
                zacatek + "není platný JSON (chyba u bajtu " + std::to_string(chyba.byte) + ")."};
    } catch (const std::exception&) {
        return {std::nullopt, zacatek + "nelze přečíst."};
    }
    if (!objekt.is_object()) {
        return {std::nullopt, zacatek + "není objekt JSON."};
    }
    // PoleRadku keeps a reference to objekt, which therefore has to stay alive and in place until
    // the fault has been read.
    PoleRadku pole(objekt);
    std::optional<int> verzeRadku;
    auto udalost = ctiObjekt(objekt, pole, verze, verzeRadku);
    if (!udalost) {
        return {std::nullopt, zacatek + pole.chyba()};
    }
    return {std::move(udalost), {}, verzeRadku};
}

}  // namespace vorlenta
