/*
 * Wraps one SQLite connection, from opening to closing, and turns failed calls into ChybaHistorie.
 * Queries go through the Prikaz objects it hands out, which work on the same connection.
 */
#include "databaze.h"

#include <sqlite3.h>

#include "chybahistorie.h"

namespace vorlenta {

namespace {

// A second writer (the player adding logs while the program writes) waits this long for the
// other's transaction before the write counts as failed.
constexpr int CEKANI_NA_ZAMEK_MS = 3000;

}  // namespace

Databaze::Databaze(const std::string& cesta, Rezim rezim) : cesta_(cesta) {
    const int priznaky =
        rezim == Rezim::zapis ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int kod = sqlite3_open_v2(cesta.c_str(), &spojeni_, priznaky, nullptr);
    if (kod != SQLITE_OK) {
        // A failed open can still leave a handle; its message must be copied before the close
        // frees it.
        const std::string duvod = spojeni_ != nullptr ? sqlite3_errmsg(spojeni_) : "";
        sqlite3_close(spojeni_);
        throw ChybaHistorie(kod, duvod);
    }
    sqlite3_extended_result_codes(spojeni_, 0);
    cekejNaZamek(CEKANI_NA_ZAMEK_MS);
}

void Databaze::cekejNaZamek(int ms) {
    sqlite3_busy_timeout(spojeni_, ms);
}

Databaze::~Databaze() {
    // sqlite3_close refuses while a prepared statement is open, so statements must be finished
    // before their Databaze goes.
    sqlite3_close(spojeni_);
}

void Databaze::proved(std::string_view sql) {
    char* zprava = nullptr;
    // sqlite3_exec stops at the first failing statement; outside a transaction the earlier ones
    // stay done.
    const int kod = sqlite3_exec(spojeni_, std::string(sql).c_str(), nullptr, nullptr, &zprava);
    if (kod != SQLITE_OK) {
        const std::string duvod = zprava != nullptr ? zprava : sqlite3_errstr(kod);
        sqlite3_free(zprava);
        throw ChybaHistorie(kod, duvod);
    }
}

std::int64_t Databaze::hodnota(std::string_view sql) {
    Prikaz dotaz = prikaz(sql);
    return dotaz.radek() ? dotaz.cislo(0) : 0;
}

std::int64_t Databaze::posledniId() const {
    return sqlite3_last_insert_rowid(spojeni_);
}

}  // namespace vorlenta
