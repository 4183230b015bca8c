/*
 * Opens the race log at the first start of a run and turns the writer's state into notices.
 * zahaj() makes the folder, picks a free file name and hands it to zapisovac_; ohlasStav() then
 * compares the writer's state with ohlasenyStav_, the last one told. The state ukoncen in
 * ohlasenyStav_ also silences ohlasStav() for good, which is how a log that could not be created
 * is reported once.
 */
#include "souborzaznamu.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "oznameni.h"

using namespace vorlenta;

SouborZaznamu::SouborZaznamu(Oznameni& oznameni, const QString& slozka)
    : oznameni_(oznameni), slozka_(slozka.isEmpty() ? vychoziSlozka() : slozka) {}

QString SouborZaznamu::vychoziSlozka() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/zavody");
}

QString SouborZaznamu::nazevSouboru(const QDateTime& cas) {
    return QStringLiteral("zavod-%1.jsonl").arg(cas.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

void SouborZaznamu::zahaj(const QDateTime& ted) {
    if (zahajen_) {
        return;
    }
    // Set before anything can fail, so a later start neither tries again nor repeats the warning.
    zahajen_ = true;
    if (!QDir().mkpath(slozka_)) {
        varuj(QStringLiteral("Složku záznamů závodů \"%1\" nelze vytvořit. Závod běží dál, ale "
                             "nezaznamenává se.")
                  .arg(QDir::toNativeSeparators(slozka_)));
        return;
    }
    const QString cesta = volnaCesta(ted);
    if (!zapisovac_.otevri(QFile::encodeName(cesta).toStdString())) {
        varuj(QString::fromStdString(zapisovac_.chyba()));
        return;
    }
    cesta_ = cesta;
}

// Two runs started within one second must not share a log: it would replay as one race.
QString SouborZaznamu::volnaCesta(const QDateTime& ted) const {
    const QDir slozka(slozka_);
    QString cesta = slozka.filePath(nazevSouboru(ted));
    for (int i = 2; QFile::exists(cesta); ++i) {
        // The name is built anew on each pass, so suffixes don't pile up: -2.jsonl, then -3.jsonl.
        cesta = slozka.filePath(nazevSouboru(ted).replace(QStringLiteral(".jsonl"),
                                                          QStringLiteral("-%1.jsonl").arg(i)));
    }
    return cesta;
}

// Each change is told once: lines that wait, that they are all in the file again, the end.
void SouborZaznamu::ohlasStav() {
    const ZapisovacZaznamu::Stav stav = zapisovac_.stav();
    if (stav == ohlasenyStav_ || ohlasenyStav_ == ZapisovacZaznamu::Stav::ukoncen) {
        return;
    }
    if (stav == ZapisovacZaznamu::Stav::vPoradku) {
        ohlasenyStav_ = stav;
        oznameni_.oznam(QStringLiteral("Záznam závodu \"%1\" se opět zapisuje; nic se neztratilo.")
                            .arg(QDir::toNativeSeparators(cesta_)),
                        QStringLiteral("Informace"), Ikona::informace);
        return;
    }
    varuj(QString::fromStdString(zapisovac_.chyba()));
    // varuj() has just set ukoncen; the real state goes back in, so a later return to vPoradku can
    // still be told.
    ohlasenyStav_ = stav;
}

void SouborZaznamu::varuj(const QString& text) {
    ohlasenyStav_ = ZapisovacZaznamu::Stav::ukoncen;
    oznameni_.oznam(text, QStringLiteral("Varování"), Ikona::varovani);
}
