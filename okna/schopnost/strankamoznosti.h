#pragma once

#include <QString>
#include <QWidget>

namespace vorlenta {

// One page of "Další možnosti ...": the options of one capability beyond the settings files.
// A page shows the remembered values when it is made and remembers what it shows on OK.
class StrankaMoznosti : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    // The page's name in the dialog's list.
    virtual QString nazev() const = 0;
    // Whether what the page shows can be remembered; false, after the page has said why, keeps
    // the dialog open on this page.
    virtual bool zkontroluj() { return true; }
    // Remembers what the page shows.
    virtual void uloz() = 0;
};

}  // namespace vorlenta
