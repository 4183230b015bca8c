#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "nastavenitabletu.h"
#include "rizenizavodu.h"
#include "stavreditele.h"

namespace vorlenta {

class TrasaReditele;

// The director's page as the program runs it, on the race's thread: it follows the race feed
// for the page, turns the page on and off (off: every device's session ends and the racers'
// links are void; on again: new ones), and hands each action the server brings to the race
// controller as the same input the keyboard gives, with its answer back to the device and a line
// in the list of what was done. The route it gives the live results' server serves the page.
class ReditelNaTabletu : public QObject {
    Q_OBJECT
  public:
    explicit ReditelNaTabletu(RizeniZavodu& rizeni, QObject* rodic = nullptr);
    ~ReditelNaTabletu() override;

    // What the live results' server serves of the page.
    std::shared_ptr<TrasaReditele> trasa() const { return trasa_; }

    // The options take effect: a page turned off, or on with another code or session time,
    // ends every session; the racers' stop buttons follow at once.
    void pouzij(const NastaveniTabletu& nastaveni);
    const NastaveniTabletu& nastaveni() const { return nastaveni_; }

    // How the next heat of a club evening starts ("Další rozjížďka"): the reason when it cannot,
    // none when it started. Without it the page offers no next heat.
    using DalsiRozjizdka = std::function<std::optional<std::string>()>;
    void nastavDalsiRozjizdku(DalsiRozjizdka dalsi);

    // The race as the feed gave it last (the racers' names for their links).
    const SnimekZavodu& snimek() const { return *rizeni_.snimek(); }
    // Racer N's stop link's token while the page is on; empty while off.
    std::string tokenJezdce(int kanal) const;
    // The list of what was done, as the page shows it.
    DenikReditele denik() const;

  private:
    void proved(const AkceReditele& akce, const StavReditele::Puvod& puvod,
                const TrasaServeru::Hotovo& hotovo);
    RizeniZavodu::Odpoved odpoved(const AkceReditele& akce, const std::string& kdo,
                                  const TrasaServeru::Hotovo& hotovo);
    void zapis(const AkceReditele& akce, const std::string& kdo,
               const std::optional<std::string>& odmitnuti, const TrasaServeru::Hotovo& hotovo);

    RizeniZavodu& rizeni_;
    const std::shared_ptr<StavReditele> stav_;
    std::shared_ptr<TrasaReditele> trasa_;
    NastaveniTabletu nastaveni_;
    DalsiRozjizdka dalsiRozjizdka_;
};

}  // namespace vorlenta
