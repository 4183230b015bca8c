/*
 * Turns a race's grid into what the race reads: names and logo paths in the copy of the settings,
 * other details of the racers in the race's own settings. pripravSestavu goes through the channels
 * and hands each picture to obrazek, which returns the path of the written file or an empty one. A
 * failed write adds a message and the remaining channels are still prepared.
 */
#include "sestava.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "ctenisouboru.h"
#include "nastaveni.h"

namespace vorlenta {

namespace {

namespace fs = std::filesystem;

// The photo's kind by its first bytes, for the file's name and the page that serves it.
std::string priponaFotky(const std::string& bajty) {
    if (bajty.starts_with("\x89PNG")) {
        return ".png";
    }
    return bajty.starts_with("\xff\xd8") ? ".jpg" : ".img";
}

// The bytes at `cesta`, written unless the file holds them already; false when it cannot be.
bool zapisObrazek(const std::string& cesta, const std::string& bajty) {
    // Reading may go one byte past the wanted size, so that a longer file with the same beginning
    // isn't taken for equal.
    if (ctiSoubor(cesta, bajty.size() + 1).bajty == bajty) {
        return true;
    }
    // The new bytes go to a file beside the target and are then renamed over it, so a failed write
    // leaves the old picture whole.
    const std::string docasny = cesta + ".novy";
    {
        // The stream lives in its own block so that it is closed before the rename, which Windows
        // can refuse for an open file.
        std::ofstream soubor(docasny, std::ios::binary | std::ios::trunc);
        soubor.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
        if (!soubor.flush()) {
            return false;
        }
    }
    std::error_code chyba;
    fs::rename(docasny, cesta, chyba);
    return !chyba;
}

std::string obrazek(const std::string& slozka, const std::string& nazev, const std::string& bajty,
                    std::vector<std::string>& chyby) {
    if (bajty.empty()) {
        return {};
    }
    const std::string cesta = (fs::path(slozka) / nazev).string();
    if (!zapisObrazek(cesta, bajty)) {
        chyby.push_back("Obrázek \"" + cesta + "\" nelze zapsat.");
        return {};
    }
    return cesta;
}

}  // namespace

bool jeSestava(const Sestava& sestava) {
    for (const auto& zavodnik : sestava) {
        if (zavodnik) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> pripravSestavu(const Sestava& sestava, const std::string& slozkaObrazku,
                                        Nastaveni& kopie, NastaveniZavodu& zavod) {
    std::vector<std::string> chyby;
    std::error_code chybaSlozky;
    // The error isn't reported here: without the folder each picture's write fails below and gives
    // its own message.
    fs::create_directories(slozkaObrazku, chybaSlozky);
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const std::optional<ZavodnikKlubu>& z = sestava[i];
        if (!z) {
            // The copy may hold a name and logo from the settings file; left there, they would put
            // somebody on an empty channel.
            kopie[indexJmena(r)].clear();
            kopie[indexLoga(r)].clear();
            zavod.zavodnici[i] = {};
            continue;
        }
        kopie[indexJmena(r)] = z->jmeno;
        // The roster key in the name gives each racer a lasting file, so a changed logo replaces
        // the old one.
        kopie[indexLoga(r)] = obrazek(slozkaObrazku, "logo-" + z->klic + ".bmp", z->logo, chyby);
        zavod.zavodnici[i] = {
            .klic = z->klic,
            .zkratka = z->zkratka,
            .vyslovnost = z->vyslovnost,
            .rod = z->rod,
            .barva = z->barva,
            .fotka = obrazek(slozkaObrazku, "fotka-" + z->klic + priponaFotky(z->fotka), z->fotka,
                             chyby),
        };
    }
    return chyby;
}

}  // namespace vorlenta
