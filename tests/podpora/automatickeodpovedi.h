#pragma once

#include <QString>

#include "dialogy.h"

namespace vorlenta {

// Dialogs for a race nobody watches (the long-race run): every question gets the same answer at
// once, every box is written to standard error instead of being shown, file dialogs are
// cancelled and the program's own dialogs are closed unseen.
class AutomatickeOdpovedi : public Dialogy {
  public:
    // Each line on standard error begins with this, so a script can count the boxes.
    static constexpr const char* PREDPONA = "bezobsluhy";

    explicit AutomatickeOdpovedi(bool odpoved) : odpoved_(odpoved) {}

    void zprava(const QString& text, const QString& titulek, Ikona ikona) override;
    bool otazka(const QString& text, const QString& titulek, Ikona ikona) override;
    QString otevritSoubor(const QString& filtr) override;
    QString ulozitSoubor(const QString& filtr) override;
    QString ulozitSouborBezDotazu(const QString& filtr) override;
    int spustDialog(QDialog& dialog) override;

  private:
    static void vypis(const QString& radek);

    bool odpoved_;
};

}  // namespace vorlenta
