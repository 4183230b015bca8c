#include "prenoszavodu.h"

#include <utility>

namespace vorlenta {

PrenosZavodu::PrenosZavodu(QObject* rodic)
    : QObject(rodic), snimek_(std::make_shared<const SnimekZavodu>()) {
    qRegisterMetaType<SnimekPtr>();
    qRegisterMetaType<Deni>();
}

std::vector<Deni> PrenosZavodu::vezmiDeni() {
    return std::exchange(cekajici_, {});
}

void PrenosZavodu::vydej(SnimekZavodu snimek) {
    snimek_ = std::make_shared<const SnimekZavodu>(std::move(snimek));
    // A slot may hand the race another input; the snapshot given out stays this one.
    const SnimekPtr vydany = snimek_;
    for (const Deni& d : vydany->deni) {
        emit deni(d);
    }
    emit snimekZmenen(vydany);
}

}  // namespace vorlenta
