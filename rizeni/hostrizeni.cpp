/*
 * Passes the race engine's requests on to the dialogs, notices, sounds, timers and race feed,
 * turning std::string into QString where Qt needs it. Messages and notices go through zachyt
 * first, which keeps them instead while capture is on. Questions bypass it, so they open a box
 * even then.
 */
#include "hostrizeni.h"

#include "casovace.h"
#include "dialogy.h"
#include "oznameni.h"
#include "prehravaczvuku.h"
#include "prenoszavodu.h"

namespace vorlenta {

HostRizeni::HostRizeni(Dialogy& dialogy, Oznameni& oznameni, PrehravacZvuku& zvuky,
                       Casovace& casovace, PrenosZavodu& prenos)
    : dialogy_(dialogy), oznameni_(oznameni), zvuky_(zvuky), casovace_(casovace), prenos_(prenos) {}

void HostRizeni::zprava(const std::string& text, const std::string& titulek, Ikona ikona) {
    if (zachyt(text)) {
        return;
    }
    dialogy_.zprava(QString::fromStdString(text), QString::fromStdString(titulek), ikona);
}

bool HostRizeni::zachyt(const std::string& text) {
    // Only the text is kept, without title or icon; "A" followed by "B" gives "A", a newline and
    // "B".
    if (zachytavat_) {
        zachycene_ = zachycene_ ? *zachycene_ + "\n" + text : text;
    }
    return zachytavat_;
}

void HostRizeni::zachytavejZpravy(bool zachytavat) {
    zachytavat_ = zachytavat;
    // Switching capture off leaves the kept text alone: the controller reads it for its answer
    // only after capture has ended.
    if (zachytavat) {
        zachycene_.reset();
    }
}

void HostRizeni::oznam(const std::string& text, const std::string& titulek, Ikona ikona) {
    if (zachyt(text)) {
        return;
    }
    oznameni_.oznam(QString::fromStdString(text), QString::fromStdString(titulek), ikona);
}

bool HostRizeni::otazka(const std::string& text, const std::string& titulek, Ikona ikona) {
    return dialogy_.otazka(QString::fromStdString(text), QString::fromStdString(titulek), ikona);
}

void HostRizeni::zvuk(const std::string& cesta) {
    zvuky_.prehraj(QString::fromStdString(cesta));
}

void HostRizeni::spustCasovacCteni(std::int32_t intervalMs) {
    cteniZastaveno_ = false;
    casovace_.spust(CASOVAC_CTENI, intervalMs);
}

void HostRizeni::zastavCasovacCteni() {
    cteniZastaveno_ = true;
}

void HostRizeni::nastavTitulek(const std::string& titulek) {
    titulek_ = titulek;
}

void HostRizeni::deni(const Deni& deni) {
    prenos_.pridej(deni);
}

}  // namespace vorlenta
