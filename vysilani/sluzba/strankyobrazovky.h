#pragma once

#include <QString>

namespace vorlenta {

// The screen of every track as static files (index.html, its script and style, the live
// board's script and style, the MQTT client for the browser with its licence): written into a
// folder for any static host, or for the broker's own listener to serve (http_dir).
class StrankyObrazovky {
  public:
    // Why the files could not be written, in Czech; empty when they were.
    static QString zapis(const QString& slozka);
};

}  // namespace vorlenta
