#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vorlenta {

// Bytes bound as a BLOB (a picture), not as text.
struct Blob {
    std::string_view bajty;
};

// One prepared SQL statement. Parameters are bound from 1 in the order given; a failure throws
// ChybaHistorie.
class Prikaz {
  public:
    Prikaz(sqlite3* spojeni, std::string_view sql);
    ~Prikaz();
    Prikaz(Prikaz&& jiny) noexcept;
    Prikaz& operator=(Prikaz&&) = delete;
    Prikaz(const Prikaz&) = delete;
    Prikaz& operator=(const Prikaz&) = delete;

    // Binds the values from parameter 1 on, after a reset of the previous run.
    template <typename... Hodnoty>
    Prikaz& s(const Hodnoty&... hodnoty) {
        obnov();
        int i = 0;
        (vaz(++i, hodnoty), ...);
        return *this;
    }
    // Runs the statement to its end (an INSERT, UPDATE or DELETE).
    void proved();
    // The next row of a query; false at its end.
    bool radek();

    int sloupcu() const;
    bool jeNull(int sloupec) const;
    std::int64_t cislo(int sloupec) const;
    std::optional<std::int32_t> volitelne(int sloupec) const;
    std::string text(int sloupec) const;
    std::string blob(int sloupec) const;
    double realne(int sloupec) const;

  private:
    void obnov();
    void vaz(int i, std::int64_t hodnota);
    void vaz(int i, std::int32_t hodnota) { vaz(i, static_cast<std::int64_t>(hodnota)); }
    void vaz(int i, bool hodnota) { vaz(i, static_cast<std::int64_t>(hodnota ? 1 : 0)); }
    void vaz(int i, std::string_view hodnota);
    void vaz(int i, const std::string& hodnota) { vaz(i, std::string_view(hodnota)); }
    void vaz(int i, const char* hodnota) { vaz(i, std::string_view(hodnota)); }
    void vaz(int i, std::nullopt_t);
    // Empty bytes are bound as NULL: no picture.
    void vaz(int i, Blob hodnota);
    template <typename T>
    void vaz(int i, const std::optional<T>& hodnota) {
        if (hodnota) {
            vaz(i, *hodnota);
        } else {
            vaz(i, std::nullopt);
        }
    }
    void over(int kod) const;

    sqlite3* spojeni_;
    sqlite3_stmt* prikaz_ = nullptr;
};

}  // namespace vorlenta
