#pragma once

#include "dialogy.h"
#include "oznameni.h"

namespace vorlenta {

// Each notice as a message box through the test's scripted dialogs, which record it as
// "caption: text"; a question is answered from their script at once. For a service or the race
// controller tested without the main window and its strip of notices.
class OznameniBoxem : public Oznameni {
  public:
    explicit OznameniBoxem(Dialogy& dialogy) : dialogy_(dialogy) {}

    void oznam(const QString& text, const QString& titulek, Ikona ikona) override {
        dialogy_.zprava(text, titulek, ikona);
    }
    void zeptejSe(const QString& text, const QString& titulek, Odpoved odpoved) override {
        const bool ano = dialogy_.otazka(text, titulek, Ikona::otazka);
        if (odpoved) {
            odpoved(ano);
        }
    }

  private:
    Dialogy& dialogy_;
};

}  // namespace vorlenta
