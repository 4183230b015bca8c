#pragma once

#include <QStringList>
#include <deque>
#include <functional>

#include "dialogy.h"

namespace vorlenta {

// Dialogs for tests: answers come from queues filled by the test, and every box shown is
// recorded as "caption: text". An answer the script lacks counts as No / Cancel and is
// recorded as "CHYBI ODPOVED: ..." so that the test sees it.
class SkriptovaneDialogy : public Dialogy {
  public:
    std::deque<bool> odpovedi;    // answers to otazka
    std::deque<QString> soubory;  // paths for otevritSoubor / ulozitSoubor ("" cancels)
    std::deque<std::function<int(QDialog&)>> dialogy;  // each runs one dialog, returns its code
    QStringList zaznam;                                // everything shown, in order
    QList<Ikona> ikony;                                // the icon of each box in zaznam
    // Runs once inside the next box, before it is answered: what the box's event loop lets
    // happen meanwhile (timer ticks, the line read on).
    std::function<void()> behemOkna;

    void zprava(const QString& text, const QString& titulek, Ikona ikona) override;
    bool otazka(const QString& text, const QString& titulek, Ikona ikona) override;
    QString otevritSoubor(const QString& filtr) override;
    QString ulozitSoubor(const QString& filtr) override;
    // Recorded as "ulozit bez dotazu: filter".
    QString ulozitSouborBezDotazu(const QString& filtr) override;
    int spustDialog(QDialog& dialog) override;

  private:
    void zapis(const QString& radek, Ikona ikona);
    QString dalsiSoubor(const QString& druh, const QString& filtr);
};

}  // namespace vorlenta
