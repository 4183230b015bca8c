#include "ziveserialy.h"

#include "exportserialu.h"
#include "sluzbaserialu.h"

namespace vorlenta {

ZiveSerialy::ZiveSerialy(SluzbaSerialu& sluzba, QObject* rodic)
    : QObject(rodic),
      sluzba_(sluzba),
      json_(std::make_shared<const std::string>(R"({"serialy":[]})")) {
    connect(&sluzba_, &SluzbaSerialu::zmeneno, this, &ZiveSerialy::prepocti);
}

std::shared_ptr<const std::string> ZiveSerialy::json() const {
    const std::lock_guard zamek(zamek_);
    return json_;
}

// A championship that cannot be computed now keeps the page as it was: a passing failure of
// the file (another program holds it) must not blank the standings on every phone.
void ZiveSerialy::prepocti() {
    QString chyba;
    const auto definice = sluzba_.serialy(chyba);
    if (!definice) {
        return;
    }
    std::vector<std::pair<DefiniceSerialu, StavSerialu>> serialy;
    for (const DefiniceSerialu& d : *definice) {
        auto stav = sluzba_.stav(d, chyba);
        if (!stav) {
            return;
        }
        serialy.emplace_back(d, std::move(*stav));
    }
    auto json = std::make_shared<const std::string>(jsonZiveSerie(serialy));
    const std::lock_guard zamek(zamek_);
    json_ = std::move(json);
}

}  // namespace vorlenta
