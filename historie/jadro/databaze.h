#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "prikaz.h"

struct sqlite3;

namespace vorlenta {

// One connection to an SQLite file. A failure throws ChybaHistorie.
class Databaze {
  public:
    enum class Rezim { zapis, cteni };

    // zapis creates a missing file; cteni never writes to it.
    Databaze(const std::string& cesta, Rezim rezim);
    ~Databaze();
    Databaze(const Databaze&) = delete;
    Databaze& operator=(const Databaze&) = delete;

    const std::string& cesta() const { return cesta_; }
    // How long a statement waits for another connection's write lock before it fails as busy.
    void cekejNaZamek(int ms);

    // Statements without results, several separated by ";".
    void proved(std::string_view sql);
    Prikaz prikaz(std::string_view sql) { return Prikaz(spojeni_, sql); }
    // The first column of the first row of a query, 0 without a row.
    std::int64_t hodnota(std::string_view sql);
    std::int64_t posledniId() const;

  private:
    std::string cesta_;
    sqlite3* spojeni_ = nullptr;
};

}  // namespace vorlenta
