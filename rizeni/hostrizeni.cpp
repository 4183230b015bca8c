#include "hostokna.h"

#include <QWidget>

#include "casovace.h"
#include "dialogy.h"
#include "prehravaczvuku.h"
#include "prikazy.h"

namespace vorlenta {

HostOkna::HostOkna(QWidget& okno, Dialogy& dialogy, PrehravacZvuku& zvuky, Casovace& casovace)
    : okno_(okno), dialogy_(dialogy), zvuky_(zvuky), casovace_(casovace) {}

void HostOkna::zprava(const std::string& text, const std::string& titulek, Ikona ikona) {
    dialogy_.zprava(QString::fromStdString(text), QString::fromStdString(titulek), ikona);
}

bool HostOkna::otazka(const std::string& text, const std::string& titulek, Ikona ikona) {
    return dialogy_.otazka(QString::fromStdString(text), QString::fromStdString(titulek), ikona);
}

void HostOkna::zvuk(const std::string& cesta) {
    zvuky_.prehraj(QString::fromStdString(cesta));
}

void HostOkna::spustCasovacCteni(std::int32_t intervalMs) {
    casovace_.spust(CASOVAC_CTENI, intervalMs);
}

void HostOkna::zastavCasovacCteni() {
    casovace_.zastav(CASOVAC_CTENI);
}

void HostOkna::nastavTitulek(const std::string& titulek) {
    okno_.setWindowTitle(QString::fromStdString(titulek));
}

}  // namespace vorlenta
