#pragma once

#include <QString>

#include "diplomy.h"
#include "hlavickaprotokolu.h"

namespace vorlenta {

// The remembered options of the reports and the results site (group "Moznosti/Tisk"): the
// club's name and logo for every page's header, the diplomas' texts, and the site's folders.
struct VolbyTisku {
    QString klub{};
    QString logo{};  // a picture file; empty: no logo
    TextyDiplomu diplom{};
    QString slozkaWebu{};  // empty: asked for each time
    // Where the evenings' files are for the site; empty: the folder of the evening open in
    // "Večer ...".
    QString slozkaVeceru{};
    // The site written again into slozkaWebu at the end of every evening.
    bool webPoVeceru = false;

    static VolbyTisku nacti();
    void uloz() const;
    // The header as the painter takes it; a logo that cannot be read is left out.
    HlavickaProtokolu hlavicka() const;
};

}  // namespace vorlenta
