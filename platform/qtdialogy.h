#pragma once

#include <QPointer>
#include <QWidget>

#include "dialogy.h"

namespace vorlenta {

// The boxes and dialogs on screen: modal, owned by the given window, with the buttons of the
// installed translation ("Ano"/"Ne").
class QtDialogy : public Dialogy {
  public:
    explicit QtDialogy(QWidget* vlastnik = nullptr) : vlastnik_(vlastnik) {}

    void nastavVlastnika(QWidget* okno) override { vlastnik_ = okno; }

    void zprava(const QString& text, const QString& titulek, Ikona ikona) override;
    bool otazka(const QString& text, const QString& titulek, Ikona ikona) override;
    QString otevritSoubor(const QString& filtr) override;
    QString ulozitSoubor(const QString& filtr) override;
    QString ulozitSouborBezDotazu(const QString& filtr) override;
    int spustDialog(QDialog& dialog) override;

    // "Description (*.ext)|*.ext|" as a file dialog's filter "Description (*.ext *.EXT)", each
    // pattern in small and in capital letters, pairs joined by ";;".
    static QString filtrQt(const QString& filtr);

  private:
    QPointer<QWidget> vlastnik_;
};

}  // namespace vorlenta
