#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "definiceserialu.h"
#include "dotazyhistorie.h"
#include "stavserialu.h"

namespace vorlenta {

class Databaze;
class SerialyKlubu;
class ZdrojVysledkuKol;

// The club's championships for the windows and the live page: their definitions in the club's
// database and their standings, computed from the results at every call, never kept. Whatever
// changes what the standings are made of (a definition saved here; a result corrected, a
// penalty, a race voided or added by the history's writer, the player or another program)
// gives zmeneno(), and every view computes its standings again. The file is opened at the first
// call; every failure comes back as a Czech reason, never as a box.
class SluzbaSerialu : public QObject {
    Q_OBJECT
  public:
    // soubor: the history's file. sledovani_ms: how often another connection's changes are
    // looked for (a query of one number), 0 never.
    explicit SluzbaSerialu(QString soubor, int sledovaniMs = 1000, QObject* rodic = nullptr);
    ~SluzbaSerialu() override;

    // The history's file.
    const QString& soubor() const { return soubor_; }

    // The rounds' results come from here from now on (by default the races of the history).
    void nastavZdroj(std::unique_ptr<ZdrojVysledkuKol> zdroj);

    std::optional<std::vector<DefiniceSerialu>> serialy(QString& chyba);
    std::optional<DefiniceSerialu> serial(std::int64_t id, QString& chyba);
    // The standings now.
    std::optional<StavSerialu> stav(const DefiniceSerialu& definice, QString& chyba);
    // Stores the definition (a new one when its id is 0); its id, or none with the reason.
    std::optional<std::int64_t> uloz(const DefiniceSerialu& definice, QString& chyba);
    bool smaz(std::int64_t id, QString& chyba);

    // The race of the history's id as a round names it, and back.
    std::optional<KlicZavodu> klicZavodu(std::int64_t zavod, QString& chyba);
    std::optional<std::int64_t> idZavodu(const KlicZavodu& klic, QString& chyba);

    // The newest races of the history (at most `pocet`) with their keys, for choosing rounds.
    struct ZavodKVyberu {
        KlicZavodu klic;
        PolozkaSeznamu polozka;
    };
    std::optional<std::vector<ZavodKVyberu>> zavody(int pocet, QString& chyba);
    // Changes whenever a race is added, written anew or taken out (see SerialyKlubu).
    std::optional<std::pair<std::int64_t, std::int64_t>> znamkaZavodu(QString& chyba);

    // Looks at once whether another connection changed the file (the timer does it too).
    void over();
    // The file is let go (the program ends); the next call opens it again.
    void zavri();

  signals:
    void zmeneno();

  private:
    bool otevri(QString& chyba);
    template <typename Akce>
    auto proved(QString& chyba, Akce akce) -> std::optional<decltype(akce())>;

    QString soubor_;
    QTimer sledovani_;
    std::unique_ptr<Databaze> databaze_;
    std::unique_ptr<SerialyKlubu> serialy_;
    std::unique_ptr<ZdrojVysledkuKol> zdroj_;
    std::int64_t verzeDat_ = -1;
};

}  // namespace vorlenta
