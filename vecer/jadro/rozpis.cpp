/*
 * Decides whether a round's heats can be made for n entrants on k channels, has them built and
 * writes them as text. rozpis first asks chybaRozpisu and throws its reason, so the builders from
 * rotace.h and skupiny.h get only counts and options that have passed. The checks run in a fixed
 * order, because counting the finals with poleFinale relies on the earlier ones.
 */
#include "rozpis.h"

#include <stdexcept>

#include "rotace.h"
#include "skupiny.h"

namespace vorlenta {

namespace {

std::string chybaVoleb(FormatRozjizdek format, int k, const VolbyRozpisu& volby) {
    if (volby.postup < 0 || volby.nejvyseFinale < 0) {
        return "Postup a počet finále nesmějí být záporné.";
    }
    if (format != FormatRozjizdek::finale && (volby.postup > 0 || volby.nejvyseFinale > 0)) {
        return "Postup a počet finále platí jen pro formát finale.";
    }
    // A postup below k leaves each final at least one seeded place; with none, the loop in
    // poleFinale that adds finals could not reach n.
    if (volby.postup >= k) {
        return "Postup (" + std::to_string(volby.postup) + ") musí být menší než počet kanálů (" +
               std::to_string(k) + ").";
    }
    return {};
}

}  // namespace

std::string chybaRozpisu(FormatRozjizdek format, int n, int k, const VolbyRozpisu& volby) {
    if (k < 1 || k > NEJVIC_KANALU) {
        return "Počet kanálů musí být 1 až 8, ne " + std::to_string(k) + ".";
    }
    if (n < 1 || n > NEJVIC_UCASTNIKU) {
        return "Počet účastníků musí být 1 až 999, ne " + std::to_string(n) + ".";
    }
    if (std::string chyba = chybaVoleb(format, k, volby); !chyba.empty()) {
        return chyba;
    }
    if (format == FormatRozjizdek::najednou && n > k) {
        return "Všichni najednou: " + std::to_string(n) + " účastníků se nevejde na " +
               std::to_string(k) + " kanálů.";
    }
    if (format == FormatRozjizdek::finale) {
        // nejvyseFinale has already capped this count. Without a cap, n = 60, k = 4 and postup 2
        // need 29 finals (29 * 2 + 2 = 60), which is refused.
        const auto finale = static_cast<int>(poleFinale(n, k, volby).size());
        if (finale > NEJVIC_FINALE) {
            return "Finále by bylo " + std::to_string(finale) + ", víc než 26 (A až Z).";
        }
    }
    return {};
}

Rozpis rozpis(FormatRozjizdek format, int n, int k, const VolbyRozpisu& volby) {
    if (const std::string chyba = chybaRozpisu(format, n, k, volby); !chyba.empty()) {
        throw std::invalid_argument(chyba);
    }
    switch (format) {
        case FormatRozjizdek::rotace:
            return rozpisRotace(n, k);
        case FormatRozjizdek::podlePoradi:
            return rozpisSkupin(n, k, volby, false);
        case FormatRozjizdek::finale:
            return rozpisSkupin(n, k, volby, true);
        case FormatRozjizdek::najednou:
            break;
    }
    // Here n <= k has been checked, so the default options give a single group with entrant i on
    // channel i.
    return rozpisSkupin(n, k, {}, false);
}

std::string oznaceniFinale(int finale) {
    return std::string(1, static_cast<char>('A' + finale));
}

std::string oznaceniMista(const RozjizdkaRozpisu& rozjizdka, const MistoRozpisu& misto) {
    if (misto.nasazeni > 0) {
        return std::to_string(misto.nasazeni);
    }
    // Racers move up from the next lower final, one letter further on: final 0 with postupujici 1
    // gives "B1".
    return oznaceniFinale(rozjizdka.finale + 1) + std::to_string(misto.postupujici);
}

std::string textRozpisu(const Rozpis& rozpis) {
    std::string text;
    for (std::size_t h = 0; h < rozpis.size(); ++h) {
        for (const MistoRozpisu& misto : rozpis[h].mista) {
            text += std::to_string(h + 1) + '\t' + std::to_string(misto.kanal) + '\t' +
                    oznaceniMista(rozpis[h], misto) + '\n';
        }
    }
    return text;
}

}  // namespace vorlenta
