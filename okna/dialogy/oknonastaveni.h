#pragma once

#include <QString>

class QWidget;

namespace vorlenta {

// What the configuration needs of the main window: its menu, its status line, the remembered
// settings file and a parent for the dialogs.
class OknoNastaveni {
  public:
    virtual ~OknoNastaveni() = default;

    // Check mark of a menu item, by command id (40002..40007 mark the configured groups).
    virtual bool jeOznacena(int idPolozky) const = 0;
    virtual void oznac(int idPolozky, bool oznacit) = 0;
    // New text of a menu item, keeping its id (40013 reads "ON" or "OFF"); the window redraws
    // its menu bar.
    virtual void nastavTextPolozky(int idPolozky, const QString& text) = 0;
    // Text of the status line; dropped once the race view has replaced the line.
    virtual void nastavStavovyRadek(const QString& text) = 0;
    // The remembered settings file, Setting/iniFilePath; empty when there is none.
    virtual QString ulozenaCesta() const = 0;
    virtual void ulozCestu(const QString& cesta) = 0;
    virtual void smazCestu() = 0;
    // Parent of the settings dialogs (may be null).
    virtual QWidget* rodicDialogu() = 0;
};

}  // namespace vorlenta
