#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "udalost.h"
#include "vystupzaznamu.h"

namespace vorlenta {

// Appends events to a race log and hands every line to the system at once, so that a crash of
// the program loses nothing written before it; at least once a second of the race, and whenever
// the caller asks (a finish, the end of a race, the program's end), it hands the file to the disk
// itself, so that a power cut loses nothing older either. A write that fails (a full disk, a
// pulled stick) loses nothing: the lines wait in memory, in order, and go out with the next
// line once the file takes them again. Only what would not fit in memory (NEJVIC_V_PAMETI) ends
// the log for good there: a log with a gap would replay to a wrong table without a word, a log
// that stops replays to the state at its end.
class ZapisovacZaznamu {
  public:
    // Lines that may wait in memory while the file takes none: hours of a race.
    static constexpr std::size_t NEJVIC_V_PAMETI = std::size_t{64} * 1024 * 1024;
    // The longest time of the race between two hand-overs to the disk, ms.
    static constexpr std::int64_t INTERVAL_NA_DISK = 1000;

    enum class Stav {
        vPoradku,  // every line is in the file
        ceka,      // the file takes no line now; they wait in memory
        ukoncen,   // the file could not be opened, or too much waited: no more lines
    };

    // Opens the file for appending, creating it when it is missing.
    explicit ZapisovacZaznamu(const std::string& cesta);
    // Writes through the given output (a test's double); `prazdny` when it holds nothing yet.
    ZapisovacZaznamu(std::unique_ptr<VystupZaznamu> vystup, std::string cesta, bool prazdny,
                     std::size_t nejvicVPameti = NEJVIC_V_PAMETI);
    // No file yet: lines are dropped without a failure until otevri.
    ZapisovacZaznamu();
    ~ZapisovacZaznamu();
    ZapisovacZaznamu(const ZapisovacZaznamu&) = delete;
    ZapisovacZaznamu& operator=(const ZapisovacZaznamu&) = delete;

    // The file of a writer made without one; false, with chyba, when it cannot be opened.
    bool otevri(const std::string& cesta);
    bool jeOtevreny() const { return vystup_ != nullptr; }

    // Writes one line (the first line of an empty file carries "verze"), after the lines that
    // wait; true once all of them are in the file. Hands the file to the disk when the last
    // hand-over is a second of the event's clock ago.
    bool zapis(const Udalost& udalost);
    // Hands what was written to the disk now.
    void naDisk();

    Stav stav() const { return stav_; }
    bool vPoradku() const { return stav_ == Stav::vPoradku && chyba_.empty(); }
    // The failure in Czech, naming the file, while lines wait or since the log ended; empty
    // while all is well.
    const std::string& chyba() const { return chyba_; }
    std::size_t cekajicichBajtu() const { return cekajicichBajtu_; }

  private:
    bool vyprazdni();
    void selhani(const char* co, const std::string& duvod, Stav stav);

    std::string cesta_;
    std::unique_ptr<VystupZaznamu> vystup_;
    std::size_t nejvicVPameti_ = NEJVIC_V_PAMETI;
    bool prazdny_ = false;  // nothing was written or waits: the next line carries "verze"
    std::deque<std::string> cekajici_;
    std::size_t cekajicichBajtu_ = 0;
    std::size_t zapsanoZPrvni_ = 0;  // of the first waiting line, the bytes already in the file
    bool nezapsanoNaDisk_ = false;
    std::int64_t posledniNaDisk_ = 0;
    Stav stav_ = Stav::vPoradku;
    std::string chyba_;
};

}  // namespace vorlenta
