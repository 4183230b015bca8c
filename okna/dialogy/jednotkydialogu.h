#pragma once

#include <QRect>

namespace vorlenta {

// Dialogs are laid out in dialog units, which follow the dialog font: for our 8-point face
// one horizontal unit is 1.5 pixels and one vertical unit 1.625 pixels. Edges are converted
// rather than sizes, so that controls which touch in units still touch in pixels.
QRect dialogoveJednotkyNaPixely(const QRect& jednotky);

}  // namespace vorlenta
