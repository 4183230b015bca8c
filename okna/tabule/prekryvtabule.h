#pragma once

#include <array>
#include <string>
#include <vector>

#include "obdelnik.h"
#include "rozlozenitabule.h"
#include "snimekzavodu.h"

namespace vorlenta {

// What the board shows over its cells, following the race feed: the band across its top while
// the race director's track call stops the race ("ZÁVOD PŘERUŠEN"), for a moment after it
// ("ZÁVOD POKRAČUJE"), a crossing that counted no lap (during the call, or sooner than the
// shortest lap) for a moment in its racer's row, the racers whose laps were corrected, and the
// race director's penalties and warnings in each racer's row ("+5 s varování"). Moments are
// counted in logo ticks (one a second), so a test ticks them by hand.
class PrekryvTabule {
  public:
    enum class Pas { zadny, prerusen, pokracuje };

    static constexpr int TIKY_NEZAPOCTENO = 2;  // the mark stays one to two seconds
    static constexpr int TIKY_POKRACUJE = 3;

    // What a change needs repainted: the band, and the rows whose marks changed.
    struct Zmeny {
        bool pas = false;
        std::vector<int> radky;
    };

    Zmeny snimek(const SnimekZavodu& snimek);
    Zmeny tik();
    // A race restart: nothing of the last race stays over the board.
    void novyZavod();

    Pas pas() const;
    bool nezapocteno(int radek) const {
        return nezapocteno_.at(static_cast<std::size_t>(radek)) > 0;
    }
    bool opraven(int radek) const { return opraven_.at(static_cast<std::size_t>(radek)); }
    // The penalties' mark of the racer's row; empty without any.
    const std::string& penalizace(int radek) const {
        return penalizace_.at(static_cast<std::size_t>(radek));
    }

    static const char* textPasu(Pas pas);
    // "+5 s", "−1 kolo", "varování", "2× varování", joined by blanks.
    static std::string textPenalizace(const ZavodnikSnimku& zavodnik);
    // The band across the top of the board, as high as the header band.
    static Obdelnik oblastPasu(const RozlozeniTabule& rozlozeni);
    // The mark of a crossing that counted no lap: the unit strip under the last lap's time.
    static Obdelnik oblastNezapocteno(const RozlozeniTabule& rozlozeni, int radek);
    // The mark of corrected laps: a strip along the top of the laps cell.
    static Obdelnik oblastOpravy(const RozlozeniTabule& rozlozeni, int radek);
    // The penalties' mark: a strip along the top of the gap cell.
    static Obdelnik oblastPenalizace(const RozlozeniTabule& rozlozeni, int radek);
    // The track call's button in the header band, above the racers' action buttons.
    static Obdelnik tlacitkoPreruseni(const RozlozeniTabule& rozlozeni);

  private:
    bool prerusen_ = false;
    int pokracuje_ = 0;
    std::array<int, POCET_ZAVODNIKU> nezapocteno_{};
    std::array<bool, POCET_ZAVODNIKU> opraven_{};
    std::array<std::string, POCET_ZAVODNIKU> penalizace_{};
};

}  // namespace vorlenta
