#pragma once

#include <stdexcept>
#include <string>

namespace vorlenta {

// A failure of the history's database: SQLite's result code and a Czech reason. It never leaves
// the history: the writer, the rebuild and the windows turn it into their own message.
class ChybaHistorie : public std::runtime_error {
  public:
    ChybaHistorie(int kod, const std::string& duvod) : std::runtime_error(duvod), kod_(kod) {}

    // SQLite's primary result code; KOD_NOVEJSI_VERZE for a file of a newer program.
    int kod() const { return kod_; }
    // The file is damaged or no database at all: it is moved aside rather than written.
    bool poskozeny() const;
    // Another connection holds the file for a while (busy or locked): the same write succeeds
    // once it lets go, so it is tried again rather than given up.
    bool prechodna() const;

  private:
    int kod_;
};

// Not an SQLite code: the file's schema is newer than this program knows.
inline constexpr int KOD_NOVEJSI_VERZE = 1000;

// Why the database failed, in Czech, for the user's message.
std::string duvodChyby(int kod);

}  // namespace vorlenta
