#pragma once

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <string>

#include "odpoved.h"
#include "poctyklientu.h"

namespace vorlenta {

// What a connection of the live results asks of its server, on the server's thread.
class ObsluhaSpojeni {
  public:
    using Pozadavek = boost::beast::http::request<boost::beast::http::string_body>;

    // The answer to a GET or HEAD request of the client address `klic`.
    virtual Odpoved odpovez(const Pozadavek& pozadavek, const std::string& klic) = 0;

    // The request asked for the event stream and was answered `hlava`: the connection becomes
    // a stream of the server's with its place. False, leaving both as they were, when the
    // streams or the address's streams are full.
    virtual bool prevezmiProud(boost::beast::tcp_stream& spojeni, PoctyKlientu::Misto& misto,
                               const Odpoved& hlava, unsigned verze) = 0;

  protected:
    ~ObsluhaSpojeni() = default;
};

}  // namespace vorlenta
