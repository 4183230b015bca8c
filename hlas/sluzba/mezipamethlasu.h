#pragma once

#include <QString>
#include <string>
#include <unordered_map>

#include "fraze.h"
#include "zvukhlasu.h"

namespace vorlenta {

// The pieces of phrases, each rendered once and kept: in memory for this run and as WAV files in
// a folder of the user's cache, so that the next run has them at once. A fixed piece with a
// recorded clip of its name in soubory/hlas/ (looked for as the race's sounds are) is that clip
// instead.
class MezipametHlasu {
  public:
    explicit MezipametHlasu(QString slozka = vychoziSlozka());

    // ~/.cache/Tamerix/vorlenta/hlas (the user's cache location of the program).
    static QString vychoziSlozka();
    // The recorded clip of a fixed piece; empty when there is none.
    static QString klip(const CastFraze& cast);

    // The piece's samples, read from the clip or the cache folder the first time; null when the
    // piece is still to be rendered (or its file cannot be read: then it is rendered anew).
    const Vzorky* vzorky(const CastFraze& cast);
    // Where the speech engine is to write the piece; the folder is made when missing.
    QString souborVyroby(const CastFraze& cast) const;
    // The piece was rendered into souborVyroby(): read it. One that holds no sound (a name of
    // punctuation only) is kept as nothing, so that its phrases are said without it.
    void prijmi(const CastFraze& cast);

    const QString& slozka() const { return slozka_; }

  private:
    static std::string klicPameti(const CastFraze& cast);
    QString cestaVyroby(const CastFraze& cast) const;
    const Vzorky* nacti(const CastFraze& cast, const QString& cesta, QString* chyba);

    QString slozka_;
    std::unordered_map<std::string, Vzorky> pamet_;
};

}  // namespace vorlenta
