/*
 * Adds one item to a window's results menu, which a null nabidka creates, so callers keep the
 * returned pointer.
 */
#include "nabidkavysledku.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace vorlenta {

QMenu* pridejDoNabidkyVysledku(QWidget& okno, QMenu* nabidka, const QString& text,
                               std::function<void()> akce) {
    if (nabidka == nullptr) {
        auto* lista = new QMenuBar(&okno);
        nabidka = lista->addMenu(QStringLiteral("&Výsledky"));
        nabidka->setObjectName(QStringLiteral("nabidkaVysledku"));
        okno.layout()->setMenuBar(lista);
    }
    // With okno as the context, the connection ends when the window is destroyed.
    QObject::connect(nabidka->addAction(text), &QAction::triggered, &okno, std::move(akce));
    return nabidka;
}

}  // namespace vorlenta
