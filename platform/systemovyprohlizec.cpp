#include "systemovyprohlizec.h"

#include <QDesktopServices>
#include <QUrl>

namespace vorlenta {

void SystemovyProhlizec::otevri(const QString& cesta) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(cesta));
}

}  // namespace vorlenta
