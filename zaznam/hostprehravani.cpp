/*
 * Stands in for the user while a log is replayed: what the engine says, asks or plays becomes
 * text, and no question waits for a person.
 */
#include "hostprehravani.h"

namespace vorlenta {

void HostPrehravani::zprava(const std::string& text, const std::string& titulek, Ikona) {
    if (vypis_ != nullptr) {
        *vypis_ << "zprava " << titulek << ": " << text << '\n';
    }
}

bool HostPrehravani::otazka(const std::string& text, const std::string& titulek, Ikona) {
    if (vypis_ != nullptr) {
        *vypis_ << "otazka " << titulek << ": " << text << '\n';
    }
    const bool ano = odpoved_.value_or(true);
    // Used up by one question: a No set for it does not carry over to the next, which falls back
    // to Yes.
    odpoved_.reset();
    return ano;
}

void HostPrehravani::zadal(std::string_view udalost, const std::string& kdo) {
    if (vypis_ != nullptr) {
        *vypis_ << "zadal " << udalost << ": " << kdo << '\n';
    }
}

void HostPrehravani::zvuk(const std::string& cesta) {
    if (vypis_ != nullptr) {
        *vypis_ << "zvuk " << cesta << '\n';
    }
}

void HostPrehravani::deni(const Deni& deni) {
    if (sledovani_) {
        sledovani_(deni);
    }
}

}  // namespace vorlenta
