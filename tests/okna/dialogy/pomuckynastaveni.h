#pragma once

// Shared by the configuration tests: a window that keeps its menu, status line and
// remembered file in memory, and small helpers for scripted dialogs.

#include <QDialog>
#include <QDir>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QWidget>
#include <optional>

#include "oknonastaveni.h"
#include "snimky.h"

namespace vorlenta {

class FalesneOkno : public OknoNastaveni {
  public:
    // The menu resource marks 40004 and reads "OFF"; the status line starts with its text.
    QSet<int> znacky{40004};
    QMap<int, QString> textyPolozek{{40013, QStringLiteral("OFF")}};
    QString stavovyRadek = QStringLiteral("Nebyl nahrán žádný inicializační soubor.");
    std::optional<QString> ulozena;

    bool jeOznacena(int id) const override { return znacky.contains(id); }
    void oznac(int id, bool oznacit) override {
        if (oznacit) {
            znacky.insert(id);
        } else {
            znacky.remove(id);
        }
    }
    void nastavTextPolozky(int id, const QString& text) override { textyPolozek[id] = text; }
    void nastavStavovyRadek(const QString& text) override { stavovyRadek = text; }
    QString ulozenaCesta() const override { return ulozena.value_or(QString()); }
    void ulozCestu(const QString& cesta) override { ulozena = cesta; }
    void smazCestu() override { ulozena.reset(); }
    QWidget* rodicDialogu() override { return nullptr; }

    void oznacVse() {
        for (int id = 40002; id <= 40007; ++id) {
            znacky.insert(id);
        }
    }
    bool vseOznaceno() const {
        for (int id = 40002; id <= 40007; ++id) {
            if (!znacky.contains(id)) {
                return false;
            }
        }
        return true;
    }
};

// A control the dialog must have; a missing one ends the test run at once with its name.
template <class Prvek>
Prvek* prvek(const QWidget& dialog, const QString& jmeno) {
    auto* nalezeny = dialog.findChild<Prvek*>(jmeno);
    if (nalezeny == nullptr) {
        qFatal("%s has no control %s", qPrintable(dialog.windowTitle()), qPrintable(jmeno));
    }
    return nalezeny;
}

// Presses the dialog's OK button and hands back the result it ended with (0 while it stays).
inline int stiskniOk(QDialog& dialog) {
    dialog.setResult(QDialog::Rejected);
    prvek<QPushButton>(dialog, QStringLiteral("ok"))->click();
    return dialog.result();
}

inline int zrus(QDialog& dialog) {
    dialog.reject();
    return dialog.result();
}

}  // namespace vorlenta
