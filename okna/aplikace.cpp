#include "aplikace.h"

#include <QLibraryInfo>
#include <QLocale>

#include "hlavniokno.h"
#include "pismaprogramu.h"
#include "zdroje.h"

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

bool CAplikace::InitInstance(ZavislostiOkna zavislosti) {
    hlavniOkno_ = new CHlavniOkno(std::move(zavislosti));
    hlavniOkno_->show();
    return true;
}

int CAplikace::ExitInstance() {
    delete hlavniOkno_.data();
    return 0;
}

CHlavniOkno* CAplikace::hlavniOkno() const {
    return hlavniOkno_.data();
}
