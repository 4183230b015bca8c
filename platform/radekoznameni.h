#pragma once

#include <QFrame>
#include <QString>

#include "oznameni.h"

namespace vorlenta {

// One notice of the strip: its icon, its text as it is and a button to close it, or a question
// with "Ano" and "Ne". None of it takes the keyboard focus, so the keys stay the race's.
class RadekOznameni : public QFrame {
    Q_OBJECT
  public:
    // No answer: a notice with "Zavřít".
    RadekOznameni(const QString& text, const QString& titulek, Ikona ikona,
                  Oznameni::Odpoved odpoved, QWidget* rodic = nullptr);

    // "caption: text", as the row shows it.
    const QString& popis() const { return popis_; }
    static QString popisOznameni(const QString& titulek, const QString& text);
    bool jeOtazka() const { return otazka_; }

  signals:
    // Closed or answered: the strip takes the row away.
    void hotovo(RadekOznameni* radek);

  private:
    void odpovez(bool ano);
    QWidget* tlacitko(const QString& text, const QString& nazev, bool ano);

    QString popis_;
    Oznameni::Odpoved odpoved_;
    bool otazka_;
    bool hotovo_ = false;
};

}  // namespace vorlenta
