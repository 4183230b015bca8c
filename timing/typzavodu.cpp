#include "typzavodu.h"

#include "tabulkatextu.h"

namespace vorlenta {

namespace {

// Every text of a kind, once: as users read it, and as the race log, the live page and the
// remembered options name it.
struct TextyTypu {
    TypZavodu typ;
    std::string_view nazev;
    std::string_view kod;
};

constexpr std::array<TextyTypu, VSECHNY_TYPY.size()> TEXTY_TYPU{{
    {TypZavodu::naKola, "Závod na kola", "na_kola"},
    {TypZavodu::naCas, "Závod na čas", "na_cas"},
    {TypZavodu::kvalifikace, "Kvalifikace", "kvalifikace"},
    {TypZavodu::trenink, "Trénink", "trenink"},
}};

const TextyTypu& textyTypu(TypZavodu typ) {
    return radekTabulky(TEXTY_TYPU, &TextyTypu::typ, typ);
}

}  // namespace

std::string_view nazevTypu(TypZavodu typ) {
    return textyTypu(typ).nazev;
}

std::string_view kodTypu(TypZavodu typ) {
    return textyTypu(typ).kod;
}

std::optional<TypZavodu> typZKodu(std::string_view kod) {
    for (const TextyTypu& texty : TEXTY_TYPU) {
        if (texty.kod == kod) {
            return texty.typ;
        }
    }
    return std::nullopt;
}

}  // namespace vorlenta
