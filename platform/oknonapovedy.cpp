/*
 * Shows a local help page in a text browser window of its own, with a short notice in place of a
 * missing page.
 */
#include "oknonapovedy.h"

#include <QFileInfo>
#include <QUrl>

namespace vorlenta {

OknoNapovedy::OknoNapovedy(QWidget* rodic) : QTextBrowser(rodic) {
    setObjectName(QStringLiteral("oknoNapovedy"));
    // Without this flag a browser with a parent would be drawn inside the parent.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);
    setOpenExternalLinks(true);
    resize(720, 560);
}

void OknoNapovedy::ukaz(const QString& cesta) {
    if (QFileInfo(cesta).isFile()) {
        setSource(QUrl::fromLocalFile(cesta));
    } else {
        // The path is escaped because a "&" or "<" in it would be read as HTML.
        setHtml(QStringLiteral("<p>Stránka nápovědy nebyla nalezena:</p><p>%1</p>")
                    .arg(cesta.toHtmlEscaped()));
    }
    const QString nazev = documentTitle();
    setWindowTitle(nazev.isEmpty() ? QStringLiteral("Nápověda") : nazev);
    show();
    raise();
    activateWindow();
}

}  // namespace vorlenta
