#pragma once

#include <QString>

#include "dialogy.h"

namespace vorlenta {

// Dialogs for a race nobody watches (the long-race run): every question gets the same answer,
// every box is written to standard error instead of being shown, file dialogs are cancelled
// and the program's own dialogs are closed unseen. A box is answered at once, or held open for
// a while as an operator who walks over to it would: its event loop runs meanwhile, as a modal
// box's does.
class AutomatickeOdpovedi : public Dialogy {
  public:
    // Each line on standard error begins with this, so a script can count the boxes.
    static constexpr const char* PREDPONA = "bezobsluhy";

    explicit AutomatickeOdpovedi(bool odpoved, int drzetMs = 0)
        : odpoved_(odpoved), drzetMs_(drzetMs) {}

    void zprava(const QString& text, const QString& titulek, Ikona ikona) override;
    bool otazka(const QString& text, const QString& titulek, Ikona ikona) override;
    QString otevritSoubor(const QString& filtr) override;
    QString ulozitSoubor(const QString& filtr) override;
    QString ulozitSouborBezDotazu(const QString& filtr) override;
    int spustDialog(QDialog& dialog) override;

  private:
    static void vypis(const QString& radek);
    void drz() const;

    bool odpoved_;
    int drzetMs_;
};

}  // namespace vorlenta
