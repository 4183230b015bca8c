#pragma once

#include <optional>
#include <string>

#include "hostzavodu.h"

namespace vorlenta {

class Casovace;
class Dialogy;
class Oznameni;
class PrehravacZvuku;
class PrenosZavodu;

// What the race engine asks of the world while the race controller runs it: its modal boxes
// through the program's dialogs (scriptable in tests), what the race director's tools refuse as
// a notice, its sounds and the poll timer. What the
// engine reports goes to the race feed; its title is kept for the feed's next snapshot.
//
// The engine stops the poll timer before it asks whether to go on with a silent unit. The line
// is still read while that question is open (what comes in waits for the answer), so the stop
// is only noted here; the controller stops the polls once the answer is No.
class HostRizeni : public HostZavodu {
  public:
    HostRizeni(Dialogy& dialogy, Oznameni& oznameni, PrehravacZvuku& zvuky, Casovace& casovace,
               PrenosZavodu& prenos);

    void zprava(const std::string& text, const std::string& titulek, Ikona ikona) override;
    void oznam(const std::string& text, const std::string& titulek, Ikona ikona) override;
    bool otazka(const std::string& text, const std::string& titulek, Ikona ikona) override;
    void zvuk(const std::string& cesta) override;
    void spustCasovacCteni(std::int32_t intervalMs) override;
    void zastavCasovacCteni() override;
    void nastavTitulek(const std::string& titulek) override;
    void deni(const Deni& deni) override;

    // While an input given from afar is in the engine (the director's tablet), its messages
    // are kept for the giver instead of shown: no box on the PC for what the tablet asked.
    void zachytavejZpravy(bool zachytavat);
    // The messages kept since zachytavejZpravy(true), one a line; none for none.
    std::optional<std::string> zachyceneZpravy() const { return zachycene_; }

    // The engine stopped the poll and has not started it again.
    bool cteniZastaveno() const { return cteniZastaveno_; }

    // The engine's last title; the controller sets the board's first one itself.
    const std::string& titulek() const { return titulek_; }
    void nastavTitulekTabule(const std::string& titulek) { titulek_ = titulek; }

  private:
    bool zachyt(const std::string& text);

    Dialogy& dialogy_;
    Oznameni& oznameni_;
    PrehravacZvuku& zvuky_;
    Casovace& casovace_;
    PrenosZavodu& prenos_;
    std::string titulek_;
    bool cteniZastaveno_ = false;
    bool zachytavat_ = false;
    std::optional<std::string> zachycene_;
};

}  // namespace vorlenta
