#pragma once

#include "obrazovkatabule.h"
#include "strankamoznosti.h"

class QComboBox;

namespace vorlenta {

// The page "Obrazovky" of "Další možnosti ...": the screen the board goes full screen on. With
// a second monitor (a TV beside the track) the board goes there and the evening's window and
// the other windows called beside the race stay on the operator's screen.
class StrankaObrazovek : public StrankaMoznosti {
    Q_OBJECT
  public:
    explicit StrankaObrazovek(QWidget* rodic = nullptr);

    QString nazev() const override { return QString::fromLatin1(STRANKA_OBRAZOVEK); }
    void uloz() override;

  private:
    QComboBox* tabule_ = nullptr;
};

}  // namespace vorlenta
