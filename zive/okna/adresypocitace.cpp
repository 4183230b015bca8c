/*
 * Filters and ranks the addresses offered for listening and returns them as text; the machine's
 * interfaces are read anew at each call.
 */
#include "adresypocitace.h"

#include <QNetworkInterface>
#include <algorithm>

namespace vorlenta {

QStringList seradAdresy(const QList<QHostAddress>& adresy) {
    QList<QHostAddress> vybrane;
    for (const QHostAddress& a : adresy) {
        const bool ipv4 = a.protocol() == QAbstractSocket::IPv4Protocol;
        const bool ipv6 = a.protocol() == QAbstractSocket::IPv6Protocol;
        if ((ipv4 || ipv6) && !a.isNull() && !a.isLinkLocal() && a != QHostAddress::AnyIPv4 &&
            a != QHostAddress::AnyIPv6 && !a.isMulticast() && !vybrane.contains(a)) {
            vybrane.append(a);
        }
    }
    // Lower ranks come first. Loopback is tested before the protocol, or an IPv4 loopback address
    // would get rank 0 and stand among those a phone can reach.
    const auto poradi = [](const QHostAddress& a) {
        if (a.isLoopback()) {
            return a.protocol() == QAbstractSocket::IPv4Protocol ? 2 : 3;
        }
        return a.protocol() == QAbstractSocket::IPv4Protocol ? 0 : 1;
    };
    // Addresses of equal rank keep the order they came in: ranks 3, 0, 2, 0 become 0, 0, 2, 3.
    std::stable_sort(
        vybrane.begin(), vybrane.end(),
        [&](const QHostAddress& a, const QHostAddress& b) { return poradi(a) < poradi(b); });
    QStringList texty;
    for (const QHostAddress& a : vybrane) {
        texty.append(a.toString());
    }
    return texty;
}

QStringList adresyPocitace() {
    return seradAdresy(QNetworkInterface::allAddresses());
}

}  // namespace vorlenta
