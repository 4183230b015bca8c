#include "ziveserialy.h"

#include "exportserialu.h"
#include "sluzbaserialu.h"

namespace vorlenta {

ZiveSerialy::ZiveSerialy(SluzbaSerialu& sluzba, QObject* rodic)
    : QObject(rodic),
      sluzba_(sluzba),
      json_(std::make_shared<const std::string>(R"({"serialy":[]})")) {
    connect(&sluzba_, &SluzbaSerialu::zmeneno, this, &ZiveSerialy::poZmene);
}

std::shared_ptr<const std::string> ZiveSerialy::json() {
    cteno_ = Hodiny::now().time_since_epoch().count();
    if (zastarale_.exchange(false)) {
        QMetaObject::invokeMethod(this, &ZiveSerialy::prepocti, Qt::QueuedConnection);
    }
    const std::lock_guard zamek(zamek_);
    return json_;
}

void ZiveSerialy::poZmene() {
    constexpr auto CTENA = std::chrono::seconds(10);  // the page reads every 3 s
    if (Hodiny::now() - Hodiny::time_point(Hodiny::duration(cteno_.load())) < CTENA) {
        prepocti();
    } else {
        zastarale_ = true;
    }
}

// A championship that cannot be computed now keeps the page as it was: a passing failure of
// the file (another program holds it) must not blank the standings on every phone.
void ZiveSerialy::prepocti() {
    zastarale_ = false;
    QString chyba;
    const auto definice = sluzba_.serialy(chyba);
    if (!definice) {
        zastarale_ = true;
        return;
    }
    std::vector<std::pair<DefiniceSerialu, StavSerialu>> serialy;
    for (const DefiniceSerialu& d : *definice) {
        auto stav = sluzba_.stav(d, chyba);
        if (!stav) {
            zastarale_ = true;
            return;
        }
        serialy.emplace_back(d, std::move(*stav));
    }
    auto json = std::make_shared<const std::string>(jsonZiveSerie(serialy));
    const std::lock_guard zamek(zamek_);
    json_ = std::move(json);
}

}  // namespace vorlenta
