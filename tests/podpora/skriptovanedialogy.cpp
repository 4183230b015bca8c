/*
 * Stands in for the user: each box is first recorded by zapis and then answered from the front of
 * the queue for its kind. A missing answer adds a second record and gives the cancelling result.
 * The hook behemOkna runs between the record and the answer.
 */
#include "skriptovanedialogy.h"

#include <QDialog>
#include <utility>

namespace vorlenta {

void SkriptovaneDialogy::zapis(const QString& radek, Ikona ikona) {
    zaznam << radek;
    ikony << ikona;
    // The hook is cleared before it runs, so a box it opens itself does not start it again, and it
    // may set a new one for the next box.
    if (const auto behem = std::exchange(behemOkna, nullptr)) {
        behem();
    }
}

void SkriptovaneDialogy::zprava(const QString& text, const QString& titulek, Ikona ikona) {
    zapis(titulek + QStringLiteral(": ") + text, ikona);
}

bool SkriptovaneDialogy::otazka(const QString& text, const QString& titulek, Ikona ikona) {
    zapis(titulek + QStringLiteral(": ") + text, ikona);
    // The queue is looked at only after zapis, so the hook can still supply the answer to this
    // very box.
    if (odpovedi.empty()) {
        zapis(QStringLiteral("CHYBI ODPOVED: ") + text, ikona);
        return false;
    }
    const bool odpoved = odpovedi.front();
    odpovedi.pop_front();
    return odpoved;
}

QString SkriptovaneDialogy::dalsiSoubor(const QString& druh, const QString& filtr) {
    zapis(druh + QStringLiteral(": ") + filtr, Ikona::zadna);
    if (soubory.empty()) {
        zapis(QStringLiteral("CHYBI ODPOVED: ") + druh, Ikona::zadna);
        return {};
    }
    QString cesta = soubory.front();
    soubory.pop_front();
    return cesta;
}

QString SkriptovaneDialogy::otevritSoubor(const QString& filtr) {
    return dalsiSoubor(QStringLiteral("otevrit"), filtr);
}

QString SkriptovaneDialogy::ulozitSoubor(const QString& filtr) {
    return dalsiSoubor(QStringLiteral("ulozit"), filtr);
}

QString SkriptovaneDialogy::ulozitSouborBezDotazu(const QString& filtr) {
    return dalsiSoubor(QStringLiteral("ulozit bez dotazu"), filtr);
}

int SkriptovaneDialogy::spustDialog(QDialog& dialog) {
    zapis(QStringLiteral("dialog: ") + dialog.windowTitle(), Ikona::zadna);
    if (dialogy.empty()) {
        zapis(QStringLiteral("CHYBI ODPOVED: ") + dialog.windowTitle(), Ikona::zadna);
        return QDialog::Rejected;
    }
    auto krok = std::move(dialogy.front());
    // The step leaves the queue before it runs, so a dialog opened inside it takes the next step.
    dialogy.pop_front();
    return krok(dialog);
}

}  // namespace vorlenta
