#include "formatrozjizdek.h"

namespace vorlenta {

std::string_view kodFormatu(FormatRozjizdek format) {
    switch (format) {
        case FormatRozjizdek::rotace:
            return "rotace";
        case FormatRozjizdek::podlePoradi:
            return "podle-poradi";
        case FormatRozjizdek::finale:
            return "finale";
        case FormatRozjizdek::najednou:
            break;
    }
    return "najednou";
}

std::optional<FormatRozjizdek> formatZKodu(std::string_view kod) {
    for (const FormatRozjizdek format : VSECHNY_FORMATY) {
        if (kodFormatu(format) == kod) {
            return format;
        }
    }
    return std::nullopt;
}

std::string_view nazevFormatu(FormatRozjizdek format) {
    switch (format) {
        case FormatRozjizdek::rotace:
            return "Rotace";
        case FormatRozjizdek::podlePoradi:
            return "Rozjížďky podle pořadí";
        case FormatRozjizdek::finale:
            return "Finále";
        case FormatRozjizdek::najednou:
            break;
    }
    return "Všichni najednou";
}

}  // namespace vorlenta
