#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kolazavodu.h"
#include "limityserveru.h"
#include "obsluhaspojeni.h"
#include "ochranakodu.h"
#include "poctyklientu.h"
#include "snimekzavodu.h"
#include "souborystranek.h"
#include "vydavatelstavu.h"

namespace vorlenta {

class ProudUdalosti;

// The live results' web server: the pages from the program's own resources, the race as JSON
// and as an event stream, the laps and the results file. It answers GET and HEAD only and
// changes nothing. One thread of its own serves every client, event-driven (Boost.Beast on
// Boost.Asio): no thread per client, so a full hall costs a few buffers per phone, and the
// race thread only hands it snapshots (pridej), so no client, however slow or many, can hold
// up a poll, a paint or a log write. Made for one run: spust() once, then zastav() or the
// destructor.
class ServerZive : private ObsluhaSpojeni {
  public:
    // kola: the race's lap list, which outlives the server and is filled by its owner; none:
    // the server keeps a list of its own and fills it from pridej().
    explicit ServerZive(LimityServeru limity = {}, std::shared_ptr<KolaZavodu> kola = {});
    ~ServerZive();
    ServerZive(const ServerZive&) = delete;
    ServerZive& operator=(const ServerZive&) = delete;

    // Listens on the address and port (0: any free port) and serves from now on. An access
    // code, when not empty, guards every request (it must be valid, see platnyKod). False,
    // with the reason in Czech, for a code that is not valid or an address that cannot be
    // listened on (a port another program has, an address this machine does not have).
    bool spust(const std::string& adresa, int port, const std::string& kod, std::string& chyba);
    // Stops listening and closes every connection at once; returns when its thread has ended.
    void zastav();

    // The port listened on; 0 before spust().
    int port() const { return port_; }
    // The connections open now, those told that the server is full included.
    int klienti() const { return pocty_.spojeni() + pocty_.odmitanych(); }
    // The event streams open now.
    int proudu() const { return pocty_.proudu(); }

    // From the race thread, for every snapshot of the feed.
    void pridej(SnimekPtr snimek);

    // The championships' standings for /serie (/api/serie), asked on the server's thread for
    // every request: a whole JSON text. Set before spust(); without it the page lists none.
    using ZdrojSerie = std::function<std::shared_ptr<const std::string>()>;
    void nastavSerie(ZdrojSerie zdroj) { serie_ = std::move(zdroj); }

  private:
    using Tcp = boost::asio::ip::tcp;

    Odpoved odpovez(const Pozadavek& pozadavek, const std::string& klic) override;
    bool prevezmiProud(boost::beast::tcp_stream& spojeni, PoctyKlientu::Misto& misto,
                       const Odpoved& hlava, unsigned verze) override;
    Odpoved obsah(const Pozadavek& pozadavek, std::string_view cesta) const;
    Odpoved soubor(const Pozadavek& pozadavek, const SouboryStranek::Soubor& s) const;
    Odpoved kola(std::string_view cil) const;
    Odpoved vysledky() const;
    Odpoved fotka(int kanal) const;
    void prijimej();
    void pockejNaPrijem(std::chrono::milliseconds cekani);
    void prijmi(Tcp::socket socket);
    void rozesli(const VydaniPtr& vydani);

    const LimityServeru limity_;
    const bool vlastniKola_;
    const std::shared_ptr<KolaZavodu> kola_;
    VydavatelStavu vydavatel_;
    ZdrojSerie serie_;
    const SouboryStranek soubory_;
    PoctyKlientu pocty_;
    std::unique_ptr<OchranaKodu> ochrana_;
    // The server thread's own, made by spust() and gone after zastav().
    std::unique_ptr<boost::asio::io_context> io_;
    std::unique_ptr<Tcp::acceptor> akceptor_;
    std::unique_ptr<boost::asio::steady_timer> pauza_;
    std::vector<std::weak_ptr<ProudUdalosti>> proudy_;
    VydaniPtr aktualni_;  // the newest change the streams were given
    std::thread vlakno_;
    int port_ = 0;
};

}  // namespace vorlenta
