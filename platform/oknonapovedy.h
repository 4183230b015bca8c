#pragma once

#include <QTextBrowser>

namespace vorlenta {

// The program's own window for the help page, used when the desktop has no browser for it:
// Qt's text browser reads the page's plain HTML. It does not keep the program running once the
// main window is closed.
class OknoNapovedy : public QTextBrowser {
    Q_OBJECT
  public:
    explicit OknoNapovedy(QWidget* rodic = nullptr);

    // Shows the page, or a line saying where it was looked for when it is missing.
    void ukaz(const QString& cesta);
};

}  // namespace vorlenta
