/*
 * Stores and loads the options under one group of keys, which nacti and uloz must spell alike,
 * parses them from the command line and builds the phone's address from them.
 */
#include "nastavenizive.h"

#include <QHostAddress>
#include <QUrl>

#include "ulozenehodnoty.h"

namespace vorlenta {
namespace {

const QString STRANKA = QStringLiteral("ZiveVysledky");

}  // namespace

NastaveniZive NastaveniZive::nacti() {
    const UlozeneHodnoty hodnoty;
    NastaveniZive n;
    n.zapnuto = hodnoty.moznost(STRANKA, QStringLiteral("zapnuto"), false).toBool();
    n.adresa = hodnoty.moznost(STRANKA, QStringLiteral("adresa")).toString();
    n.port = hodnoty.moznost(STRANKA, QStringLiteral("port"), VYCHOZI_PORT).toInt();
    n.kod = hodnoty.moznost(STRANKA, QStringLiteral("kod")).toString();
    return n;
}

void NastaveniZive::uloz() const {
    UlozeneHodnoty hodnoty;
    hodnoty.ulozMoznost(STRANKA, QStringLiteral("zapnuto"), zapnuto);
    hodnoty.ulozMoznost(STRANKA, QStringLiteral("adresa"), adresa);
    hodnoty.ulozMoznost(STRANKA, QStringLiteral("port"), port);
    hodnoty.ulozMoznost(STRANKA, QStringLiteral("kod"), kod);
}

std::optional<NastaveniZive> NastaveniZive::zVolby(const QString& text, QString& chyba) {
    // The last colon splits the text, since an IPv6 address has colons of its own: "[::1]:8080"
    // gives "[::1]" and 8080. The brackets then go, as QHostAddress takes the address without
    // them.
    const qsizetype dvojtecka = text.lastIndexOf(QLatin1Char(':'));
    QString adresa = text.left(dvojtecka);
    if (adresa.startsWith(QLatin1Char('[')) && adresa.endsWith(QLatin1Char(']'))) {
        adresa = adresa.mid(1, adresa.size() - 2);
    }
    bool cislo = false;
    const int port = text.mid(dvojtecka + 1).toInt(&cislo);
    // Without a colon dvojtecka is -1 and left() returns the whole text, so that case is refused
    // here, along with an empty host and the ports 0 and 65536. chyba is set only on failure.
    if (dvojtecka < 0 || QHostAddress(adresa).isNull() || !cislo || port < 1 || port > 65535) {
        chyba = QStringLiteral("Volba --zive chce adresu a port, např. 127.0.0.1:8080, ne „%1“.")
                    .arg(text);
        return std::nullopt;
    }
    NastaveniZive n;
    n.zapnuto = true;
    n.adresa = adresa;
    n.port = port;
    return n;
}

QString NastaveniZive::url() const {
    return url(port);
}

QString NastaveniZive::url(int skutecnyPort) const {
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(adresa);
    u.setPort(skutecnyPort);
    u.setPath(QStringLiteral("/"));
    if (!kod.isEmpty()) {
        u.setQuery(QStringLiteral("kod=") + kod);
    }
    return u.toString();
}

}  // namespace vorlenta
