#include "tiskvecera.h"

#include <QGuiApplication>
#include <QImage>
#include <filesystem>

#include "chybahistorie.h"
#include "databaze.h"
#include "pdfprotokolu.h"
#include "protokolyzhistorie.h"
#include "souborhistorie.h"
#include "zapiswebu.h"

namespace vorlenta {

namespace {

int zapisPdf(Databaze& databaze, const VolbyTiskuVecera& volby, std::ostream& vystup,
             std::ostream& chyby) {
    const std::optional<Protokol> protokol =
        volby.diplomy ? diplomyZavoduZHistorie(databaze, volby.zavod, TextyDiplomu{})
                      : protokolZavoduZHistorie(databaze, volby.zavod);
    if (!protokol) {
        chyby << "V historii závodů není závod " << volby.zavod << ".\n";
        return VECER_CHYBA_HISTORIE;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char nazev[] = "vorlenta-vecer";
    static char* argv[] = {nazev, nullptr};
    QGuiApplication aplikace(argc, argv);
    HlavickaProtokolu hlavicka{QString::fromStdString(volby.klub), {}};
    if (!volby.logo.empty() && !hlavicka.logo.load(QString::fromStdString(volby.logo))) {
        chyby << "Logo " << volby.logo << " nelze přečíst.\n";
        return VECER_CHYBA_VOLEB;
    }
    const QString chyba = ulozPdf(*protokol, hlavicka, QString::fromStdString(volby.vystup));
    if (!chyba.isEmpty()) {
        chyby << chyba.toStdString() << '\n';
        return VECER_CHYBA_HISTORIE;
    }
    vystup << volby.vystup << '\n';
    return VECER_HOTOVO;
}

}  // namespace

int spustTisk(const VolbyTiskuVecera& volby, std::ostream& vystup, std::ostream& chyby) {
    if (!std::filesystem::exists(volby.historie)) {
        chyby << "Historie závodů " << volby.historie << " neexistuje.\n";
        return VECER_CHYBA_HISTORIE;
    }
    try {
        std::unique_ptr<Databaze> databaze = otevriKeCteni(volby.historie);
        if (!databaze) {
            chyby << "Historie závodů " << volby.historie << " neexistuje.\n";
            return VECER_CHYBA_HISTORIE;
        }
        if (!volby.web) {
            return zapisPdf(*databaze, volby, vystup, chyby);
        }
        const ZapsanyWeb web = zapisWeb(*databaze, volby.vystup, volby.klub);
        if (!web.chyba.empty()) {
            chyby << web.chyba << '\n';
            return VECER_CHYBA_HISTORIE;
        }
        vystup << volby.vystup << "/index.html\t" << web.stranek << '\n';
        return VECER_HOTOVO;
    } catch (const ChybaHistorie& e) {
        chyby << "Historii závodů " << volby.historie << " nelze číst: " << e.what() << ".\n";
        return VECER_CHYBA_HISTORIE;
    }
}

}  // namespace vorlenta
