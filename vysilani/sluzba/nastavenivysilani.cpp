/*
 * Loads and stores the broker options under one group of remembered values and tells whether they
 * can be used. nacti and uloz use the same keys, so a new option needs its line in both. Neither
 * calls chyba(), which is left to the caller.
 */
#include "nastavenivysilani.h"

#include "tematavysilani.h"
#include "ulozenehodnoty.h"

namespace vorlenta {
namespace {

const QString STRANKA = QStringLiteral("Vysilani");

}  // namespace

NastaveniVysilani NastaveniVysilani::nacti() {
    const UlozeneHodnoty hodnoty;
    const auto hodnota = [&](const char* klic, const QVariant& vychozi = {}) {
        return hodnoty.moznost(STRANKA, QString::fromLatin1(klic), vychozi);
    };
    NastaveniVysilani n;
    n.zapnuto = hodnota("zapnuto", false).toBool();
    n.adresa = hodnota("adresa").toString();
    // Text that is no number becomes 0, which chyba() refuses as a port.
    n.port = hodnota("port", VYCHOZI_PORT).toInt();
    n.uzivatel = hodnota("uzivatel").toString();
    n.heslo = hodnota("heslo").toString();
    n.tls = hodnota("tls", false).toBool();
    n.trat = hodnota("trat").toString();
    return n;
}

void NastaveniVysilani::uloz() const {
    UlozeneHodnoty hodnoty;
    const auto uloz = [&](const char* klic, const QVariant& hodnota) {
        hodnoty.ulozMoznost(STRANKA, QString::fromLatin1(klic), hodnota);
    };
    uloz("zapnuto", zapnuto);
    uloz("adresa", adresa);
    uloz("port", port);
    uloz("uzivatel", uzivatel);
    // Clearing the user also wipes the password stored earlier.
    uloz("heslo", uzivatel.isEmpty() ? QString() : heslo);
    uloz("tls", tls);
    uloz("trat", trat);
}

QString NastaveniVysilani::chyba() const {
    // Options that are off pass unchecked, so a half-filled form can be stored.
    if (!zapnuto) {
        return {};
    }
    if (adresa.trimmed().isEmpty()) {
        return QStringLiteral("Adresa brokeru chybí.");
    }
    if (port < 1 || port > 65535) {
        return QStringLiteral("Port brokeru musí být 1 až 65535.");
    }
    return QString::fromStdString(chybaNazvuTrati(trat.toStdString()));
}

}  // namespace vorlenta
