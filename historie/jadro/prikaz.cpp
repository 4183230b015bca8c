/*
 * Runs one SQLite statement: s() resets it and binds values, then proved() or radek() steps it,
 * and the column readers give the row that radek() has just reached. Failures of preparing,
 * binding and stepping all pass through over(), which throws. Texts and blobs are copied on the
 * way in and out, so neither side depends on the other's memory.
 */
#include "prikaz.h"

#include <sqlite3.h>

#include <utility>

#include "chybahistorie.h"

namespace vorlenta {

Prikaz::Prikaz(sqlite3* spojeni, std::string_view sql) : spojeni_(spojeni) {
    over(sqlite3_prepare_v2(spojeni_, sql.data(), static_cast<int>(sql.size()), &prikaz_, nullptr));
}

Prikaz::~Prikaz() {
    sqlite3_finalize(prikaz_);
}

// The source is left with null, on which sqlite3_finalize does nothing, so the statement is
// finalized once.
Prikaz::Prikaz(Prikaz&& jiny) noexcept
    : spojeni_(jiny.spojeni_), prikaz_(std::exchange(jiny.prikaz_, nullptr)) {}

void Prikaz::over(int kod) const {
    if (kod != SQLITE_OK && kod != SQLITE_ROW && kod != SQLITE_DONE) {
        throw ChybaHistorie(kod, sqlite3_errmsg(spojeni_));
    }
}

void Prikaz::obnov() {
    // The code returned here is not checked: it repeats the failure of the previous run, which
    // radek() has already thrown.
    sqlite3_reset(prikaz_);
    // A reset alone keeps the old values; a parameter not bound anew would carry the last run's
    // value instead of NULL.
    sqlite3_clear_bindings(prikaz_);
}

void Prikaz::vaz(int i, std::int64_t hodnota) {
    over(sqlite3_bind_int64(prikaz_, i, hodnota));
}

void Prikaz::vaz(int i, std::string_view hodnota) {
    over(sqlite3_bind_text(prikaz_, i, hodnota.data(), static_cast<int>(hodnota.size()),
                           SQLITE_TRANSIENT));
}

void Prikaz::vaz(int i, Blob hodnota) {
    if (hodnota.bajty.empty()) {
        vaz(i, std::nullopt);
        return;
    }
    over(sqlite3_bind_blob(prikaz_, i, hodnota.bajty.data(), static_cast<int>(hodnota.bajty.size()),
                           SQLITE_TRANSIENT));
}

void Prikaz::vaz(int i, std::nullopt_t) {
    over(sqlite3_bind_null(prikaz_, i));
}

void Prikaz::proved() {
    while (radek()) {
    }
}

bool Prikaz::radek() {
    const int kod = sqlite3_step(prikaz_);
    over(kod);
    return kod == SQLITE_ROW;
}

int Prikaz::sloupcu() const {
    return sqlite3_column_count(prikaz_);
}

bool Prikaz::jeNull(int sloupec) const {
    return sqlite3_column_type(prikaz_, sloupec) == SQLITE_NULL;
}

std::int64_t Prikaz::cislo(int sloupec) const {
    return sqlite3_column_int64(prikaz_, sloupec);
}

std::optional<std::int32_t> Prikaz::volitelne(int sloupec) const {
    if (jeNull(sloupec)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(sqlite3_column_int64(prikaz_, sloupec));
}

std::string Prikaz::text(int sloupec) const {
    const auto* znaky = sqlite3_column_text(prikaz_, sloupec);
    if (znaky == nullptr) {
        return {};
    }
    // The length is asked for after the conversion to text, so it is that of the converted text,
    // zero bytes inside included.
    return {reinterpret_cast<const char*>(znaky),
            static_cast<std::size_t>(sqlite3_column_bytes(prikaz_, sloupec))};
}

std::string Prikaz::blob(int sloupec) const {
    const void* bajty = sqlite3_column_blob(prikaz_, sloupec);
    if (bajty == nullptr) {
        return {};
    }
    return {static_cast<const char*>(bajty),
            static_cast<std::size_t>(sqlite3_column_bytes(prikaz_, sloupec))};
}

double Prikaz::realne(int sloupec) const {
    return sqlite3_column_double(prikaz_, sloupec);
}

}  // namespace vorlenta
