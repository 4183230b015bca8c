#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "dialogsestavy.h"
#include "schopnost.h"

namespace vorlenta {

class Databaze;
class Dialogy;
class Oznameni;
class OknoZavodniku;
class Soupiska;
struct ZdrojeSchopnosti;

// The club's racers as the main window knows them: "Závodníci klubu ..." (the roster's window)
// and "Sestava závodu ..." (the grid of the next race) in "Nastavení", both open between races
// and during a race too; and the start hook that puts the grid into each race. The roster
// lives in the club's database, the history's file, opened when first needed.
class SchopnostKlubu : public Schopnost {
  public:
    explicit SchopnostKlubu(const ZdrojeSchopnosti& zdroje);
    ~SchopnostKlubu() override;

    void pripravZavod(PripravaZavodu& priprava) override;
    void zastav() override;

    void OnZavodniciKlubu();
    void OnSestavaZavodu();

    // The grid of the races started from now on (all 0: none).
    const IdSestavy& sestava() const { return sestava_; }
    void nastavSestavu(const IdSestavy& sestava) { sestava_ = sestava; }
    // The roster, opened at the first call; null (with the reason) when it cannot be.
    Soupiska* soupiska(QString& chyba);

  private:
    Dialogy& dialogy_;
    Oznameni& oznameni_;
    QWidget& okno_;
    QString soubor_;
    QString slozkaObrazku_;
    std::unique_ptr<Databaze> databaze_;
    std::unique_ptr<Soupiska> soupiska_;
    IdSestavy sestava_{};
    QPointer<OknoZavodniku> oknoZavodniku_;
};

}  // namespace vorlenta
