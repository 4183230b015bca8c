/*
 * Turns the command line into VolbyVecera. ctiVolbyVecera takes the command's name and passes the
 * rest to that command's reader, which separates options from positional arguments through rozdel
 * and checks the form of the values. The readers share one Argumenty, so the command's name must
 * be taken first. A failure returns nothing and leaves its message in `chyba`; on success one
 * command's group is filled, or just the help flag. Whether files exist or a schedule is possible
 * is not examined here.
 */
#include "volbyvecera.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>

namespace vorlenta {

// Shown on request and also after wrong options. The options appear again in the sets that the
// readers below give to rozdel, so both have to change together.
const char* const NAPOVEDA_VECERA =
    "Použití:\n"
    "  vorlenta-vecer rozpis FORMÁT N K [--postup M]\n"
    "  vorlenta-vecer serie HISTORIE [--body B1,B2,...] [--skrtat N] [--minimum M]\n"
    "                 [--zavody ID,ID,...]\n"
    "  vorlenta-vecer serie HISTORIE --serial NÁZEV\n"
    "  vorlenta-vecer prepocet VECER ZAZNAM...\n"
    "  vorlenta-vecer pdf HISTORIE --zavod ID|--vecer SOUBOR|NÁZEV -o SOUBOR.pdf [--diplomy]\n"
    "                 [--vecery SLOŽKA] [--klub TEXT] [--logo OBRÁZEK]\n"
    "  vorlenta-vecer web HISTORIE -o SLOŽKA [--vecery SLOŽKA] [--klub TEXT]\n"
    "  vorlenta-vecer --help\n"
    "\n"
    "rozpis  vypíše rozpis rozjížděk klubového večera pro N účastníků na K kanálech (1 až 8):\n"
    "        řádek na každého jezdce v rozjížďce, číslo rozjížďky v pořadí jízd, kanál a číslo\n"
    "        účastníka v nasazení (1 = nejlépe nasazený), oddělené tabulátorem.\n"
    "        FORMÁT je najednou, rotace, podle-poradi nebo finale.\n"
    "  --postup M         finale: prvních M z každého nižšího finále postupuje do vyššího\n"
    "                     (v rozpisu jako B1, B2, ... z finále B, C1, ... z finále C).\n"
    "serie   vypíše pořadí seriálu ze souboru historie závodů: pořadí (- bez hodnocení), jméno,\n"
    "        součet bodů a body z každého kola, škrtnuté v závorce, oddělené tabulátorem.\n"
    "  --body B1,B2,...   body za 1., 2., ... místo (výchozí 10,8,6,5,4,3,2,1).\n"
    "  --skrtat N         škrtne každému jezdci N nejhorších výsledků (výchozí 0).\n"
    "  --minimum M        hodnocen je jen jezdec s výsledkem aspoň v M kolech (výchozí 0).\n"
    "  --zavody ID,...    kolem je každý uvedený závod tabulky zavody, v uvedeném pořadí.\n"
    "                     Bez této volby je kolem každý klubový večer historie.\n"
    "  --serial NÁZEV     seriál založený v programu, s jeho koly a bodováním (bez dalších\n"
    "                     voleb): stejné pořadí jako v okně Seriály.\n"
    "prepocet  přepočítá klubový večer ze souboru večera a záznamů jeho rozjížděk: pořadí\n"
    "        každé rundy a výsledek večera (oddělené tabulátorem), a zda souhlasí se souborem.\n"
    "pdf     zapíše sestavu závodu (výsledky, kola, grafy) ze souboru historie, nebo klubového\n"
    "        večera (program, rozjížďky, pořadí rund, výsledek) ze souboru večera, jako PDF na "
    "A4.\n"
    "  --zavod ID         závod tabulky zavody.\n"
    "  --vecer SOUBOR|NÁZEV   soubor večera, nebo název večera ve složce večerů (platí\n"
    "                     nejnovější večer toho názvu); jména závodníků doplní soupiska historie.\n"
    "  --vecery SLOŽKA    složka souborů večerů (výchozí: aktuální složka).\n"
    "  --diplomy          místo sestavy diplomy prvních tří.\n"
    "  --klub TEXT, --logo OBRÁZEK   název a logo klubu v záhlaví stran.\n"
    "web     zapíše do složky statický web výsledků celé historie (index.html, stránka\n"
    "        každého závodu a závodníka), bez skriptů a s relativními odkazy.\n"
    "  --vecery SLOŽKA    i stránka každého večera ze souborů večerů té složky a každé jeho\n"
    "                     rozjížďky.\n"
    "\n"
    "Návratové kódy: 0 vypsáno, 1 historii, soubor večera nebo záznam nelze číst nebo v\n"
    "historii chybí závod, 2 chybné volby nebo nemožné zadání, 3 záznamy nesouhlasí se\n"
    "souborem večera.\n";

namespace {

// Reads a whole non-negative number, or nothing. The entire text must be used up: 12 passes, while
// 12x stops early, -3 is parsed but refused, and a leading plus or space or a number too large for
// the type fails in from_chars. Zero is allowed.
template <typename Cislo>
std::optional<Cislo> cislo(const std::string& text) {
    Cislo hodnota{};
    const char* konec = text.data() + text.size();
    const auto [kde, chyba] = std::from_chars(text.data(), konec, hodnota);
    if (text.empty() || chyba != std::errc{} || kde != konec || hodnota < 0) {
        return std::nullopt;
    }
    return hodnota;
}

// Splits at commas and needs a number in every piece, so one bad piece rejects the list. An empty
// text or a comma at the end leaves an empty piece and fails too; a list that is returned is
// therefore not empty, which ctiVolbuSerie relies on.
template <typename Cislo>
std::optional<std::vector<Cislo>> seznam(const std::string& text) {
    std::vector<Cislo> cisla;
    std::size_t od = 0;
    while (true) {
        const std::size_t carka = text.find(',', od);
        // For the last piece `carka` is npos, and substr cuts the huge length to the rest of the
        // text. In 10,8 the first pass takes 2 characters from 0, the second everything from 3.
        const auto c = cislo<Cislo>(text.substr(od, carka - od));
        if (!c) {
            return std::nullopt;
        }
        cisla.push_back(*c);
        if (carka == std::string::npos) {
            return cisla;
        }
        od = carka + 1;
    }
}

// The arguments one by one, with the value an option takes.
class Argumenty {
  public:
    // Keeps a reference, so the vector must outlive this object.
    explicit Argumenty(const std::vector<std::string>& a) : a_(a) {}
    bool konec() const { return i_ >= a_.size(); }
    // Call it only while konec() is false; the index is not checked.
    const std::string& dalsi() { return a_[i_++]; }
    // The next argument is taken whatever it looks like, so in --klub --logo the text --logo
    // becomes the club's name.
    std::optional<std::string> hodnota(const std::string& volba, std::string& chyba) {
        if (konec()) {
            chyba = "Volbě " + volba + " chybí hodnota.";
            return std::nullopt;
        }
        return dalsi();
    }

  private:
    const std::vector<std::string>& a_;
    std::size_t i_ = 0;
};

// The arguments of a command: its options (each with a value, handed to `zpracuj`, which says
// what is wrong in `chyba` and returns false) and the rest in order; none when one is wrong.
std::optional<std::vector<std::string>> rozdel(
    Argumenty& a, const std::set<std::string>& volby,
    const std::function<bool(const std::string&, const std::string&)>& zpracuj,
    std::string& chyba) {
    std::vector<std::string> pozicni;
    while (!a.konec()) {
        const std::string arg = a.dalsi();
        // Options and positional arguments may be mixed. A repeated option is handed over again,
        // and what that means is up to `zpracuj`.
        if (volby.contains(arg)) {
            const auto h = a.hodnota(arg, chyba);
            if (!h || !zpracuj(arg, *h)) {
                return std::nullopt;
            }
        } else if (arg.starts_with("--")) {
            chyba = "Neznámá volba " + arg + ".";
            return std::nullopt;
        } else {
            pozicni.push_back(arg);
        }
    }
    return pozicni;
}

// Checks the shape of the schedule's arguments: a known format and two whole numbers. Whether they
// make a possible schedule is left to chybaRozpisu, which main.cpp calls before making it; an N or
// K of 0 passes here.
std::optional<VolbyRozpisuVecera> ctiRozpis(Argumenty& a, std::string& chyba) {
    VolbyRozpisuVecera v;
    const auto argumenty = rozdel(
        a, {"--postup"},
        [&](const std::string&, const std::string& h) {
            const auto m = cislo<int>(h);
            if (!m) {
                chyba = "Postup musí být celé číslo od 0, ne \"" + h + "\".";
                return false;
            }
            v.postup = *m;
            return true;
        },
        chyba);
    if (!argumenty) {
        return std::nullopt;
    }
    const std::vector<std::string>& pozicni = *argumenty;
    if (pozicni.size() != 3) {
        chyba = "Rozpis potřebuje FORMÁT, N a K.";
        return std::nullopt;
    }
    const auto format = formatZKodu(pozicni[0]);
    if (!format) {
        chyba =
            "Neznámý formát \"" + pozicni[0] + "\": najednou, rotace, podle-poradi nebo finale.";
        return std::nullopt;
    }
    const auto n = cislo<int>(pozicni[1]);
    const auto k = cislo<int>(pozicni[2]);
    if (!n || !k) {
        chyba = "N a K musí být celá čísla.";
        return std::nullopt;
    }
    v.format = *format;
    v.ucastniku = *n;
    v.kanalu = *k;
    return v;
}

// Stores one option of the series and says whether its value was right. --serial is handled by the
// caller and does not come here.
bool ctiVolbuSerie(const std::string& arg, const std::string& h, VolbySerie& v,
                   std::string& chyba) {
    if (arg == "--body") {
        const auto body = seznam<int>(h);
        if (!body) {
            chyba = "Body musí být celá čísla od 0 oddělená čárkou, ne \"" + h + "\".";
        }
        // After a wrong list the table stays empty, but false then ends the reading. An empty
        // table in accepted options thus means that --body was not given.
        v.body = body.value_or(std::vector<int>{});
        return body.has_value();
    }
    if (arg == "--zavody") {
        v.zavody = seznam<std::int64_t>(h);
        // A set drops repeats, so a smaller size reveals them: 4,7,4 gives 2 against 3.
        const bool dvakrat =
            v.zavody &&
            std::set<std::int64_t>(v.zavody->begin(), v.zavody->end()).size() != v.zavody->size();
        if (!v.zavody || dvakrat) {
            chyba = "Závody musí být čísla závodů (id) oddělená čárkou, každé jednou, ne \"" + h +
                    "\".";
            return false;
        }
        return true;
    }
    // Of the options that ctiSerii lets in, --skrtat and --minimum remain, and both take one whole
    // number.
    const auto n = cislo<int>(h);
    if (!n) {
        chyba = "Volba " + arg + " potřebuje celé číslo od 0, ne \"" + h + "\".";
        return false;
    }
    (arg == "--skrtat" ? v.skrtat : v.minimum) = *n;
    return true;
}

std::optional<VolbySerie> ctiSerii(Argumenty& a, std::string& chyba) {
    VolbySerie v;
    bool vlastniVolby = false;  // a championship defined in the program brings its own
    const auto argumenty = rozdel(
        a, {"--body", "--zavody", "--skrtat", "--minimum", "--serial"},
        [&](const std::string& arg, const std::string& h) {
            if (arg == "--serial") {
                v.serial = h;
                return true;
            }
            vlastniVolby = true;
            return ctiVolbuSerie(arg, h, v, chyba);
        },
        chyba);
    if (!argumenty) {
        return std::nullopt;
    }
    // Tested after the whole line is read, so the order of the options does not matter.
    if (v.serial && vlastniVolby) {
        chyba =
            "Volba --serial má svá kola i bodování: nejde ji spojit s --body, --skrtat, "
            "--minimum ani --zavody.";
        return std::nullopt;
    }
    const std::vector<std::string>& pozicni = *argumenty;
    if (pozicni.size() != 1) {
        chyba = "Seriál potřebuje právě jeden soubor historie závodů.";
        return std::nullopt;
    }
    v.historie = pozicni[0];
    return v;
}

std::optional<VolbyPrepoctu> ctiPrepocet(Argumenty& a, std::string& chyba) {
    // With no options known, rozdel rejects an argument that starts with two dashes, and the
    // function given to it is not called.
    const auto argumenty = rozdel(
        a, {}, [](const std::string&, const std::string&) { return true; }, chyba);
    if (!argumenty) {
        return std::nullopt;
    }
    if (argumenty->size() < 2) {
        chyba = "Přepočet potřebuje soubor večera a aspoň jeden záznam závodu.";
        return std::nullopt;
    }
    return VolbyPrepoctu{.vecer = argumenty->front(),
                         .zaznamy = {argumenty->begin() + 1, argumenty->end()}};
}

// Reads the options of both `pdf` and `web`, which differ in what they accept: `web` takes no
// race, single evening, logo or diplomas. The history and the output are required by both.
std::optional<VolbyTiskuVecera> ctiTisk(Argumenty& a, bool web, std::string& chyba) {
    VolbyTiskuVecera v;
    v.web = web;
    std::vector<std::string> zbytek;
    while (!a.konec()) {
        zbytek.push_back(a.dalsi());
    }
    // --diplomy has no value, whereas rozdel gives one to each option it knows, so it is taken out
    // beforehand. For `web` it stays in and rozdel refuses it as unknown.
    auto it = std::find(zbytek.begin(), zbytek.end(), "--diplomy");
    if (!web && it != zbytek.end()) {
        v.diplomy = true;
        zbytek.erase(it);
    }
    // Made after the erase, as it reads `zbytek` by reference.
    Argumenty b(zbytek);
    std::set<std::string> volby = {"-o", "--klub", "--vecery"};
    if (!web) {
        volby.insert({"--zavod", "--vecer", "--logo"});
    }
    // Records that the option came, so no value of v.zavod has to stand for its absence.
    bool sZavodem = false;
    const auto argumenty = rozdel(
        b, volby,
        [&](const std::string& arg, const std::string& h) {
            if (arg == "--zavod") {
                const auto id = cislo<std::int64_t>(h);
                if (!id) {
                    chyba = "Závod musí být číslo závodu (id), ne \"" + h + "\".";
                    return false;
                }
                v.zavod = *id;
                sZavodem = true;
            } else if (h.empty() && (arg == "--vecer" || arg == "--vecery")) {
                chyba = "Volbě " + arg + " chybí hodnota.";
                return false;
            } else {
                (arg == "-o"         ? v.vystup
                 : arg == "--klub"   ? v.klub
                 : arg == "--vecer"  ? v.vecer
                 : arg == "--vecery" ? v.vecery
                                     : v.logo) = h;
            }
            return true;
        },
        chyba);
    if (!argumenty) {
        return std::nullopt;
    }
    if (argumenty->size() != 1) {
        chyba = "Příkaz potřebuje právě jeden soubor historie závodů.";
        return std::nullopt;
    }
    v.historie = argumenty->front();
    // An -o with an empty value is caught here as well as a missing one.
    if (v.vystup.empty()) {
        chyba = web ? "Chybí složka webu: -o SLOŽKA." : "Chybí soubor PDF: -o SOUBOR.pdf.";
        return std::nullopt;
    }
    // Exactly one of the two must be given. The sides are equal when both came (true and true) or
    // neither did (false and false), and the message depends on which.
    if (!web && sZavodem == !v.vecer.empty()) {
        chyba = sZavodem ? "Buď závod, nebo večer: --zavod ID nebo --vecer SOUBOR|NÁZEV."
                         : "Chybí závod nebo večer: --zavod ID nebo --vecer SOUBOR|NÁZEV.";
        return std::nullopt;
    }
    return v;
}

}  // namespace

std::optional<VolbyVecera> ctiVolbyVecera(const std::vector<std::string>& argumenty,
                                          std::string& chyba) {
    VolbyVecera volby;
    // Help wins over everything else on the line, even a wrong command, and even where -h stands
    // as an option's value.
    for (const std::string& a : argumenty) {
        if (a == "--help" || a == "-h") {
            volby.napoveda = true;
            return volby;
        }
    }
    Argumenty a(argumenty);
    if (a.konec()) {
        chyba = "Chybí příkaz: rozpis, serie, prepocet, pdf nebo web.";
        return std::nullopt;
    }
    const std::string prikaz = a.dalsi();
    if (prikaz == "rozpis") {
        // A reader's empty result becomes the empty result of the whole parse; its message is
        // already in `chyba`.
        volby.rozpis = ctiRozpis(a, chyba);
        return volby.rozpis ? std::optional(volby) : std::nullopt;
    }
    if (prikaz == "serie") {
        volby.serie = ctiSerii(a, chyba);
        return volby.serie ? std::optional(volby) : std::nullopt;
    }
    if (prikaz == "prepocet") {
        volby.prepocet = ctiPrepocet(a, chyba);
        return volby.prepocet ? std::optional(volby) : std::nullopt;
    }
    if (prikaz == "pdf" || prikaz == "web") {
        volby.tisk = ctiTisk(a, prikaz == "web", chyba);
        return volby.tisk ? std::optional(volby) : std::nullopt;
    }
    chyba = "Neznámý příkaz \"" + prikaz + "\": rozpis, serie, prepocet, pdf nebo web.";
    return std::nullopt;
}

}  // namespace vorlenta
