/*
 * Reads the optional "vecer" object of a settings line into a RozjizdkaVecera and writes it back.
 * Reading runs from ctiRozjizdku through ctiPole into a local value, and the race's settings
 * receive it only if no error was recorded. Each object in a list gets a PoleRadku of its own,
 * whose error travels outwards with the name of the enclosing field put in front. Writing omits
 * the final, the definition and the voided heats where there is nothing to write that the reader
 * would accept.
 */
#include "rozjizdkavzaznamu.h"

#include <limits>

#include "textjson.h"

namespace vorlenta {

namespace {

using Json = PoleRadku::Json;

// The upper bound for numbers kept as int32: a value within it survives the static_cast in ctiPole
// unchanged.
constexpr std::int64_t NEJVIC = std::numeric_limits<std::int32_t>::max();
constexpr int NEJVIC_FINALE = 26;  // A to Z

// Counts from 0: 0 gives "A", 25 gives "Z". The caller checks the range first.
std::string pismenoFinale(std::int32_t finale) {
    return std::string(1, static_cast<char>('A' + finale));
}

// A field of objects: each read by `cti`, which gets the object's own fields.
template <typename Cti>
void ctiObjekty(const Json& objekt, const char* nazev, PoleRadku& pole, Cti cti) {
    // A missing list is no error: `cti` is not called and the target keeps what it had.
    const auto seznam = objekt.find(nazev);
    if (seznam == objekt.end()) {
        return;
    }
    const std::string chyba = std::string("pole \"") + nazev + "\" musí být pole objektů.";
    if (!seznam->is_array()) {
        pole.selhani(chyba);
        return;
    }
    for (const Json& prvek : *seznam) {
        if (!prvek.is_object()) {
            pole.selhani(chyba);
            return;
        }
        PoleRadku polePrvku(prvek);
        cti(polePrvku);
        // The first bad element ends the reading. Those before it have already been applied by
        // `cti`, so the target is half filled and must be dropped by the caller.
        if (!polePrvku.chyba().empty()) {
            pole.selhani(std::string("v poli \"") + nazev + "\": " + polePrvku.chyba());
            return;
        }
    }
}

// Stores the letter as an index from 0: "B" becomes 1. An empty text, a longer one such as "AB"
// and a lower-case letter are refused, and r.finale stays as it was.
void ctiFinale(PoleRadku& pole, RozjizdkaVecera& r) {
    const auto finale = pole.text("finale");
    if (!finale) {
        return;
    }
    if (finale->size() != 1 || (*finale)[0] < 'A' || (*finale)[0] >= 'A' + NEJVIC_FINALE) {
        pole.selhani("pole \"finale\" musí být písmeno A až Z.");
        return;
    }
    r.finale = (*finale)[0] - 'A';
}

// Goes on after most faults, with "" or 0 standing in for a value it did not get, so the caller
// has to look at pole.chyba() before it keeps `r`.
void ctiPole(const Json& vecer, PoleRadku& pole, RozjizdkaVecera& r) {
    r.klic = pole.text("klic").value_or("");
    r.nazev = pole.text("nazev").value_or("");
    r.datum = pole.text("datum").value_or("");
    r.runda = static_cast<std::int32_t>(pole.cislo("runda", 1, NEJVIC).value_or(0));
    r.rozjizdka = static_cast<std::int32_t>(pole.cislo("rozjizdka", 1, NEJVIC).value_or(0));
    if (pole.ma("finale")) {
        ctiFinale(pole, r);
    }
    // Channels count from 1 and the array from 0: {"kanal":3,"id":12} puts 12 into ucastnici[2]. A
    // channel listed twice keeps the later id.
    ctiObjekty(vecer, "ucastnici", pole, [&r](PoleRadku& p) {
        const auto kanal = p.cislo("kanal", 1, POCET_ZAVODNIKU);
        const auto id = p.cislo("id", std::numeric_limits<std::int64_t>::min(),
                                std::numeric_limits<std::int64_t>::max());
        if (kanal && id) {
            r.ucastnici[static_cast<std::size_t>(*kanal - 1)] = *id;
        }
    });
    ctiObjekty(vecer, "zrusene", pole, [&r](PoleRadku& p) {
        ZrusenaRozjizdka z;
        z.zaznam = p.text("zaznam").value_or("");
        z.cisloZavodu = static_cast<std::int32_t>(p.cislo("cislo_zavodu", 1, NEJVIC).value_or(0));
        z.duvod = p.text("duvod").value_or("");
        r.zrusene.push_back(std::move(z));
    });
    const auto definice = vecer.find("definice");
    if (definice != vecer.end()) {
        if (!definice->is_object()) {
            pole.selhani("pole \"definice\" musí být objekt.");
            return;
        }
        // The definition is held as text, not as a JSON tree; zapisRozjizdku parses it again.
        r.definice = textJson(*definice);
    }
}

}  // namespace

void ctiRozjizdku(const Json& objekt, PoleRadku& pole, NastaveniZavodu& zavod) {
    const auto vecer = objekt.find("vecer");
    if (vecer == objekt.end()) {
        return;
    }
    if (!vecer->is_object()) {
        pole.selhani("pole \"vecer\" musí být objekt.");
        return;
    }
    PoleRadku poleVecera(*vecer);
    RozjizdkaVecera rozjizdka;
    ctiPole(*vecer, poleVecera, rozjizdka);
    if (!poleVecera.chyba().empty()) {
        pole.selhani("v poli \"vecer\": " + poleVecera.chyba());
        return;
    }
    // Assigned last, so a refused "vecer" leaves the settings' heat untouched.
    zavod.rozjizdka = SdilenaRozjizdka(std::move(rozjizdka));
}

void zapisRozjizdku(const NastaveniZavodu& zavod, Json& objekt) {
    if (!zavod.rozjizdka) {
        return;
    }
    const RozjizdkaVecera& r = *zavod.rozjizdka;
    Json vecer = {{"klic", r.klic},
                  {"nazev", r.nazev},
                  {"datum", r.datum},
                  {"runda", r.runda},
                  {"rozjizdka", r.rozjizdka}};
    // Outside 0 to 25 there is no letter ctiFinale would take back, so the field is left out.
    if (r.finale >= 0 && r.finale < NEJVIC_FINALE) {
        vecer["finale"] = pismenoFinale(r.finale);
    }
    Json ucastnici = Json::array();
    for (std::size_t k = 0; k < r.ucastnici.size(); ++k) {
        // An id of 0 marks a channel without a participant. The list itself is written even when
        // it stays empty.
        if (r.ucastnici[k] != 0) {
            ucastnici.push_back({{"kanal", k + 1}, {"id", r.ucastnici[k]}});
        }
    }
    vecer["ucastnici"] = std::move(ucastnici);
    // The definition is the program's own JSON; a text that is none is left out rather than
    // costing the line.
    Json definice = Json::parse(r.definice, nullptr, false);
    // With exceptions off, a failed parse yields a discarded value, which is no object. Valid JSON
    // of another kind, such as an array, is dropped here too, since ctiPole would refuse the line
    // for it.
    if (definice.is_object()) {
        vecer["definice"] = std::move(definice);
    }
    if (!r.zrusene.empty()) {
        Json zrusene = Json::array();
        for (const ZrusenaRozjizdka& z : r.zrusene) {
            zrusene.push_back(
                {{"zaznam", z.zaznam}, {"cislo_zavodu", z.cisloZavodu}, {"duvod", z.duvod}});
        }
        vecer["zrusene"] = std::move(zrusene);
    }
    objekt["vecer"] = std::move(vecer);
}

}  // namespace vorlenta
