#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/string_body.hpp>
#include <memory>
#include <optional>
#include <string>

#include "limityserveru.h"
#include "odpoved.h"
#include "poctyklientu.h"

namespace vorlenta {

class ObsluhaSpojeni;

// One client's connection as the server reads its requests and answers them, every wait
// bounded (a read that takes too long is cancelled, so that the client can still be told why): the
// first byte of a request within the idle time, the request whole (no more than its limit) within
// the request's time, each answer taken by the client within the write limit. A request the server
// cannot serve is always answered before the connection closes (400, 405, 408, 413, 414, 503), and
// the connection is closed so that the client reads that answer (what it still sends is read and
// dropped for a moment). A connection over the server's limits only waits briefly for its request
// and is told 503. The event stream leaves it for a stream of the server's
// (`ObsluhaSpojeni::prevezmiProud`). A route of another room (which also takes POST) answers
// later, within its own time limit, or the client is told 504.
class Spojeni : public std::enable_shared_from_this<Spojeni> {
  public:
    // misto: the connection's place among the clients, or among those only told 503.
    Spojeni(boost::asio::ip::tcp::socket socket, ObsluhaSpojeni& obsluha,
            const LimityServeru& limity, std::string klic, PoctyKlientu::Misto misto);

    void zacni();

  private:
    using Chyba = boost::beast::error_code;

    void hlidej(std::chrono::milliseconds cekani);
    bool vyprselo(Chyba& chyba);
    void cekejNaPozadavek();
    void ctiHlavicku();
    void poHlavicce(Chyba chyba);
    void poPozadavku(Chyba chyba);
    void cekejNaTrasu();
    void odpovez(Odpoved o);
    void posli(Odpoved o, bool hlavaBezTela, bool dal);
    void poOdeslani(Chyba chyba, bool dal);
    void dozni();
    void ctiDoKonce();
    void zavri();
    bool jenRadekPozadavku() const;

    boost::beast::tcp_stream spojeni_;
    ObsluhaSpojeni& obsluha_;
    const LimityServeru& limity_;
    const std::string klic_;
    std::optional<PoctyKlientu::Misto> misto_;  // none once the connection closed
    const bool odmitnuto_;
    boost::asio::steady_timer hlidac_;
    unsigned hlidani_ = 0;  // the watch in force; an older one that fires does nothing
    bool vyprselo_ = false;
    bool cekaNaTrasu_ = false;  // a route's answer is awaited for the request read last
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    boost::beast::http::response<boost::beast::http::span_body<const char>> odpoved_;
    std::shared_ptr<const std::string> telo_;
    unsigned verze_ = 11;
    int pozadavku_ = 0;
};

}  // namespace vorlenta
