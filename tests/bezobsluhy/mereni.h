#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "deni.h"

namespace vorlenta {

class PrenosZavodu;
class Tabule;

// How long after a car crossed the line the program had the lap: at the race's input (the
// race feed's report of the lap) and on the board (the end of the paint that drew the row's lap
// count). Times are the system's monotonic clock, which the simulated unit on the same machine
// uses to say when its cars crossed (see its crossings file). Laps that come before the board
// is on the full screen wait for it and are not timed.
class MereniZpozdeni : public QObject {
    Q_OBJECT
  public:
    // The stages a lap is timed at. A new view of the race adds its stage here, with its name
    // in kNazvyUseku, and calls oznac() where its event about the lap arrives. TELEFON: the
    // live results' event stream at a client (KlientUdalosti).
    enum Usek { VSTUP, TABULE, TELEFON, POCET_USEKU };

    MereniZpozdeni(const PrenosZavodu& prenos, Tabule& tabule,
                   std::function<bool()> tabuleNaObrazovce, QObject* rodic = nullptr);

    // Median, 95th percentile and maximum per stage, in Czech, of the laps whose crossing the
    // simulator's crossings file names; a line per stage.
    QString vysledek(const QString& souborPrujezdu) const;

    // The lap of a channel (1..8) with this crossing time of the unit reached the stage now.
    void oznac(int kanal, std::int32_t casJednotky, Usek usek);
    // The racer's `kolo`-th lap of the race reached the stage at `ms` (the monotonic clock).
    void oznacKolo(int kanal, int kolo, double ms, Usek usek);

  protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

  private:
    struct Kolo {
        int kanal = 0;
        int cislo = 0;  // the racer's lap count after it
        std::int32_t casJednotky = 0;
        std::array<std::optional<double>, POCET_USEKU> ms{};
    };

    static double ted();
    void priDeni(const Deni& deni);
    void oznac(std::size_t kolo, Usek usek);

    Tabule& tabule_;
    std::function<bool()> tabuleNaObrazovce_;
    std::vector<Kolo> kola_;
    std::map<int, std::vector<std::size_t>> naTabuli_;  // racer row: laps not yet on the board
    bool kresli_ = false;                               // the paint goes on to the board
};

}  // namespace vorlenta
