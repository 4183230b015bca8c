#pragma once

#include <QDateTime>
#include <QString>

#include "zapisovaczaznamu.h"

namespace vorlenta {
class Oznameni;
}

// The race log of one run of the program. The file is created at the first start of a race,
// in the folder of race logs, and named by the date and time of that start. A log that cannot
// be created is reported once, as a notice that keeps out of the race's way, and the race goes
// on without it; a write that fails is told once, and once more when the waiting lines are all
// in the file again (or when too many waited and the log ended there).
class SouborZaznamu {
  public:
    // slozka empty: the folder of race logs of this user.
    SouborZaznamu(vorlenta::Oznameni& oznameni, const QString& slozka);

    static QString vychoziSlozka();
    // "zavod-2026-12-15-093012.jsonl"
    static QString nazevSouboru(const QDateTime& cas);

    vorlenta::ZapisovacZaznamu& zapisovac() { return zapisovac_; }

    // Creates the file at the first call of the run; later calls do nothing.
    void zahaj(const QDateTime& ted);
    bool zahajen() const { return zahajen_; }
    // The file written to; empty before the first start or when it could not be created.
    const QString& cesta() const { return cesta_; }

    // What changed in the writing since the last call is told: after every input.
    void ohlasStav();

  private:
    QString volnaCesta(const QDateTime& ted) const;
    void varuj(const QString& text);

    vorlenta::Oznameni& oznameni_;
    QString slozka_;
    QString cesta_;
    vorlenta::ZapisovacZaznamu zapisovac_;
    bool zahajen_ = false;
    vorlenta::ZapisovacZaznamu::Stav ohlasenyStav_ = vorlenta::ZapisovacZaznamu::Stav::vPoradku;
};
