#pragma once

#include <QLabel>
#include <QString>

namespace vorlenta {

// A label of an options page that shows a state or a reason (an address, a broker's or a
// server's error): wrapped, found by its object name, and always plain text, since what it
// shows comes from outside and is never markup.
QLabel* popisekStranky(const QString& objekt, QWidget* rodic);

}  // namespace vorlenta
