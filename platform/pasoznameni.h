#pragma once

#include <QStringList>
#include <QWidget>
#include <deque>
#include <vector>

#include "oznameni.h"

namespace vorlenta {

class RadekOznameni;

// The notices as the main window shows them: a strip at the top of the window, on the board and
// on the start-up window alike, one row per notice with its text and a button to close it.
// Several stack, up to NEJVIC_NAJEDNOU; the rest wait for a row to close. The strip is no
// window and no box: it never takes the keyboard focus nor holds the mouse, so the space bar,
// the flag button and the lap corrections go on working while a notice is open. Questions wait
// while a race runs, and a question shown when a race starts waits again until it has ended.
class PasOznameni : public QWidget, public Oznameni {
    Q_OBJECT
  public:
    static constexpr int NEJVIC_NAJEDNOU = 3;

    explicit PasOznameni(QWidget* rodic = nullptr);
    ~PasOznameni() override;

    void oznam(const QString& text, const QString& titulek, Ikona ikona) override;
    void zeptejSe(const QString& text, const QString& titulek, Odpoved odpoved) override;

    // From the race feed: while a race runs (the countdown and the race), questions wait.
    void nastavZavodBezi(bool bezi);

    // The rows in view, top first, each as "caption: text".
    QStringList zobrazene() const;
    // Every notice and question given, as "caption: text", in order.
    const QStringList& zaznam() const { return zaznam_; }
    // The height the strip takes at the width; 0 while it shows nothing.
    int vyskaPro(int sirka) const;

  signals:
    // Rows came or went: the window lays itself out anew.
    void zmena();

  private:
    struct Polozka {
        QString text;
        QString titulek;
        Ikona ikona = Ikona::informace;
        Odpoved odpoved;  // empty for a notice
    };

    void pridej(Polozka polozka);
    void ukazDalsi();
    void odeber(RadekOznameni* radek);
    bool smiVidet(const RadekOznameni& radek) const;
    int viditelnych() const;
    bool zna(const QString& text) const;

    std::deque<Polozka> cekajici_;
    // Made rows, top first; a question's row is hidden while a race runs.
    std::vector<RadekOznameni*> radky_;
    QStringList zaznam_;
    bool zavodBezi_ = false;
};

}  // namespace vorlenta
