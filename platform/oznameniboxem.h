#pragma once

#include "dialogy.h"
#include "oznameni.h"

namespace vorlenta {

// Each notice as a message box through the program's dialogs (scriptable in tests), as the
// main window shows them for now.
class OznameniBoxem : public Oznameni {
  public:
    explicit OznameniBoxem(Dialogy& dialogy) : dialogy_(dialogy) {}

    void oznam(const QString& text, const QString& titulek, Ikona ikona) override {
        dialogy_.zprava(text, titulek, ikona);
    }

  private:
    Dialogy& dialogy_;
};

}  // namespace vorlenta
