#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

// Where a capability's item goes in the menu. Each place is a group of its own after the
// commands of the settings there, in this order within its menu; a group behind a separator
// begins it once it has an item.
enum class MistoNabidky {
    soubor,     // "So&ubor", behind a separator after the settings files: the race's records
    zavod,      // "So&ubor", behind a separator at its end: the race director's inputs
    nastaveni,  // "&Nastavení", right after "Další možnosti ...": what the next race will be
};

// Menu 100 of the main window. Every command is found by its id; the key hints after "\t"
// are text only, and a check mark is set and cleared only by the program, never by a click.
// The capabilities add their items at the named places (pridejPolozku); the ids of all stand in
// the one table prikazy.h.
class NabidkaOkna : public QObject {
    Q_OBJECT
  public:
    explicit NabidkaOkna(QMenuBar& lista);

    QAction* akce(int id) const { return akce_.value(id); }
    void nastavText(int id, const QString& text);
    void povol(int id, bool povolit);
    void zaskrtni(int id, bool zaskrtnout);
    bool jeZaskrtnuta(int id) const;
    // Enables or greys the bar's item at a position (0 "So&ubor" .. 5 "Konec").
    void povolPozici(int pozice, bool povolit);
    // Enables or greys every command of the settings and their files ("So&ubor" and the
    // dialogs of "&Nastavení"); the menus stay open for what was added beyond them.
    void povolNastaveni(bool povolit);

    // A capability's item at its place, after those added there before; the capability's
    // handler runs when it is chosen (prikaz is emitted too).
    QAction* pridejPolozku(MistoNabidky misto, const QString& text, int id,
                           std::function<void()> obsluha);

  signals:
    void prikaz(int id);

  private:
    // A place's group: its menu, whether a separator begins it, and its first action once it
    // has one.
    struct Skupina {
        QMenu* nabidka = nullptr;
        bool oddelena = false;
        QAction* prvni = nullptr;
    };

    void pridej(QMenu& nabidka, const QString& text, int id);
    QAction* zaSkupinou(MistoNabidky misto) const;
    void pridejDoListy(const QString& text, int id);
    void zaregistruj(QAction* akce, int id);
    void priAkci(QAction* akce);

    QMenuBar& lista_;
    QHash<int, QAction*> akce_;
    QHash<int, std::function<void()>> obsluhy_;
    std::array<Skupina, 3> skupiny_{};
};
