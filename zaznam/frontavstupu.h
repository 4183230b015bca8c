#pragma once

#include <deque>
#include <utility>

#include "zaneprazdneni.h"

namespace vorlenta {

// The inputs of a race handled one at a time. The engine's messages and questions are modal,
// and inputs (timer ticks, the line) arrive while one is open: an input that comes while another
// is being handled waits, in order, until that one is done, so that whoever handles them never
// runs inside itself and takes them in the order they came. The race controller and the engine
// with its log both keep their inputs this way. The controller hands what waited over in slices
// (`dost`), so that a long queue behind a box does not hold the window still: the rest waits, in
// order and before anything that comes later, until pokracuj.
template <typename Vstup>
class FrontaVstupu {
  public:
    // Hands the input to `proved` now, and then every input that came meanwhile; while another
    // is being handled, or a slice has ended, it waits for them instead.
    template <typename Provedeni>
    void predej(Vstup vstup, Provedeni&& proved) {
        predej(std::move(vstup), std::forward<Provedeni>(proved), [] { return false; });
    }
    // The same, asking `dost()` before each input that waited: true ends the slice. True when
    // inputs are left for pokracuj.
    template <typename Provedeni, typename Dost>
    bool predej(Vstup vstup, Provedeni&& proved, Dost&& dost) {
        if (zpracovava()) {
            cekajici_.push_back(std::move(vstup));
            return false;
        }
        {
            const Zaneprazdneni zaneprazdneni(zpracovava_);
            proved(vstup);
        }
        return dokonci(proved, dost);
    }
    // The next slice of what waits after a slice ended; true when inputs are still left. Does
    // nothing while an input is being handled (a box of the slice's own is open).
    template <typename Provedeni, typename Dost>
    bool pokracuj(Provedeni&& proved, Dost&& dost) {
        if (zpracovava_ || !std::exchange(pozastavena_, false)) {
            return false;
        }
        return dokonci(proved, dost);
    }

    // An input is being handled, or the ones that waited behind it wait for the next slice.
    bool zpracovava() const { return zpracovava_ || pozastavena_; }
    bool pozastavena() const { return pozastavena_; }
    std::size_t cekajicich() const { return cekajici_.size(); }
    // The input that came last of those waiting, which a newer one may stand in for; none when
    // nothing waits.
    Vstup* posledniCekajici() { return cekajici_.empty() ? nullptr : &cekajici_.back(); }
    // The waiting inputs of which `zahodit` holds are dropped.
    template <typename Podminka>
    void zahod(Podminka&& zahodit) {
        std::erase_if(cekajici_, std::forward<Podminka>(zahodit));
    }

  private:
    template <typename Provedeni, typename Dost>
    bool dokonci(Provedeni& proved, Dost& dost) {
        const Zaneprazdneni zaneprazdneni(zpracovava_);
        while (!cekajici_.empty()) {
            if (dost()) {
                pozastavena_ = true;
                return true;
            }
            const Vstup dalsi = std::move(cekajici_.front());
            cekajici_.pop_front();
            proved(dalsi);
        }
        return false;
    }

    std::deque<Vstup> cekajici_;
    bool zpracovava_ = false;
    bool pozastavena_ = false;
};

}  // namespace vorlenta
