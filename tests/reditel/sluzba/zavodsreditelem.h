#pragma once

#include <QCoreApplication>
#include <QtTest>
#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "klienthttp.h"
#include "prenoszavodu.h"
#include "pseudoterminal.h"
#include "reditelnatabletu.h"
#include "rizenivtestu.h"
#include "serverzive.h"
#include "trasareditele.h"

namespace vorlenta::test {

// A race of racers on a pseudo-terminal with the live results' server on a free port of
// 127.0.0.1 and the director's page on it, turned on with the code KOD. Requests go from a
// thread of their own while the race's thread runs its events, as in the program.
struct ZavodSReditelem {
    static constexpr const char* KOD = "Reditel2024";

    explicit ZavodSReditelem(const std::vector<std::string>& jmena = {"Adam", "Eva"},
                             LimityServeru limity = {}) {
        for (std::size_t r = 0; r < jmena.size(); ++r) {
            p.nastaveni[indexJmena(static_cast<int>(r))] = jmena[r];
        }
        p.nastaveni[POCET_KOL] = "5";
        p.rizeni.vyplnPocatecniRadky();
        server = std::make_unique<ServerZive>(
            limity, nullptr, std::vector<std::shared_ptr<TrasaServeru>>{tablet.trasa()});
        server->pridej(p.rizeni.snimek());
        QObject::connect(&p.rizeni.prenos(), &PrenosZavodu::snimekZmenen,
                         [this](const SnimekPtr& s) { server->pridej(s); });
        tablet.pouzij({.zapnuto = true, .kod = KOD, .hodin = 2, .stopJezdcu = true});
        std::string chyba;
        spusten = server->spust("127.0.0.1", 0, {}, chyba);
    }

    // The start lights with every racer's first record, the start and the race view.
    bool odstartuj(int jezdcu) {
        bool ok = p.rizeni.zahaj();
        for (int kanal = 1; kanal <= jezdcu; ++kanal) {
            ok = ok && projed(kanal, 1000);
        }
        p.rizeni.start();
        p.rizeni.tabule();
        return ok;
    }

    bool projed(int kanal, long cas) {
        t = std::max<std::int64_t>(t + 1, cas + 1000);
        return p.projed(terminal, t, cas, kanal);
    }

    // One request on a connection of its own (from the address `zdroj`), answered while the
    // race's thread runs.
    std::string posli(const std::string& pozadavek, const char* zdroj = nullptr) {
        auto odpoved = std::async(std::launch::async, [&] {
            KlientHttp k(server->port(), 0, zdroj);
            k.posli(pozadavek);
            return k.ctiOdpoved();
        });
        const bool hotovo = QTest::qWaitFor(
            [&] { return odpoved.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            10000);
        return hotovo ? odpoved.get() : std::string("(bez odpovědi)");
    }

    std::string host() const { return "127.0.0.1:" + std::to_string(server->port()); }
    std::string puvod() const { return "http://" + host(); }

    Pseudoterminal terminal;
    RizeniVTestu p{terminal.slave()};
    std::int64_t t = 1000;
    ReditelNaTabletu tablet{p.rizeni};
    std::unique_ptr<ServerZive> server;
    bool spusten = false;
};

}  // namespace vorlenta::test
