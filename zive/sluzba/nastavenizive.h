#pragma once

#include <QString>
#include <optional>

namespace vorlenta {

// The options of the live results: remembered by the page "Živé výsledky" of "Další možnosti
// ...", or given for one run on the command line (--zive ADRESA:PORT).
struct NastaveniZive {
    static constexpr int VYCHOZI_PORT = 8080;

    bool zapnuto = false;
    QString adresa;  // one of the machine's own addresses; never every interface unasked
    int port = VYCHOZI_PORT;
    QString kod;  // the access code; empty: none

    static NastaveniZive nacti();
    void uloz() const;

    // "ADRESA:PORT", an IPv6 address in brackets ("[::1]:8080"). None, with the reason in
    // Czech, for a text that is not that.
    static std::optional<NastaveniZive> zVolby(const QString& text, QString& chyba);

    // The address a phone opens, with the access code when one is set:
    // "http://192.168.1.10:8080/?kod=ab12".
    QString url() const;
    // The same for another port (the one the server got when it was asked for any).
    QString url(int skutecnyPort) const;

    bool operator==(const NastaveniZive&) const = default;
};

}  // namespace vorlenta
