#pragma once

#include <QString>
#include <functional>

#include "hostzavodu.h"

namespace vorlenta {

// What a capability beyond the race tells the user: a notice (the voice is not available, the
// live page cannot listen on its port, the history cannot be written) or a question that can
// wait (races the history lacks). A capability never shows a box of its own; the window that
// hands it this decides how a notice is shown, and never so that it takes the keyboard or the
// mouse from the race.
class Oznameni {
  public:
    using Odpoved = std::function<void(bool ano)>;

    virtual ~Oznameni() = default;

    // Shown at once; the call does not wait for the user.
    virtual void oznam(const QString& text, const QString& titulek, Ikona ikona) = 0;
    // A Yes/No question ("Ano"/"Ne") asked only while no race runs; the call returns at once
    // and `odpoved` gets the answer when the user gives one (never, when the window goes
    // first).
    virtual void zeptejSe(const QString& text, const QString& titulek, Odpoved odpoved) = 0;
};

}  // namespace vorlenta
