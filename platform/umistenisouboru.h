#pragma once

#include <QString>
#include <QStringList>

namespace vorlenta {

// Where the files of soubory/ (sounds, the help page) are found. The race names its sounds by
// paths relative to the working folder; a program started from the desktop menu has some other
// working folder, so a path that is not there is looked for beside the executable and then in
// the installed data folders.
class UmisteniSouboru {
  public:
    // A relative path: the working folder, beside the executable, the data folders, in this
    // order. An absolute path, or one found nowhere, comes back unchanged.
    static QString najdi(const QString& cesta);

    // Beside the executable, then the data folders; the help page is looked for so whatever
    // the working folder. Found nowhere: the path beside the executable.
    static QString najdiVedleProgramu(const QString& cesta);

    // The installed data folders, the first relative to the executable (an installation moved
    // to another prefix keeps working), then those of the desktop's data path.
    static QStringList datoveSlozky();

  private:
    static QString najdiVDatech(const QString& cesta);
};

}  // namespace vorlenta
