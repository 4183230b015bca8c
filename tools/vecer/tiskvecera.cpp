/*
 * Writes a PDF or the results site from the history database. spustTisk opens the database for
 * reading and hands it to one of two writers. The PDF path first builds a report, from a race in
 * the history or from an evening found by file or name, and starts Qt once there is something to
 * lay out. The web path adds the evenings of a folder to the site. A missing race or evening is
 * reported where it is found out, so zapisPdf passes on an empty report without a further message.
 */
#include "tiskvecera.h"

#include <QGuiApplication>
#include <QImage>
#include <filesystem>

#include "chybahistorie.h"
#include "databaze.h"
#include "pdfprotokolu.h"
#include "protokolvecera.h"
#include "protokolyzhistorie.h"
#include "souborhistorie.h"
#include "souborvecera.h"
#include "webvecera.h"
#include "zapiswebu.h"

namespace vorlenta {

namespace {

// The evening of a file, else the newest of that name among the folder's evenings.
std::optional<Vecer> najdiVecer(const VolbyTiskuVecera& volby, std::ostream& chyby) {
    // The overload with an error code does not throw: a path that cannot be examined counts as no
    // file and is then tried as an evening's name.
    std::error_code e;
    if (std::filesystem::is_regular_file(volby.vecer, e)) {
        NactenyVecer v = nactiVecer(volby.vecer);
        if (!v.vecer) {
            chyby << v.chyba << '\n';
        }
        return std::move(v.vecer);
    }
    const std::string slozka = volby.vecery.empty() ? "." : volby.vecery;
    std::vector<std::string> preskoceno;
    // The first match is returned, so taking the newest of several evenings with one name rests on
    // the order in which veceryVeSlozce gives them.
    for (Vecer& v : veceryVeSlozce(slozka, preskoceno)) {
        if (v.nazev == volby.vecer) {
            return std::move(v);
        }
    }
    chyby << "Večer " << volby.vecer << " není soubor ani název večera ve složce " << slozka
          << ".\n";
    return std::nullopt;
}

// A race's report or diplomas from the history; an evening's from its file, the history's
// roster naming its racers.
std::optional<Protokol> protokol(Databaze& databaze, const VolbyTiskuVecera& volby,
                                 std::ostream& chyby) {
    // ctiTisk lets through either a race or an evening, so an empty `vecer` means that `zavod` was
    // given.
    if (!volby.vecer.empty()) {
        const std::optional<Vecer> vecer = najdiVecer(volby, chyby);
        if (!vecer) {
            return std::nullopt;
        }
        const auto jmena = jmenaSoupisky(databaze);
        return volby.diplomy ? diplomyVecera(*vecer, jmena, TextyDiplomu{})
                             : protokolVecera(*vecer, odjeteRund(*vecer), jmena);
    }
    std::optional<Protokol> p = volby.diplomy
                                    ? diplomyZavoduZHistorie(databaze, volby.zavod, TextyDiplomu{})
                                    : protokolZavoduZHistorie(databaze, volby.zavod);
    if (!p) {
        chyby << "V historii závodů není závod " << volby.zavod << ".\n";
    }
    return p;
}

int zapisPdf(Databaze& databaze, const VolbyTiskuVecera& volby, std::ostream& vystup,
             std::ostream& chyby) {
    // The namespace is needed because the new variable already hides the function of the same name
    // in its own initializer.
    const std::optional<Protokol> protokol = vorlenta::protokol(databaze, volby, chyby);
    if (!protokol) {
        return VECER_CHYBA_HISTORIE;
    }
    if (volby.diplomy && protokol->diplomy.empty()) {
        chyby << "Nikdo není na 1. až 3. místě.\n";
        return VECER_CHYBA_HISTORIE;
    }
    // Qt picks its platform when QGuiApplication is constructed, so the variable has to be set
    // before that. A value from the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication keeps referring to argc and argv, which must live as long as it does; hence
    // static.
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

// The site, with the evenings of the folder given; what there is no evening is said, not
// fatal: an evening's folder may hold other JSON files.
int zapisWebVysledku(Databaze& databaze, const VolbyTiskuVecera& volby, std::ostream& vystup,
                     std::ostream& chyby) {
    // Without a folder the site gets no evenings, whereas najdiVecer then looks in the current
    // folder.
    std::vector<std::string> preskoceno;
    const std::vector<Vecer> vecery =
        volby.vecery.empty() ? std::vector<Vecer>{} : veceryVeSlozce(volby.vecery, preskoceno);
    for (const std::string& p : preskoceno) {
        chyby << "Vynecháno: " << p << '\n';
    }
    const ZapsanyWeb web = zapisWeb(databaze, volby.vystup, volby.klub, vecery);
    if (!web.chyba.empty()) {
        chyby << web.chyba << '\n';
        return VECER_CHYBA_HISTORIE;
    }
    vystup << volby.vystup << "/index.html\t" << web.stranek << '\n';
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
        // A null database gets the same answer as a missing file.
        if (!databaze) {
            chyby << "Historie závodů " << volby.historie << " neexistuje.\n";
            return VECER_CHYBA_HISTORIE;
        }
        // Both writers run inside the try, so a ChybaHistorie thrown while they read also ends in
        // the handler below.
        return volby.web ? zapisWebVysledku(*databaze, volby, vystup, chyby)
                         : zapisPdf(*databaze, volby, vystup, chyby);
    } catch (const ChybaHistorie& e) {
        chyby << "Historii závodů " << volby.historie << " nelze číst: " << e.what() << ".\n";
        return VECER_CHYBA_HISTORIE;
    }
}

}  // namespace vorlenta
