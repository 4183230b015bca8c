#pragma once

#include <QIcon>
#include <QPixmap>

// The program's compiled-in pictures by their resource numbers.
QIcon ikona101();      // the program's icon, 16, 32 and 48 pixels
QPixmap bitmapa102();  // the splash picture, 350 x 170
