#pragma once

#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace vorlenta {

// An item of the menu "Výsledky" of a capability's window of its own (the history's, the
// evening's), which other capabilities fill (the reports): the menu bar and the menu are made at
// the first item, over the window's layout. The menu, to be passed again with the next item.
QMenu* pridejDoNabidkyVysledku(QWidget& okno, QMenu* nabidka, const QString& text,
                               std::function<void()> akce);

}  // namespace vorlenta
