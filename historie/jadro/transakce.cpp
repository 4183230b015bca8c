#include "transakce.h"

#include "chybahistorie.h"
#include "databaze.h"

namespace vorlenta {

Transakce::Transakce(Databaze& databaze) : databaze_(databaze) {
    databaze_.proved("BEGIN IMMEDIATE");
}

Transakce::~Transakce() {
    if (otevrena_) {
        try {
            databaze_.proved("ROLLBACK");
        } catch (const ChybaHistorie&) {
            // SQLite has rolled back by itself after the failure that brought us here.
        }
    }
}

void Transakce::potvrd() {
    databaze_.proved("COMMIT");
    otevrena_ = false;
}

}  // namespace vorlenta
