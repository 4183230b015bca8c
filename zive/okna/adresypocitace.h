#pragma once

#include <QHostAddress>
#include <QList>
#include <QStringList>

namespace vorlenta {

// The addresses the live results may listen on, as the page offers them: the machine's own,
// those a phone on the club's network can reach first (IPv4, then IPv6), the machine itself
// last. Addresses of a link only (fe80::) and any "every interface" address are left out.
QStringList seradAdresy(const QList<QHostAddress>& adresy);

// The same for the machine's network interfaces as they are now.
QStringList adresyPocitace();

}  // namespace vorlenta
