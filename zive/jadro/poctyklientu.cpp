/*
 * Counts the connections, streams and refusals, in total and per address, and hands out a movable
 * place for each one admitted. The place remembers what it was counted as, and its destructor
 * takes exactly that back. It points to the counter, which therefore must outlive it.
 */
#include "poctyklientu.h"

#include <utility>

namespace vorlenta {

PoctyKlientu::Misto::Misto(PoctyKlientu& pocty, std::string klic, bool odmitnute)
    : pocty_(&pocty), klic_(std::move(klic)), odmitnute_(odmitnute) {}

// The emptied source no longer frees anything, so a place that is passed on is still given back
// once.
PoctyKlientu::Misto::Misto(Misto&& jine) noexcept
    : pocty_(std::exchange(jine.pocty_, nullptr)),
      klic_(std::move(jine.klic_)),
      odmitnute_(jine.odmitnute_),
      proud_(jine.proud_) {}

PoctyKlientu::Misto& PoctyKlientu::Misto::operator=(Misto&& jine) noexcept {
    if (this != &jine) {
        // The place held until now is given back before its key and flags are overwritten, as
        // these say which counts to lower.
        uvolni();
        pocty_ = std::exchange(jine.pocty_, nullptr);
        klic_ = std::move(jine.klic_);
        odmitnute_ = jine.odmitnute_;
        proud_ = jine.proud_;
    }
    return *this;
}

PoctyKlientu::Misto::~Misto() {
    uvolni();
}

void PoctyKlientu::Misto::uvolni() {
    if (pocty_ != nullptr) {
        std::exchange(pocty_, nullptr)->uvolni(*this);
    }
}

PoctyKlientu::PoctyKlientu(Limity limity) : limity_(limity) {}

std::optional<PoctyKlientu::Misto> PoctyKlientu::spojeni(const std::string& klic) {
    if (spojeni_ >= limity_.spojeni) {
        return std::nullopt;
    }
    Adresa& a = adresy_[klic];
    if (a.spojeni >= limity_.naAdresu) {
        // The lookup above creates a missing entry. With a per-address limit of 0 it would stay
        // behind with no place to remove it later.
        if (a.spojeni == 0 && a.odmitnutych == 0) {
            adresy_.erase(klic);
        }
        return std::nullopt;
    }
    ++a.spojeni;
    ++spojeni_;
    return Misto(*this, klic, false);
}

std::optional<PoctyKlientu::Misto> PoctyKlientu::odmitnute(const std::string& klic) {
    if (odmitanych_ >= limity_.odmitanych) {
        return std::nullopt;
    }
    Adresa& a = adresy_[klic];
    if (a.odmitnutych >= limity_.odmitanychNaAdresu) {
        if (a.spojeni == 0 && a.odmitnutych == 0) {
            adresy_.erase(klic);
        }
        return std::nullopt;
    }
    ++a.odmitnutych;
    ++odmitanych_;
    return Misto(*this, klic, true);
}

bool PoctyKlientu::naProud(Misto& misto) {
    // A second call for a stream answers true without counting it twice; a refused connection can
    // never become one.
    if (misto.pocty_ != this || misto.odmitnute_ || misto.proud_) {
        return misto.proud_;
    }
    Adresa& a = adresy_[misto.klic_];
    if (proudu_ >= limity_.proudu || a.proudu >= limity_.proudyNaAdresu) {
        return false;
    }
    ++a.proudu;
    ++proudu_;
    misto.proud_ = true;
    return true;
}

void PoctyKlientu::uvolni(const Misto& misto) {
    const auto a = adresy_.find(misto.klic_);
    if (a == adresy_.end()) {
        return;
    }
    if (misto.odmitnute_) {
        --a->second.odmitnutych;
        --odmitanych_;
    } else {
        --a->second.spojeni;
        --spojeni_;
    }
    // A stream is counted as a connection too, so both counts go down.
    if (misto.proud_) {
        --a->second.proudu;
        --proudu_;
    }
    // Streams need no test here: none is left once the address has no connections.
    if (a->second.spojeni <= 0 && a->second.odmitnutych <= 0) {
        adresy_.erase(a);
    }
}

}  // namespace vorlenta
