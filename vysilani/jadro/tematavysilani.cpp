/*
 * Builds topic strings and decides whether a track name can stand as one level of them.
 * chybaNazvuTrati runs its checks in order and returns the text of the first that fails, so a name
 * with several faults reports one. temaTrati joins its arguments unchecked, so a name has to pass
 * chybaNazvuTrati first.
 */
#include "tematavysilani.h"

#include <algorithm>

#include "kodovani.h"

namespace vorlenta {
namespace {

bool jeRidici(unsigned char znak) {
    return znak < 0x20 || znak == 0x7f;
}

bool jePokracovaciBajt(unsigned char znak) {
    return (znak & 0xc0) == 0x80;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per code
// point: "Dráha" is 6 bytes but 5 characters.
std::size_t pocetZnaku(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return !jePokracovaciBajt(static_cast<unsigned char>(c));
    }));
}

bool jeAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string temaTrati(std::string_view trat, std::string_view druh) {
    std::string tema("vorlenta/");
    tema.append(trat).append("/").append(druh);
    return tema;
}

std::string chybaNazvuTrati(std::string_view nazev) {
    if (nazev.empty()) {
        return "Název trati chybí.";
    }
    if (!jeAscii(nazev) && !jeVicebajtoveUtf8(nazev)) {
        return "Název trati není platný text.";
    }
    if (pocetZnaku(nazev) > NEJDELSI_NAZEV_TRATI) {
        return "Název trati může mít nejvýše " + std::to_string(NEJDELSI_NAZEV_TRATI) + " znaků.";
    }
    if (nazev.find_first_of("/+#") != std::string_view::npos) {
        return "Název trati nesmí obsahovat znaky /, + ani #.";
    }
    // The bytes of multi-byte characters are 0x80 or more, so jeRidici takes none of them for a
    // control character.
    if (std::any_of(nazev.begin(), nazev.end(),
                    [](char c) { return jeRidici(static_cast<unsigned char>(c)); })) {
        return "Název trati nesmí obsahovat řídicí znaky.";
    }
    if (nazev.front() == '$') {
        return "Název trati nesmí začínat znakem $.";
    }
    if (nazev.front() == ' ' || nazev.back() == ' ') {
        return "Název trati nesmí začínat ani končit mezerou.";
    }
    return {};
}

}  // namespace vorlenta
