#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

// Menu 100 of the main window. Every command is found by its id; the key hints after "\t"
// are text only, and a check mark is set and cleared only by the program, never by a click.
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

  signals:
    void prikaz(int id);

  private:
    void pridej(QMenu& nabidka, const QString& text, int id);
    void pridejDoListy(const QString& text, int id);
    void zaregistruj(QAction* akce, int id);
    void priAkci(QAction* akce);

    QMenuBar& lista_;
    QHash<int, QAction*> akce_;
};
