/*
 * Finds the samples of a phrase's piece in three places in turn: the map in memory, a recorded
 * clip, then a rendered WAV in the cache folder. When vzorky() gives null, the caller has the
 * piece rendered into souborVyroby() and then calls prijmi(), which loads that file into the map.
 */
#include "mezipamethlasu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "syntezahlasu.h"
#include "umistenisouboru.h"

namespace vorlenta {

namespace {

// Bumped when the way pieces are rendered changes, so that older files are not taken.
const QByteArray VERZE_VYROBY = QByteArrayLiteral("1");

}  // namespace

MezipametHlasu::MezipametHlasu(QString slozka) : slozka_(std::move(slozka)) {}

QString MezipametHlasu::vychoziSlozka() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/hlas");
}

QString MezipametHlasu::klip(const CastFraze& cast) {
    if (cast.klic.empty()) {
        return {};
    }
    const QString cesta = UmisteniSouboru::najdi(
        QStringLiteral("soubory/hlas/%1.wav").arg(QString::fromStdString(cast.klic)));
    return QFileInfo(cesta).isFile() ? cesta : QString();
}

std::string MezipametHlasu::klicPameti(const CastFraze& cast) {
    // The line break keeps the two fields apart: "a" with "bc" and "ab" with "c" get different
    // keys.
    return cast.klic + '\n' + cast.text;
}

// Named after what is said and how: the same text in the same voice is the same file.
QString MezipametHlasu::cestaVyroby(const CastFraze& cast) const {
    const QByteArray otisk =
        QCryptographicHash::hash(VERZE_VYROBY + '\n' + SyntezaHlasu::nastaveniHlasu().toUtf8() +
                                     '\n' + QByteArray::fromStdString(cast.text),
                                 QCryptographicHash::Sha1)
            .toHex();
    // 24 of the 40 hex digits are kept. The piece's klic is not hashed, so a fixed piece and a
    // name with the same text share one file.
    return slozka_ + u'/' + QString::fromLatin1(otisk.left(24)) + QStringLiteral(".wav");
}

QString MezipametHlasu::souborVyroby(const CastFraze& cast) const {
    QDir().mkpath(slozka_);
    return cestaVyroby(cast);
}

const Vzorky* MezipametHlasu::nacti(const CastFraze& cast, const QString& cesta, QString* chyba) {
    std::string duvod;
    std::optional<Vzorky> zvuk = nactiZvuk(cesta.toStdString(), &duvod);
    if (!zvuk) {
        if (chyba) {
            *chyba = QString::fromStdString(duvod);
        }
        return nullptr;
    }
    // An unordered_map does not move its elements when it grows, so pointers already gathered for
    // a phrase stay valid while further pieces are loaded.
    return &(pamet_[klicPameti(cast)] = std::move(*zvuk));
}

const Vzorky* MezipametHlasu::vzorky(const CastFraze& cast) {
    if (const auto nalez = pamet_.find(klicPameti(cast)); nalez != pamet_.end()) {
        return &nalez->second;
    }
    if (const QString cesta = klip(cast); !cesta.isEmpty()) {
        QString chyba;
        if (const Vzorky* zvuk = nacti(cast, cesta, &chyba)) {
            return zvuk;
        }
        qWarning("Nahrávku %s nelze přečíst (%s), hlas ji řekne sám.", qUtf8Printable(cesta),
                 qUtf8Printable(chyba));
    }
    const QString vyrobeny = cestaVyroby(cast);
    if (QFileInfo(vyrobeny).isFile()) {
        // An unreadable file gives null without a warning; the piece then counts as not rendered
        // and is written to the same path again.
        return nacti(cast, vyrobeny, nullptr);
    }
    return nullptr;
}

void MezipametHlasu::prijmi(const CastFraze& cast) {
    QString chyba;
    if (!nacti(cast, cestaVyroby(cast), &chyba)) {
        qWarning("Hlas: „%s“ nelze říci (%s).", cast.text.c_str(), qUtf8Printable(chyba));
        // The empty samples make vzorky() return a pointer instead of null; without them a phrase
        // waiting for this piece would never be played.
        pamet_[klicPameti(cast)] = {};
    }
}

}  // namespace vorlenta
