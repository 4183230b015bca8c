#include "souborhistorie.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "chybahistorie.h"
#include "schemahistorie.h"

namespace vorlenta {

namespace {

namespace fs = std::filesystem;

// A file closed cleanly has no write-ahead log beside it: the last connection folds it in and
// removes it. One that is there (the program went down, or another one has the file open) is
// the only case worth reading the whole file for, which takes seconds on a history of years.
bool poNecistemKonci(const std::string& cesta) {
    std::error_code chyba;
    const auto velikost = fs::file_size(cesta + "-wal", chyba);
    return !chyba && velikost > 0;
}

void zkontroluj(Databaze& databaze) {
    Prikaz kontrola = databaze.prikaz("PRAGMA quick_check(1)");
    if (kontrola.radek() && kontrola.text(0) != "ok") {
        throw ChybaHistorie(SQLITE_CORRUPT, kontrola.text(0));
    }
}

std::unique_ptr<Databaze> pripravSoubor(const std::string& cesta, int& verzePred) {
    const bool kontrolovat = poNecistemKonci(cesta);
    auto databaze = std::make_unique<Databaze>(cesta, Databaze::Rezim::zapis);
    // A newer program's file is not even switched to the write-ahead log.
    if (verzeSchematu(*databaze) > VERZE_HISTORIE) {
        throw ChybaHistorie(KOD_NOVEJSI_VERZE, cesta);
    }
    // Readers (the history window, another program) never wait for the race's writes, and a
    // commit reaches the disk at the next checkpoint rather than with every poll.
    databaze->proved(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "PRAGMA foreign_keys = ON");
    if (kontrolovat) {
        zkontroluj(*databaze);
    }
    verzePred = pripravSchema(*databaze);
    return databaze;
}

// "historie.sqlite" -> "historie.poskozena-1.sqlite", the first name not taken.
std::string odloz(const std::string& cesta) {
    const fs::path puvodni(cesta);
    for (int i = 1;; ++i) {
        fs::path cil = puvodni;
        cil.replace_filename(puvodni.stem().string() + ".poskozena-" + std::to_string(i) +
                             puvodni.extension().string());
        std::error_code chyba;
        if (fs::exists(cil, chyba)) {
            continue;
        }
        fs::rename(puvodni, cil, chyba);
        if (chyba) {
            return {};
        }
        // The log of a damaged file goes with it; the shared-memory index is rebuilt anyway.
        fs::rename(cesta + "-wal", cil.string() + "-wal", chyba);
        fs::remove(cesta + "-shm", chyba);
        return cil.string();
    }
}

}  // namespace

OtevrenaHistorie otevriHistorii(const std::string& cesta) {
    OtevrenaHistorie vysledek;
    std::error_code chybaSlozky;
    fs::create_directories(fs::path(cesta).parent_path(), chybaSlozky);
    try {
        vysledek.databaze = pripravSoubor(cesta, vysledek.verzePred);
        return vysledek;
    } catch (const ChybaHistorie& chyba) {
        vysledek.kod = chyba.kod();
        if (!chyba.poskozeny()) {
            return vysledek;
        }
    }
    vysledek.odlozena = odloz(cesta);
    if (vysledek.odlozena.empty()) {
        return vysledek;
    }
    try {
        vysledek.databaze = pripravSoubor(cesta, vysledek.verzePred);
        vysledek.kod = 0;
    } catch (const ChybaHistorie& chyba) {
        vysledek.kod = chyba.kod();
    }
    return vysledek;
}

bool zapisDoSouboru(Databaze& databaze) {
    Prikaz kontrola = databaze.prikaz("PRAGMA wal_checkpoint(TRUNCATE)");
    return kontrola.radek() && kontrola.cislo(0) == 0;
}

std::unique_ptr<Databaze> otevriKeCteni(const std::string& cesta) {
    std::error_code chyba;
    if (!fs::exists(cesta, chyba)) {
        return nullptr;
    }
    auto databaze = std::make_unique<Databaze>(cesta, Databaze::Rezim::cteni);
    const int verze = verzeSchematu(*databaze);
    if (verze > VERZE_HISTORIE) {
        throw ChybaHistorie(KOD_NOVEJSI_VERZE, cesta);
    }
    if (verze == 0) {
        return nullptr;
    }
    if (verze < VERZE_HISTORIE) {
        // A file of an older program is read as this one writes it: upgraded first.
        databaze.reset();
        pripravSchema(*std::make_unique<Databaze>(cesta, Databaze::Rezim::zapis));
        databaze = std::make_unique<Databaze>(cesta, Databaze::Rezim::cteni);
    }
    return databaze;
}

}  // namespace vorlenta
