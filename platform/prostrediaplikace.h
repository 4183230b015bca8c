#pragma once

#include <QTranslator>

namespace vorlenta {

// What the program's windows need of the application, made once the application object
// exists: the vendor's name, under which the stored values and the race logs are kept; Czech
// texts in Qt's own buttons and dialogs ("Ano", "Ne", "Otevřít") whatever the desktop's
// language; and the carried faces as the application's font. The program's application object
// holds one, and so does every test of the windows and the platform.
class ProstrediAplikace {
  public:
    ProstrediAplikace();
    ProstrediAplikace(const ProstrediAplikace&) = delete;
    ProstrediAplikace& operator=(const ProstrediAplikace&) = delete;

  private:
    QTranslator prekladQt_;
};

}  // namespace vorlenta
