/*
 * Renders the report through KresleniProtokolu into a QSaveFile, so the target path changes only
 * at commit, after the whole layout has succeeded.
 */
#include "pdfprotokolu.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "kresleniprotokolu.h"

namespace vorlenta {

QString ulozPdf(const Protokol& protokol, const HlavickaProtokolu& hlavicka, const QString& cesta) {
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly)) {
        return QStringLiteral("Soubor %1 nelze zapsat: %2.").arg(cesta, soubor.errorString());
    }
    {
        // The end of this scope destroys kresleni with its painter, then the writer, so both are
        // done with soubor before it is committed.
        QPdfWriter pdf(&soubor);
        pdf.setResolution(600);
        pdf.setTitle(QString::fromStdString(protokol.titul));
        pdf.setCreator(QStringLiteral("Vorlenta"));
        KresleniProtokolu kresleni(protokol, hlavicka);
        if (!kresleni.nakresli(pdf)) {
            soubor.cancelWriting();
            return QStringLiteral("Soubor %1 nelze zapsat.").arg(cesta);
        }
    }
    if (!soubor.commit()) {
        return QStringLiteral("Soubor %1 nelze zapsat: %2.").arg(cesta, soubor.errorString());
    }
    return {};
}

}  // namespace vorlenta
