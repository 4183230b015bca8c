/*
 * Runs a race on whatever the fuzzer's bytes spell out and traps as soon as a rule is broken. The
 * bytes are read once, front to back: the first five pick settings, then each step takes a time
 * advance, an operation and that operation's arguments. Reports are checked as the race hands them
 * to the host, the results table after every step. Both checks end in a trap, which the fuzzer
 * records as a crash together with its input.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "nastaveni.h"
#include "zavod.h"

// Any sequence of polls and operator events, under any settings, must run without a fault and
// never put a negative time into the table.

namespace {

using namespace vorlenta;

class Vstup {
  public:
    Vstup(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool konec() const { return pozice_ >= size_; }
    // Past the end it gives 0 and does not move, so a step begun on the last byte still gets all
    // its arguments.
    std::uint8_t bajt() { return konec() ? 0 : data_[pozice_++]; }
    std::int32_t cislo32() {
        std::uint32_t hodnota = 0;
        for (int i = 0; i < 4; ++i) {
            hodnota = (hodnota << 8) | bajt();
        }
        return static_cast<std::int32_t>(hodnota);
    }
    std::string_view kus(std::size_t delka) {
        // Cut to what is left: asked for 300 bytes with 10 remaining, it gives 10. The view points
        // into the fuzzer's data and owns nothing.
        const std::size_t n = std::min(delka, size_ - std::min(pozice_, size_));
        const std::string_view vysledek(reinterpret_cast<const char*>(data_) + pozice_, n);
        pozice_ += n;
        return vysledek;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pozice_ = 0;
};

class FuzzHost : public HostZavodu {
  public:
    void zprava(const std::string&, const std::string&, Ikona) override {}
    // Answers alternate, beginning with Yes, so one run can go down both branches of a question.
    bool otazka(const std::string&, const std::string&, Ikona) override { return ano_ = !ano_; }
    void zvuk(const std::string&) override {}
    void spustCasovacCteni(std::int32_t) override {}
    void zastavCasovacCteni() override {}
    void nastavTitulek(const std::string&) override {}
    // A report names a racer row or the whole race, and a lap time is never negative.
    void deni(const Deni& d) override {
        if (d.radek < -1 || d.radek >= POCET_ZAVODNIKU || (d.casKola && *d.casKola < 0) ||
            (d.druh == DruhDeni::kolo && (d.radek < 0 || d.kolo <= 0))) {
            __builtin_trap();
        }
    }

  private:
    bool ano_ = false;
};

// Ordinary small numbers, the limits of a signed 32-bit integer, a number beyond them, and text
// that is no number.
const char* const HODNOTY[] = {"0",          "1",           "2", "3", "12",         "-1",
                               "2147483647", "-2147483648", "",  "x", "99999999999"};

std::string hodnota(Vstup& vstup) {
    return HODNOTY[vstup.bajt() % (sizeof HODNOTY / sizeof HODNOTY[0])];
}

// A block of well-formed records (channels 0..33, so some are bad) with any times.
std::string blokZaznamu(Vstup& vstup) {
    std::string blok = "\r\n";
    const int pocet = vstup.bajt() % 34;
    for (int i = 0; i < pocet; ++i) {
        char zaznam[64];
        // Always 17 characters: 2 + 1 + 1 + 3 + 10. Dividing by 4 leaves at most nine digits, so
        // even a minus sign fits into the ten places.
        std::snprintf(zaznam, sizeof zaznam, "%02d%d%d000%010d", vstup.bajt() % 34,
                      vstup.bajt() % 10, vstup.bajt() % 5, vstup.cislo32() / 4);
        blok.append(zaznam, 17).append("\r\n");
    }
    // Seven byte values in eight bring the block to the length DELKA_CTENI with zero bytes; the
    // rest leave it as long as its records made it.
    if (vstup.bajt() % 8 != 0) {
        blok.resize(DELKA_CTENI, '\0');
    }
    return blok;
}

bool zapornyCas(const std::string& bunka) {
    return !bunka.empty() && bunka[0] == '-';
}

void zkontroluj(const StavZavodu& stav) {
    for (const RadekTabulky& radek : stav.TabulkaVysledku) {
        // The gap is text such as " [ 0:00:300 ]", so a minus would stand after the bracket or a
        // colon, not at the front.
        const std::string& ztrata = radek[SLOUPEC_ZTRATA];
        if (zapornyCas(radek[SLOUPEC_POSLEDNI_KOLO]) || zapornyCas(radek[SLOUPEC_NEJLEPSI_KOLO]) ||
            ztrata.find("[ -") != std::string::npos || ztrata.find(":-") != std::string::npos) {
            __builtin_trap();
        }
    }
}

// The race director's inputs and the race's own settings.
void jinyVstup(Vstup& vstup, Zavod& zavod, std::int64_t t) {
    switch (vstup.bajt() % 8) {
        case 0:
            zavod.restart();
            break;
        case 1:
            zavod.preruseni(t);
            break;
        case 2:
            zavod.pokracovani(t);
            break;
        case 3:
            // Rows -1 to 9 and corrections -2 to 1, so rows outside the table are tried too.
            zavod.opravaKola(t, vstup.bajt() % 11 - 1, vstup.bajt() % 4 - 2);
            break;
        case 4:
            zavod.nastavZavod({.nejkratsiKoloMs = vstup.bajt() * 50});
            break;
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vstup vstup(data, size);
    Nastaveni nastaveni;
    nastaveni.nastavTovarni();
    nastaveni[MERITKO] = hodnota(vstup);
    nastaveni[DELKA_DRAHY] = hodnota(vstup);
    nastaveni[AUTOMATICKE_POCITANI] = hodnota(vstup);
    nastaveni[POCET_KOL] = hodnota(vstup);
    nastaveni[indexJmena(2)] = hodnota(vstup);
    FuzzHost host;
    Zavod zavod(host, nastaveni);
    zavod.vyplnPocatecniRadky();
    std::int64_t t = 0;
    // Each step takes at least its time byte, so the loop ends with the input.
    while (!vstup.konec()) {
        t += vstup.bajt() * 100;
        switch (vstup.bajt() % 10) {
            case 0:
            case 1:
            case 2:
                zavod.cteni(t, blokZaznamu(vstup));
                break;
            case 3:
                zavod.cteni(t, vstup.kus(vstup.bajt() * 3));
                break;
            case 4:
                zavod.start(t);
                break;
            case 5:
                zavod.tabule(t);
                break;
            case 6:
                zavod.ulityStart(vstup.bajt() % 11 - 1);
                break;
            case 7:
                zavod.akce(t, 3098 + vstup.bajt() % 20);
                break;
            case 8:
                // An odd byte gives the race's own time, an even one a leap either way. The
                // product stays within 2^62, so it cannot overflow 64 bits.
                zavod.hodiny(vstup.bajt() % 2 ? t : vstup.cislo32() * (std::int64_t{1} << 31));
                break;
            default:
                jinyVstup(vstup, zavod, t);
                break;
        }
        zkontroluj(zavod.stav());
    }
    (void)zavod.zavodSkoncil();
    (void)zavod.vysledky();
    return 0;
}
