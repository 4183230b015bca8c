#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "oknovecera.h"
#include "vecer.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTableWidget;

namespace vorlenta {

// "Nový večer": a new club evening built in the program, so that a club need not start from a
// file. Its name, date, channels, countdown and result rule; the entrants ticked in the club's
// roster, in their order (the first round's seeding), moved up and down; the program as a table
// of rounds (kind, laps or seconds, heat format, moving up and most finals for the finals, the
// ranking rule). "Uložit a spustit ..." checks it as a file is checked and hands it on; what is
// wrong it says on its last line, never in a box.
class FormularVecera : public QWidget {
    Q_OBJECT
  public:
    using Zavodnik = OknoVecera::Zavodnik;
    // Takes the evening made; the reason (in Czech) when it could not be used, else empty.
    using Zalozit = std::function<QString(Vecer vecer)>;

    FormularVecera(std::vector<Zavodnik> soupiska, Zalozit zalozit, QWidget* rodic = nullptr);

    // The evening as the form holds it now.
    Vecer vecer() const;
    // The reason the evening is not valid, empty when it is.
    QString chyba() const;

    void pridejRundu(const Runda& runda);
    void OnUlozit();
    void OnNahoru(int posun);

    QString textHlaseni() const;

  private:
    QWidget* vytvorHlavicku();
    QWidget* vytvorUcastniky(const std::vector<Zavodnik>& soupiska);
    QWidget* vytvorRundy();
    Runda runda(int radek) const;
    void obnovDelku(int radek);

    Zalozit zalozit_;
    QLineEdit* nazev_ = nullptr;
    QDateEdit* datum_ = nullptr;
    QSpinBox* kanalu_ = nullptr;
    QSpinBox* odpocet_ = nullptr;
    QComboBox* vysledek_ = nullptr;
    QListWidget* ucastnici_ = nullptr;
    QTableWidget* rundy_ = nullptr;
    QLabel* stav_ = nullptr;
};

// The program a new evening starts with: a practice in groups by the best lap, a rotation
// ranked by laps, then the finals over 5 laps with one racer moving up.
std::vector<Runda> vychoziProgram();

}  // namespace vorlenta
