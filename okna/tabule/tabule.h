#pragma once

#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <set>

#include "kreslenitabule.h"
#include "logatabule.h"
#include "prekryvtabule.h"
#include "rozlozenitabule.h"
#include "snimekzavodu.h"
#include "velikostpisma.h"

namespace vorlenta {

class Nastaveni;

// The race view: the scoreboard painted from the race feed's snapshots, with the racers' action
// buttons. It never touches the race; a click of an action button is handed to the function
// given at construction, which sends it into the race like every other input.
//
// Repaints are Qt update regions: a lap repaints its racer's row (and the position and gap
// cells of other rows whose text changed), the logo tick the name column, anything else the
// whole board. The backing store shows each paint complete, so nothing flickers.
class Tabule : public QWidget {
    Q_OBJECT
  public:
    using OdeslaniAkce = std::function<void(int idPrikazu)>;

    static constexpr const char* CHYBA_VYPISU =
        "Nastala chyba při výpisu dat. Pokuste se změnit rozlišení, nebo např. jména závodníků.";

    Tabule(const Nastaveni& nastaveni, OdeslaniAkce akce, QWidget* rodic = nullptr);

    // The race view begins (true) or ends (false). At the first board of a race the action
    // buttons of the rows with a racer are made; buttons from an earlier race stay where they are.
    void zobraz(bool zobrazit);
    // The logo tick (window timer 3, every second).
    void tikLoga();
    // The row tick (window timer 5, every 10 ms): the rows handed over since the last tick are
    // repainted.
    void tikRadku();
    // A race restart: logos are checked again, the error message may show again, the buttons
    // of rows that gain a racer are made at the next board.
    void novyZavod();

    RozlozeniTabule rozlozeni() const;
    const LogaTabule& loga() const { return loga_; }
    // The action button of a command id 3100..3115, or null when it has not been made.
    QPushButton* tlacitko(int idPrikazu) const;
    // What a repaint of a row covers: the row, and the position and gap cells of other rows
    // whose text is not the one painted last.
    QRegion oblastRadku(int radek) const;
    QRegion oblastJmen() const;

    // The row is repainted at the next row tick.
    void radekZmenen(int radek);

    // The track call's button in the header band; it never takes the keyboard focus.
    QPushButton* tlacitkoPreruseni() const { return tlacitkoPreruseni_; }
    const PrekryvTabule& prekryv() const { return prekryv_; }
    // The racer row under a point of the board, or -1.
    int radekNa(const QPoint& bod) const;

  public slots:
    // The race after an input: its rows that changed are repainted at the next row tick.
    void snimek(const vorlenta::SnimekPtr& snimek);

  signals:
    // A text fitted at no size at a size the board kept for a second; once per race, outside
    // the paint, for a message box.
    void chybaVypisu(const QString& text);
    // The track call's button was clicked: the race stops, or goes on.
    void prepnoutPreruseni();
    // The context menu was asked for over a racer's row (global position of the pointer).
    void nabidkaRadku(int radek, const QPoint& kde);

  protected:
    void paintEvent(QPaintEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    void contextMenuEvent(QContextMenuEvent* udalost) override;

  private:
    int pocetZavodniku() const;
    void vytvorTlacitka();
    void umistiTlacitka();
    void ohlasChybuVypisu();
    void vytvorTlacitkoPreruseni();
    void obnovPrekryv(const PrekryvTabule::Zmeny& zmeny);
    void ukazPreruseni(bool prerusen);

    const Tabulka& tabulka() const { return zkratky_ ? tabulka_ : snimek_->tabulka; }

    SnimekPtr snimek_;
    const Nastaveni& nastaveni_;
    // The snapshot's texts with a racer's shorter name where the club's roster gives one, for
    // a race that has any.
    Tabulka tabulka_{};
    bool zkratky_ = false;
    OdeslaniAkce akce_;
    LogaTabule loga_;
    VelikostPisma velikost_;
    VykresleneHodnoty vykreslene_;
    std::array<QPointer<QPushButton>, 2 * POCET_ZAVODNIKU> tlacitka_;
    QPushButton* tlacitkoPreruseni_ = nullptr;
    PrekryvTabule prekryv_;
    bool ukazujePokracovani_ = false;  // the button shows the green flag
    std::set<int> cekajiciRadky_;
    bool prvkyVytvoreny_ = false;
    bool chybaOhlasena_ = false;
    // A text that fit at no size is told once the board has kept that size for a while.
    static constexpr int ODKLAD_CHYBY_MS = 1000;
    QTimer odkladChyby_;
    QSize velikostChyby_;
};

}  // namespace vorlenta
