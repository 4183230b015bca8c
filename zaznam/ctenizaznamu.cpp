#include "ctenizaznamu.h"

#include "radekzaznamu.h"

namespace vorlenta {

bool CteckaZaznamu::ctiRadek(std::string& radek, bool& prilisDlouhy) {
    std::streambuf* zdroj = vstup_.rdbuf();
    if (zdroj == nullptr) {
        return false;
    }
    using Znaky = std::streambuf::traits_type;
    auto znak = zdroj->sbumpc();
    if (Znaky::eq_int_type(znak, Znaky::eof())) {
        return false;
    }
    // A line too long for memory is read to its end but not kept.
    for (; !Znaky::eq_int_type(znak, Znaky::eof()) && Znaky::to_char_type(znak) != '\n';
         znak = zdroj->sbumpc()) {
        if (radek.size() < NEJDELSI_RADEK_ZAZNAMU) {
            radek += Znaky::to_char_type(znak);
        } else {
            prilisDlouhy = true;
        }
    }
    return true;
}

std::optional<Udalost> CteckaZaznamu::dalsi() {
    if (!chyba_.empty()) {
        return std::nullopt;
    }
    std::string radek;
    bool prilisDlouhy = false;
    if (!ctiRadek(radek, prilisDlouhy)) {
        return std::nullopt;
    }
    ++cisloRadku_;
    if (prilisDlouhy) {
        chyba_ = "Řádek " + std::to_string(cisloRadku_) + " záznamu je delší než " +
                 std::to_string(NEJDELSI_RADEK_ZAZNAMU) + " bajtů.";
        return std::nullopt;
    }
    auto precteny = ctiRadekZaznamu(radek, cisloRadku_);
    chyba_ = std::move(precteny.chyba);
    return std::move(precteny.udalost);
}

}  // namespace vorlenta
