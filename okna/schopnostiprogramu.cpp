#include "schopnostiprogramu.h"

#include "schopnosthistorie.h"
#include "schopnosthlasu.h"
#include "schopnostklubu.h"
#include "schopnostreditele.h"
#include "schopnostrychlehocteni.h"
#include "schopnostserialu.h"
#include "schopnosttabletu.h"
#include "schopnosttisku.h"
#include "schopnosttypu.h"
#include "schopnostvecera.h"
#include "schopnostvysilani.h"
#include "schopnostzive.h"

namespace vorlenta {

// The order is that of the pages in "Další možnosti ..." (live results, the broker, fast
// reading, voice, reports and site, race director, the director's tablet) and of the items at
// each place of the menu ("Historie závodů ..." and "Seriály ..." before "Uložit výsledky ...",
// "Typ závodu ..." before "Závodníci klubu ...", "Sestava závodu ..." and "Klubový večer ...").
TvorbaSchopnosti schopnostiProgramu(VyberSchopnosti vyber) {
    return [vyber](const ZdrojeSchopnosti& zdroje) {
        std::vector<std::unique_ptr<Schopnost>> schopnosti;
        SchopnostHlasu* hlas = nullptr;
        SchopnostKlubu* klub = nullptr;
        SchopnostTisku* tisk = nullptr;
        SchopnostSerialu* serial = nullptr;
        // Other rooms' pages on the live results' server add their routes to it when made.
        SchopnostZive* zive = nullptr;
        if (vyber.zive) {
            auto s = std::make_unique<SchopnostZive>(zdroje);
            zive = s.get();
            schopnosti.push_back(std::move(s));
        }
        if (vyber.vysilani) {
            schopnosti.push_back(std::make_unique<SchopnostVysilani>(zdroje));
        }
        schopnosti.push_back(std::make_unique<SchopnostRychlehoCteni>(zdroje));
        if (vyber.hlas) {
            auto schopnost = std::make_unique<SchopnostHlasu>(zdroje);
            hlas = schopnost.get();
            schopnosti.push_back(std::move(schopnost));
        }
        if (vyber.historie) {
            auto historie = std::make_unique<SchopnostHistorie>(zdroje);
            // The reports add their items to the history's window.
            auto schopnost = std::make_unique<SchopnostTisku>(zdroje, *historie);
            tisk = schopnost.get();
            schopnosti.push_back(std::move(historie));
            schopnosti.push_back(std::move(schopnost));
        }
        if (vyber.serial) {
            auto schopnost = std::make_unique<SchopnostSerialu>(zdroje);
            serial = schopnost.get();
            // The reports add their items to the season's window.
            if (tisk != nullptr) {
                tisk->pripojSerial(*serial);
            }
            // The standings on the live page, from the service the window follows.
            if (zive != nullptr) {
                serial->pripojZive(zive->zive());
            }
            schopnosti.push_back(std::move(schopnost));
        }
        schopnosti.push_back(std::make_unique<SchopnostReditele>(zdroje));
        if (zive != nullptr) {
            schopnosti.push_back(std::make_unique<SchopnostTabletu>(zdroje, zive->zive()));
        }
        schopnosti.push_back(std::make_unique<SchopnostTypu>(zdroje));
        if (vyber.klub) {
            auto schopnost = std::make_unique<SchopnostKlubu>(zdroje);
            klub = schopnost.get();
            schopnosti.push_back(std::move(schopnost));
        }
        // After the club's hook: a heat's grid wins over "Sestava závodu ...".
        if (vyber.vecer) {
            auto vecer = std::make_unique<SchopnostVecera>(zdroje, klub, hlas);
            // The reports add their items to the evening's window, the site to its end.
            if (tisk != nullptr) {
                tisk->pripojVecer(*vecer);
            }
            // The season's standings over the board at its end.
            if (serial != nullptr) {
                serial->pripojVecer(vecer->sluzba());
            }
            schopnosti.push_back(std::move(vecer));
        }
        return schopnosti;
    };
}

}  // namespace vorlenta
