#pragma once

#include <deque>
#include <utility>

#include "zaneprazdneni.h"

namespace vorlenta {

// The inputs of a race handled one at a time. The engine's messages and questions are modal,
// and inputs (timer ticks, the line) arrive while one is open: an input that comes while
// another is being handled waits, in order, until that one is done, so that whoever handles
// them never runs inside itself and takes them in the order they came. The race controller and
// the engine with its log both keep their inputs this way.
template <typename Vstup>
class FrontaVstupu {
  public:
    // Hands the input to `proved` now, and then every input that came meanwhile; while another
    // is being handled, it waits for that one instead.
    template <typename Provedeni>
    void predej(Vstup vstup, Provedeni&& proved) {
        if (zpracovava_) {
            cekajici_.push_back(std::move(vstup));
            return;
        }
        const Zaneprazdneni zaneprazdneni(zpracovava_);
        proved(vstup);
        while (!cekajici_.empty()) {
            const Vstup dalsi = std::move(cekajici_.front());
            cekajici_.pop_front();
            proved(dalsi);
        }
    }

    // An input is being handled, or the ones that waited behind it.
    bool zpracovava() const { return zpracovava_; }
    // The waiting inputs of which `zahodit` holds are dropped.
    template <typename Podminka>
    void zahod(Podminka&& zahodit) {
        std::erase_if(cekajici_, std::forward<Podminka>(zahodit));
    }

  private:
    std::deque<Vstup> cekajici_;
    bool zpracovava_ = false;
};

}  // namespace vorlenta
