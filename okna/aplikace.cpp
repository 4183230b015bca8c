#include "aplikace.h"

#include <QLibraryInfo>
#include <QLocale>

#include <QAction>
#include <QTimer>

#include "hlavniokno.h"
#include "odpovedizprostredi.h"
#include "pismaprogramu.h"
#include "prikazy.h"
#include "zdroje.h"

namespace {

// A test hook, like VORLENTA_TEST_ODPOVEDI: with VORLENTA_TEST_START=1 the program chooses
// "Start závodu ..." by itself as soon as its window is up. Unset, nothing happens.
bool startZProstredi() {
    return qEnvironmentVariable("VORLENTA_TEST_START") == QStringLiteral("1");
}

}  // namespace

CAplikace::CAplikace(int& argc, char** argv) : QApplication(argc, argv) {
    // Race logs go to the same vendor's folder as the remembered settings file.
    setOrganizationName(QStringLiteral("Tamerix"));
    // The program speaks Czech whatever the desktop's language: "Ano", "Ne", "Otevřít".
    if (prekladQt_.load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&prekladQt_);
    }
    setWindowIcon(ikona101());
    vorlenta::PismaProgramu::pouzijVAplikaci();
}

CAplikace::~CAplikace() {
    ExitInstance();
}

bool CAplikace::InitInstance() {
    ZavislostiOkna zavislosti;
    zavislosti.dialogy = vorlenta::OdpovediZProstredi::zProstredi();
    hlavniOkno_ = new CHlavniOkno(std::move(zavislosti));
    hlavniOkno_->show();
    if (startZProstredi()) {
        QTimer::singleShot(0, hlavniOkno_, [okno = hlavniOkno_] {
            if (okno) {
                okno->nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
            }
        });
    }
    return true;
}

int CAplikace::ExitInstance() {
    delete hlavniOkno_.data();
    return 0;
}
