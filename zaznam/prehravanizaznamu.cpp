/*
 * Drives a whole replay in one loop: CteckaZaznamu yields an event, the player passes it to the
 * engine, then the followers are called, poUdalosti before snimek. What the engine reports while
 * it takes an event is gathered on the side and leaves with that event's snapshot. The first fault
 * ends the loop, and the checks after it settle which kind of ending the caller gets.
 */
#include "prehravanizaznamu.h"

#include <exception>
#include <utility>
#include <vector>

#include "ctenizaznamu.h"
#include "pocitadlozavodu.h"

namespace vorlenta {

namespace {

// The snapshots of a replay, as the race controller builds them after every input.
class SnimkyPrehravani {
  public:
    void deni(const Deni& deni) { deni_.push_back(deni); }

    // The counter takes the event before the snapshot is built, so the race number and start
    // already include it. Taking deni_ by exchange leaves it empty, so a report goes out with one
    // snapshot only.
    SnimekZavodu poUdalosti(const Udalost& udalost, const PrehravacZaznamu& prehravac) {
        pocitadlo_.udalost(udalost);
        const OkolnostiSnimku okolnosti{.cislo = ++vstupy_,
                                        .cisloZavodu = pocitadlo_.cislo(),
                                        .zahajen = pocitadlo_.zahajen(),
                                        .titulek = prehravac.titulek()};
        return sestavSnimek(prehravac.zavod(), prehravac.nastaveni(), okolnosti,
                            std::exchange(deni_, {}));
    }

  private:
    PocitadloZavodu pocitadlo_;
    std::uint64_t vstupy_ = 0;
    std::vector<Deni> deni_;
};

// Whoever follows the reports is the replay's only while it runs, whatever ends it.
class SledovaniDeni {
  public:
    SledovaniDeni(PrehravacZaznamu& prehravac, std::function<void(const Deni&)> sledovani)
        : prehravac_(prehravac) {
        prehravac_.sledujDeni(std::move(sledovani));
    }
    // The callback refers to locals of prehrajZaznam while the player belongs to the caller, so it
    // must be detached even when a follower throws.
    ~SledovaniDeni() { prehravac_.sledujDeni({}); }
    SledovaniDeni(const SledovaniDeni&) = delete;
    SledovaniDeni& operator=(const SledovaniDeni&) = delete;

  private:
    PrehravacZaznamu& prehravac_;
};

ChybaPrehravani chybaUdalosti(std::size_t radek, const char* duvod) {
    return {.druh = ChybaPrehravani::Druh::udalost,
            .radek = radek,
            .zprava = "Řádek " + std::to_string(radek) +
                      " záznamu: závod tuto událost nezpracoval (" + duvod + ")."};
}

}  // namespace

KonecPrehravani prehrajZaznam(std::istream& zaznam, PrehravacZaznamu& prehravac,
                              const SledovaniPrehravani& sledovani) {
    SnimkyPrehravani snimky;
    // Declared after snimky and so destroyed before it: the callback never outlives the list it
    // fills.
    const SledovaniDeni sledovaniDeni(prehravac, [&](const Deni& deni) {
        if (sledovani.snimek) {
            snimky.deni(deni);
        }
        if (sledovani.deni) {
            sledovani.deni(deni);
        }
    });
    CteckaZaznamu ctecka(zaznam);
    KonecPrehravani konec;
    while (const auto udalost = ctecka.dalsi()) {
        // Only the engine's step is guarded; the followers below are called outside the try, so
        // their exceptions reach the caller.
        try {
            prehravac.proved(*udalost);
        } catch (const std::exception& vyjimka) {
            konec.chyba = chybaUdalosti(ctecka.cisloRadku(), vyjimka.what());
            break;
        }
        if (sledovani.poUdalosti) {
            sledovani.poUdalosti(*udalost, ctecka.cisloRadku(), prehravac);
        }
        // The program's end takes no input of the race: the feed gives out nothing for it.
        if (sledovani.snimek && udalost->druh != DruhUdalosti::konec) {
            sledovani.snimek(snimky.poUdalosti(*udalost, prehravac), *udalost, prehravac);
        }
    }
    // An engine fault takes precedence, then the reader's own, then the stream's state.
    if (!konec.chyba && !ctecka.chyba().empty()) {
        konec.chyba = ChybaPrehravani{.druh = ChybaPrehravani::Druh::radek,
                                      .radek = ctecka.cisloRadku(),
                                      .zprava = ctecka.chyba()};
    } else if (!konec.chyba && zaznam.bad()) {
        konec.chyba = ChybaPrehravani{.druh = ChybaPrehravani::Druh::cteni,
                                      .radek = ctecka.cisloRadku(),
                                      .zprava = "Záznam závodu nelze dočíst."};
    }
    if (!konec.chyba) {
        konec.useknuto = ctecka.useknuto();
    }
    return konec;
}

}  // namespace vorlenta
