#include "spojeni.h"

#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "obsluhaspojeni.h"
#include "odpovedi.h"

namespace vorlenta {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// A connection over the limits waits this long for its request (a client sends it as soon as
// it is connected) before it is told 503, and is read empty after the answer as long again:
// briefly, so that a flood of connections is answered quickly and holds few places. A closing
// connection within the limits reads what its client still sends for a second, so that the
// client gets the answer rather than a reset.
constexpr std::chrono::milliseconds CEKANI_ODMITNUTEHO{250};
constexpr std::chrono::milliseconds DOZNIVANI{1000};
constexpr std::size_t CTENI = 4096;

std::string_view text(beast::string_view t) {
    return {t.data(), t.size()};
}

// The client closed or reset the connection, or the server stops: nobody to answer.
bool odesel(const beast::error_code& chyba) {
    return chyba == http::error::end_of_stream || chyba == http::error::partial_message ||
           chyba == net::error::eof || chyba == net::error::connection_reset ||
           chyba == net::error::operation_aborted || chyba == net::error::bad_descriptor;
}

}  // namespace

Spojeni::Spojeni(net::ip::tcp::socket socket, ObsluhaSpojeni& obsluha, const LimityServeru& limity,
                 std::string klic, PoctyKlientu::Misto misto)
    : spojeni_(std::move(socket)),
      obsluha_(obsluha),
      limity_(limity),
      klic_(std::move(klic)),
      misto_(std::move(misto)),
      odmitnuto_(misto_->odmitnute()),
      hlidac_(spojeni_.get_executor()),
      buffer_(limity.pozadavek + CTENI) {}

void Spojeni::zacni() {
    cekejNaPozadavek();
}

// The stream's own time limit would close the socket; a read that takes too long is only
// cancelled instead, and its handler sees the time run out (vyprselo).
void Spojeni::hlidej(std::chrono::milliseconds cekani) {
    const unsigned hlidani = ++hlidani_;
    vyprselo_ = false;
    hlidac_.expires_after(cekani);
    hlidac_.async_wait([self = shared_from_this(), hlidani](Chyba chyba) {
        if (!chyba && hlidani == self->hlidani_) {
            self->vyprselo_ = true;
            Chyba e;
            self->spojeni_.socket().cancel(e);
        }
    });
}

// Ends the watch of the read that has just completed; whether its time ran out (its error is
// then the timeout's).
bool Spojeni::vyprselo(Chyba& chyba) {
    ++hlidani_;
    hlidac_.cancel();
    if (vyprselo_) {
        chyba = beast::error::timeout;
    }
    return vyprselo_;
}

// The idle time runs until the first byte of the next request; the request's own time from
// then. What is left of a pipelined request is read at once.
void Spojeni::cekejNaPozadavek() {
    spojeni_.expires_never();
    if (buffer_.size() > 0) {
        ctiHlavicku();
        return;
    }
    hlidej(odmitnuto_ ? CEKANI_ODMITNUTEHO : limity_.necinnost);
    spojeni_.async_read_some(buffer_.prepare(CTENI),
                             [self = shared_from_this()](Chyba chyba, std::size_t n) {
                                 self->vyprselo(chyba);
                                 if (chyba == beast::error::timeout && self->odmitnuto_) {
                                     self->posli(odmitnuti(503), false, false);
                                 } else if (chyba) {
                                     self->zavri();
                                 } else {
                                     self->buffer_.commit(n);
                                     self->ctiHlavicku();
                                 }
                             });
}

void Spojeni::ctiHlavicku() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limity_.pozadavek));
    parser_->body_limit(limity_.pozadavek);
    hlidej(odmitnuto_ ? CEKANI_ODMITNUTEHO : limity_.casPozadavku);
    http::async_read_header(
        spojeni_, buffer_, *parser_,
        [self = shared_from_this()](Chyba chyba, std::size_t) { self->poHlavicce(chyba); });
}

// The verdict comes before any body is read: a refused request is answered at once, and what
// follows it is never read as another request.
void Spojeni::poHlavicce(Chyba chyba) {
    if (vyprselo_) {
        chyba = beast::error::timeout;
    }
    if (odesel(chyba)) {
        zavri();
        return;
    }
    if (odmitnuto_) {
        posli(odmitnuti(503), false, false);
        return;
    }
    if (chyba == beast::error::timeout) {
        posli(odmitnuti(408), false, false);
        return;
    }
    if (chyba == http::error::header_limit || chyba == http::error::buffer_overflow) {
        posli(odmitnuti(jenRadekPozadavku() ? 414 : 400), false, false);
        return;
    }
    if (chyba) {
        posli(odmitnuti(400), false, false);
        return;
    }
    const auto& hlava = parser_->get();
    verze_ = hlava.version();
    const std::size_t hostu = hlava.count(http::field::host);
    const bool cteni = hlava.method() == http::verb::get || hlava.method() == http::verb::head;
    int odmitnout = 0;
    if (!cteni && (hlava.method() != http::verb::post || !obsluha_.jeTrasa(text(hlava.target())))) {
        odmitnout = 405;
    } else if (hlava.target().size() > limity_.adresa) {
        odmitnout = 414;
    } else if (hostu > 1 || (hostu == 0 && verze_ >= 11)) {
        odmitnout = 400;
    }
    if (odmitnout != 0) {
        posli(odmitnuti(odmitnout), false, false);
    } else if (parser_->is_done()) {
        poPozadavku({});
    } else {
        http::async_read(
            spojeni_, buffer_, *parser_,
            [self = shared_from_this()](Chyba c, std::size_t) { self->poPozadavku(c); });
    }
}

void Spojeni::poPozadavku(Chyba chyba) {
    vyprselo(chyba);
    if (odesel(chyba)) {
        zavri();
        return;
    }
    if (chyba) {
        const int stav = chyba == beast::error::timeout     ? 408
                         : chyba == http::error::body_limit ? 413
                                                            : 400;
        posli(odmitnuti(stav), false, false);
        return;
    }
    const auto& pozadavek = parser_->get();
    if (obsluha_.jeTrasa(text(pozadavek.target()))) {
        cekejNaTrasu();
        obsluha_.odpovezTrasou(pozadavek, klic_, [spojeni = weak_from_this()](Odpoved o) {
            const std::shared_ptr<Spojeni> self = spojeni.lock();
            if (self && self->cekaNaTrasu_) {
                self->odpovez(std::move(o));
            }
        });
        return;
    }
    Odpoved o = obsluha_.odpovez(pozadavek, klic_);
    if (o.proud && pozadavek.method() != http::verb::head) {
        if (obsluha_.prevezmiProud(spojeni_, *misto_, o, verze_)) {
            misto_.reset();
            return;
        }
        o = odmitnuti(503);
    }
    odpovez(std::move(o));
}

// Nothing is read while a route decides: the request's answer comes first. One that does not
// come in time is told so; the route's late answer then goes nowhere.
void Spojeni::cekejNaTrasu() {
    const unsigned hlidani = ++hlidani_;
    cekaNaTrasu_ = true;
    hlidac_.expires_after(limity_.odpovedTrasy);
    hlidac_.async_wait([self = shared_from_this(), hlidani](Chyba chyba) {
        if (!chyba && hlidani == self->hlidani_ && self->cekaNaTrasu_) {
            self->odpovez(odmitnuti(504));
        }
    });
}

void Spojeni::odpovez(Odpoved o) {
    cekaNaTrasu_ = false;
    const auto& pozadavek = parser_->get();
    const bool dal = !o.zavrit && !o.proud && pozadavek.keep_alive() &&
                     ++pozadavku_ < limity_.pozadavkuNaSpojeni;
    posli(std::move(o), pozadavek.method() == http::verb::head, dal);
}

// The head says the length of the body also to HEAD, which gets no body; the event stream's
// head has none (it ends when the connection does).
void Spojeni::posli(Odpoved o, bool hlavaBezTela, bool dal) {
    Chyba zadna;
    vyprselo(zadna);
    odpoved_ = {};
    odpoved_.result(static_cast<http::status>(o.stav));
    odpoved_.version(verze_);
    for (const auto& [nazev, hodnota] : o.hlavicky) {
        odpoved_.insert(nazev, hodnota);
    }
    telo_ = std::move(o.telo);
    if (o.stav != 304 && !o.proud) {
        odpoved_.content_length(telo_ ? telo_->size() : 0);
    }
    if (telo_ && !hlavaBezTela) {
        odpoved_.body() = {telo_->data(), telo_->size()};
    }
    odpoved_.keep_alive(dal);
    spojeni_.expires_after(limity_.zapis);
    http::async_write(spojeni_, odpoved_,
                      [self = shared_from_this(), dal](Chyba chyba, std::size_t) {
                          self->poOdeslani(chyba, dal);
                      });
}

void Spojeni::poOdeslani(Chyba chyba, bool dal) {
    telo_.reset();
    if (chyba) {
        zavri();
    } else if (dal) {
        cekejNaPozadavek();
    } else {
        dozni();
    }
}

// The answer is sent; the connection is closed for sending and read empty for a moment, so
// that the system does not reset it (and throw away the answer) for data the client still
// sent, such as the body of a refused request.
void Spojeni::dozni() {
    Chyba chyba;
    spojeni_.socket().shutdown(net::ip::tcp::socket::shutdown_send, chyba);
    if (chyba) {
        zavri();
        return;
    }
    spojeni_.expires_after(odmitnuto_ ? CEKANI_ODMITNUTEHO : DOZNIVANI);
    ctiDoKonce();
}

void Spojeni::ctiDoKonce() {
    buffer_.consume(buffer_.size());
    spojeni_.async_read_some(buffer_.prepare(CTENI),
                             [self = shared_from_this()](Chyba chyba, std::size_t) {
                                 if (chyba) {
                                     self->zavri();
                                 } else {
                                     self->ctiDoKonce();
                                 }
                             });
}

void Spojeni::zavri() {
    cekaNaTrasu_ = false;
    ++hlidani_;
    hlidac_.cancel();
    spojeni_.close();
    misto_.reset();
}

// A head over the limit before its first line was read whole: the target is what is too long.
bool Spojeni::jenRadekPozadavku() const {
    return parser_->get().target().empty();
}

}  // namespace vorlenta
