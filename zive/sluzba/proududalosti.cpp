/*
 * Feeds one client's event stream on the server's thread, with at most one write under way. zacni
 * starts three chains that run until zavri: posliDalsi writes, hlidejKlienta reads and
 * cekejNaSrdce keeps the timer. Each pending handler holds a shared_ptr to the object, which keeps
 * it alive, so a shared_ptr must own it before zacni is called.
 */
#include "proududalosti.h"

#include <boost/asio/write.hpp>

namespace vorlenta {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;

constexpr std::string_view SRDCE = ": srdce\n\n";
// How soon the browser tries again after a dropped connection.
constexpr std::string_view OPAKOVANI = "retry: 2000\n";

}  // namespace

ProudUdalosti::ProudUdalosti(beast::tcp_stream spojeni, PoctyKlientu::Misto misto,
                             const LimityServeru& limity)
    : spojeni_(std::move(spojeni)),
      misto_(std::move(misto)),
      limity_(limity),
      srdce_(spojeni_.get_executor()) {}

// The read waits without a time limit (a phone that watches sends nothing); each write has
// the write limit.
void ProudUdalosti::zacni(std::string hlava, VydaniPtr stav) {
    uvod_ = std::move(hlava);
    uvod_ += OPAKOVANI;
    uvod_ += stav->udalost;
    odeslane_ = stav;
    nejnovejsi_ = std::move(stav);
    // The read has to start before posliDalsi sets the write limit, which counts only for
    // operations begun after it; otherwise a silent phone would be dropped.
    spojeni_.expires_never();
    hlidejKlienta();
    posliDalsi();
    cekejNaSrdce();
}

void ProudUdalosti::novyStav(const VydaniPtr& stav) {
    nejnovejsi_ = stav;
    posliDalsi();
}

void ProudUdalosti::zavri() {
    if (zavreno_) {
        return;
    }
    zavreno_ = true;
    srdce_.cancel();
    spojeni_.close();
    misto_.reset();
}

void ProudUdalosti::posliDalsi() {
    if (zapisuje_ || zavreno_) {
        return;
    }
    net::const_buffer data;
    // async_write does not copy the bytes: uvod_ and odeslane_ hold them until the write ends. If
    // states 6 and 7 come while 5 is being written, nejnovejsi_ ends as 7 and 6 is never sent.
    if (!uvod_.empty()) {
        data = net::buffer(uvod_);
    } else if (nejnovejsi_ != odeslane_ && nejnovejsi_->zmena != odeslane_->zmena) {
        odeslane_ = nejnovejsi_;
        data = net::buffer(odeslane_->udalost);
    } else if (srdceNaRade_) {
        data = net::buffer(SRDCE.data(), SRDCE.size());
    } else {
        return;
    }
    // Whatever is sent now is a sign of life itself, so a heartbeat due at the same time is
    // dropped.
    srdceNaRade_ = false;
    zapisuje_ = true;
    posledniZapis_ = Hodiny::now();
    spojeni_.expires_after(limity_.zapis);
    net::async_write(spojeni_, data,
                     [self = shared_from_this()](beast::error_code chyba, std::size_t) {
                         self->zapisuje_ = false;
                         self->uvod_.clear();
                         if (chyba) {
                             self->zavri();
                         } else {
                             self->posliDalsi();
                         }
                     });
}

// A phone sends nothing on the stream: what comes is dropped, and the end of the connection
// (or an error) frees the client's place at once.
void ProudUdalosti::hlidejKlienta() {
    spojeni_.async_read_some(net::buffer(zahozene_),
                             [self = shared_from_this()](beast::error_code chyba, std::size_t) {
                                 if (chyba) {
                                     self->zavri();
                                 } else {
                                     self->hlidejKlienta();
                                 }
                             });
}

void ProudUdalosti::cekejNaSrdce() {
    const Hodiny::time_point ted = Hodiny::now();
    // With srdce at 15 s, a write at 10 s and another at 20 s, the timer wakes at 25 s, sends
    // nothing and is set to 35 s. During a write it counts from now, since the other sum may
    // already be past and the timer would fire over and over.
    const Hodiny::time_point kdy = zapisuje_ ? ted + limity_.srdce : posledniZapis_ + limity_.srdce;
    srdce_.expires_at(kdy);
    srdce_.async_wait([self = shared_from_this()](beast::error_code chyba) {
        if (chyba || self->zavreno_) {
            return;
        }
        if (!self->zapisuje_ && Hodiny::now() >= self->posledniZapis_ + self->limity_.srdce) {
            self->srdceNaRade_ = true;
            self->posliDalsi();
        }
        self->cekejNaSrdce();
    });
}

}  // namespace vorlenta
