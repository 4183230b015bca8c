#pragma once

#include <QString>

namespace vorlenta {

// The options of the broker, remembered by the page "Vysílání" of "Další možnosti ..." in the
// group Moznosti/Vysilani of the program's remembered values (never in the INI file). The
// password is kept there as it is typed, not encrypted (README "The race on a message broker").
struct NastaveniVysilani {
    static constexpr int VYCHOZI_PORT = 1883;
    static constexpr int VYCHOZI_PORT_TLS = 8883;

    bool zapnuto = false;
    QString adresa;  // the broker's host name or address
    int port = VYCHOZI_PORT;
    QString uzivatel;  // empty: no user and no password
    QString heslo;
    bool tls = false;  // TLS with the system's certificates, the broker's name checked
    QString trat;      // the track's name: a level of every topic

    static NastaveniVysilani nacti();
    void uloz() const;

    // Why these options cannot be used, in Czech; empty when they can (or are off).
    QString chyba() const;

    bool operator==(const NastaveniVysilani&) const = default;
};

}  // namespace vorlenta
