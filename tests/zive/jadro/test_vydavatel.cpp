// The publisher between the race and the clients: a lap or any report goes out at once, the
// race clock's tick alone waits and is merged, a poll that changes nothing is no change.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "snimkyzavodu.h"
#include "vydavatelstavu.h"

using namespace vorlenta;
using namespace vorlenta::test;
using namespace std::chrono_literals;

namespace {

// What the subscriber got, waited for within a bounded time.
struct Odber {
    bool cekejNa(std::size_t pocet, std::chrono::milliseconds cekani) {
        std::unique_lock zamek(mutex);
        return zmena.wait_for(zamek, cekani, [&] { return vydani.size() >= pocet; });
    }

    std::mutex mutex;
    std::condition_variable zmena;
    std::vector<VydaniPtr> vydani;
};

SnimekPtr snimek(std::uint64_t cislo, int kola, std::int64_t cas, bool sKolem) {
    SnimekZavodu s = zavod(FazeZavodu::bezi, {jezdec(1, "Adam", 1, kola)}, cislo);
    s.casZavodu = cas;
    if (sKolem) {
        s.deni = {kolo(1, kola, 4500, 1)};
    }
    return std::make_shared<const SnimekZavodu>(s);
}

}  // namespace

TEST(VydavatelStavu, KoloHnedTikHodinSlouceny) {
    // Ticks at most every 10 s: a tick within that waits for all to see, a lap never does.
    VydavatelStavu vydavatel(10s);
    Odber odber;
    vydavatel.odebirej([&](const VydaniPtr& v) {
        std::lock_guard zamek(odber.mutex);
        odber.vydani.push_back(v);
        odber.zmena.notify_all();
    });
    vydavatel.pridej(snimek(1, 1, 1000, true));
    ASSERT_TRUE(odber.cekejNa(1, 5s));
    vydavatel.pridej(snimek(2, 2, 1000, true));
    ASSERT_TRUE(odber.cekejNa(2, 5s));

    // The clock's tick waits; a poll after it changes nothing but the number.
    vydavatel.pridej(snimek(3, 2, 2131, false));
    vydavatel.pridej(snimek(4, 2, 2131, false));
    EXPECT_FALSE(odber.cekejNa(3, 200ms));
    // The next lap goes out at once, with the tick in it.
    vydavatel.pridej(snimek(5, 3, 2131, true));
    ASSERT_TRUE(odber.cekejNa(3, 5s));
    {
        std::lock_guard zamek(odber.mutex);
        EXPECT_EQ(odber.vydani[2]->snimek->cislo, 5U);
        EXPECT_NE(odber.vydani[2]->stav.find(R"("cas_ms":2131)"), std::string::npos);
        EXPECT_EQ(odber.vydani[2]->zmena, odber.vydani[1]->zmena + 1);
    }
    // A poll that changes nothing is served (its number) but is no change.
    vydavatel.pridej(snimek(6, 3, 2131, false));
    const VydaniPtr posledni = vydavatel.cekejNaZmenu(0, 5s);
    EXPECT_FALSE(odber.cekejNa(4, 100ms));
    vydavatel.odebirej({});
    EXPECT_EQ(posledni->zmena, 3U);
}
