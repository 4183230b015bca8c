#pragma once

#include <QString>
#include <memory>

#include "dialogy.h"

namespace vorlenta {

// A test hook for running the real program unattended (scripts/vytrvalost.sh), never for a
// user. It does nothing unless the environment variable VORLENTA_TEST_ODPOVEDI is set:
// "ano" answers every question Yes at once, "ne" answers No; every message box and question is
// written to standard error instead of being shown, file dialogs are cancelled and the
// program's own dialogs are closed unseen.
class OdpovediZProstredi : public Dialogy {
  public:
    static constexpr const char* PROMENNA = "VORLENTA_TEST_ODPOVEDI";

    // The hook's answers when the variable says "ano" or "ne"; nothing otherwise (any other
    // value is reported on standard error and ignored).
    static std::unique_ptr<Dialogy> zProstredi();

    explicit OdpovediZProstredi(bool odpoved) : odpoved_(odpoved) {}

    void zprava(const QString& text, const QString& titulek, Ikona ikona) override;
    bool otazka(const QString& text, const QString& titulek, Ikona ikona) override;
    QString otevritSoubor(const QString& filtr) override;
    QString ulozitSoubor(const QString& filtr) override;
    int spustDialog(QDialog& dialog) override;

  private:
    static void vypis(const QString& radek);

    bool odpoved_;
};

}  // namespace vorlenta
