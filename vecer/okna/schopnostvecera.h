#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "oknovecera.h"
#include "schopnost.h"
#include "sluzbavecera.h"

class QShortcut;

namespace vorlenta {

using OknoVeceraZavodnik = OknoVecera::Zavodnik;
class Dialogy;
class Oznameni;
class PrenosZavodu;
class RizeniZavodu;
class SchopnostHlasu;
class SchopnostKlubu;
struct ZdrojeSchopnosti;

// The club evening as the main window knows it: "Klubový večer ..." (the window "Večer ...")
// and "Další rozjížďka" (F5) in "Nastavení"; the band of the next heat over the bottom of the
// board, the voice telling it, the countdown ticking; and the start hook that makes every race
// started while an evening is open its next heat: the heat's racers from the club's roster (their
// names and logos into the race's copy of the settings, their identities into the race's own
// settings), its round's kind, laps or length, and which heat it is. It runs after the club's
// own hook, so the heat's grid wins over "Sestava závodu ...".
class SchopnostVecera : public Schopnost {
  public:
    // klub gives the roster (null: the names of the evening's file); hlas the voice (null: none).
    SchopnostVecera(const ZdrojeSchopnosti& zdroje, SchopnostKlubu* klub, SchopnostHlasu* hlas);
    ~SchopnostVecera() override;

    void pripravZavod(PripravaZavodu& priprava) override;
    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    // The evening open when the program last ended is open again (after a crash mid-evening
    // too): its heats run are in its file.
    void spust() override;
    void zastav() override;

    void OnVecer();
    // The next heat now: false (with a notice on the board's band) while a race runs.
    bool OnDalsiRozjizdka();

    SluzbaVecera& sluzba() { return sluzba_; }
    OknoVecera* okno() const { return okno_; }
    const QLabel* pas() const { return pas_; }

    // What another capability adds to every evening's window made from now on (the reports'
    // items of its menu "Výsledky").
    void pridejDoOkna(std::function<void(OknoVecera&)> doplnek);

  private:
    void obnovPas();
    void umistiOkno();
    void obnovPrehled();
    void zapamatujSoubor();
    void umistiPas();
    void poRozjizdce();
    std::string jmenoZeSoupisky(std::int64_t id) const;
    std::vector<OknoVeceraZavodnik> soupiska() const;
    std::int64_t novyZavodnik(const std::string& jmeno, QString& chyba);

    Dialogy& dialogy_;
    Oznameni& oznameni_;
    QWidget& hlavniOkno_;
    QWidget& tabule_;
    std::function<bool()> spustZavod_;
    const PrenosZavodu& prenos_;
    RizeniZavodu& rizeni_;
    SchopnostKlubu* klub_;
    SchopnostHlasu* hlas_;
    QString slozkaObrazku_;
    SluzbaVecera sluzba_;
    QTimer tik_;
    QPointer<OknoVecera> okno_;
    QPointer<QLabel> pas_;
    QShortcut* klavesa_ = nullptr;
    std::vector<std::function<void(OknoVecera&)>> doplnky_;
};

}  // namespace vorlenta
