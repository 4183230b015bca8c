#pragma once

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <functional>
#include <string>
#include <string_view>

#include "odpoved.h"
#include "poctyklientu.h"

namespace vorlenta {

// What a connection of the live results asks of its server, on the server's thread.
class ObsluhaSpojeni {
  public:
    using Pozadavek = boost::beast::http::request<boost::beast::http::string_body>;

    // The answer to a GET or HEAD request of the client address `klic`.
    virtual Odpoved odpovez(const Pozadavek& pozadavek, const std::string& klic) = 0;

    // Whether the target is a path of a route another room serves (TrasaServeru), which also
    // takes POST.
    virtual bool jeTrasa(std::string_view cil) const = 0;
    // A request to a route's path: its answer comes later, handed to `naVlakne` on the
    // server's thread (never after the server has stopped).
    virtual void odpovezTrasou(const Pozadavek& pozadavek, const std::string& klic,
                               std::function<void(Odpoved)> naVlakne) = 0;

    // The request asked for the event stream and was answered `hlava`: the connection becomes
    // a stream of the server's with its place. False, leaving both as they were, when the
    // streams or the address's streams are full.
    virtual bool prevezmiProud(boost::beast::tcp_stream& spojeni, PoctyKlientu::Misto& misto,
                               const Odpoved& hlava, unsigned verze) = 0;

  protected:
    ~ObsluhaSpojeni() = default;
};

}  // namespace vorlenta
