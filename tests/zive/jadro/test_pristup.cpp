// The access code and the places of the clients, without a server: which codes are valid,
// sessions and the growing wait after wrong codes on a clock set by hand, what the server reads
// of a request's headers, and the limits of connections and streams per client address.
#include <gtest/gtest.h>

#include <set>

#include "ochranakodu.h"
#include "poctyklientu.h"
#include "pozadavekhttp.h"
#include "pristup.h"

using namespace vorlenta;
using namespace std::chrono_literals;
using Verdikt = OchranaKodu::Verdikt;

TEST(Pristup, PlatneKody) {
    const std::pair<const char*, bool> kody[] = {
        {"Klub2024", true},    {"abcdEFGH12345678abcdEFGH12345678", true},
        {"", false},           {"Klub7", false},
        {"Klub 2024", false},  {"Klub2024\r\nX: y", false},
        {"Šárka2024", false},  {"abcdEFGH12345678abcdEFGH123456789", false},
        {"kod;Path=/", false},
    };
    for (const auto& [kod, platny] : kody) {
        EXPECT_EQ(platnyKod(kod), platny) << kod;
    }
    std::set<std::string> nahodne;
    for (int i = 0; i < 20; ++i) {
        const std::string kod = nahodnyKod();
        EXPECT_TRUE(platnyKod(kod)) << kod;
        EXPECT_EQ(kod.find_first_of("0Oo1lI"), std::string::npos) << kod;
        nahodne.insert(kod);
    }
    EXPECT_EQ(nahodne.size(), 20U);
}

// Requests of two addresses on a clock set by hand, each step with the verdict it gets.
TEST(Pristup, RelaceAChybneKody) {
    OchranaKodu bezKodu({});
    EXPECT_EQ(bezKodu.posud("a", std::nullopt, {}, true, {}).verdikt, Verdikt::volno);

    OchranaKodu ochrana("Klub2024");
    OchranaKodu::Hodiny::time_point t{};
    const auto posud = [&](const char* adresa, std::optional<std::string_view> kod,
                           std::string_view relace = {}, bool stranka = true) {
        return ochrana.posud(adresa, kod, relace, stranka, t);
    };

    const OchranaKodu::Posudek prvni = posud("a", "Klub2024");
    ASSERT_EQ(prvni.verdikt, Verdikt::novaRelace);
    EXPECT_EQ(prvni.relace.size(), 32U);
    EXPECT_EQ(prvni.relace.find("Klub2024"), std::string::npos);
    EXPECT_EQ(posud("a", std::nullopt, prvni.relace).verdikt, Verdikt::relace);
    EXPECT_NE(posud("a", "Klub2024").relace, prvni.relace);
    // The API with the code gets its answer but no session; a stale session is no code.
    EXPECT_EQ(posud("a", "Klub2024", {}, false).verdikt, Verdikt::volno);
    EXPECT_EQ(posud("a", std::nullopt).verdikt, Verdikt::bezKodu);
    EXPECT_EQ(posud("a", std::nullopt, "0123456789abcdef0123456789abcdef").verdikt,
              Verdikt::bezKodu);

    // Five wrong codes of "b", then a wait that doubles; within it not even the right code is
    // checked. "a" goes on as before.
    for (int i = 1; i <= 4; ++i) {
        const OchranaKodu::Posudek p = posud("b", "Klub2023");
        EXPECT_EQ(p.verdikt, Verdikt::spatnyKod) << i;
        EXPECT_EQ(p.cekat, 0s);
        t += 1ms;
    }
    EXPECT_EQ(posud("b", "Klub2025").cekat, 1s);
    const OchranaKodu::Posudek behemCekani = posud("b", "Klub2024");
    EXPECT_EQ(behemCekani.verdikt, Verdikt::cekat);
    EXPECT_EQ(behemCekani.cekat, 1s);
    EXPECT_EQ(posud("a", std::nullopt, prvni.relace).verdikt, Verdikt::relace);
    EXPECT_EQ(posud("a", "Klub2024").verdikt, Verdikt::novaRelace);
    t += 1s;
    EXPECT_EQ(posud("b", "x").cekat, 2s);
    t += 1500ms;
    const OchranaKodu::Posudek zbytek = posud("b", "x");
    EXPECT_EQ(zbytek.verdikt, Verdikt::cekat);
    EXPECT_EQ(zbytek.cekat, 1s);
    t += 500ms;
    for (const auto cekani : {4s, 8s, 16s}) {
        EXPECT_EQ(posud("b", "x").cekat, cekani);
        t += cekani;
    }
    // The right code after the wait: the count starts again.
    EXPECT_EQ(posud("b", "Klub2024").verdikt, Verdikt::novaRelace);
    EXPECT_EQ(posud("b", "x").cekat, 0s);

    // A session lasts as long as its cookie.
    t += std::chrono::hours(7 * 24);
    EXPECT_EQ(posud("a", std::nullopt, prvni.relace).verdikt, Verdikt::bezKodu);
}

TEST(Pristup, CekaniMaStrop) {
    OchranaKodu ochrana("Klub2024");
    OchranaKodu::Hodiny::time_point t{};
    std::chrono::seconds cekani{};
    for (int i = 0; i < 40; ++i) {
        cekani = ochrana.posud("b", "spatne", {}, true, t).cekat;
        t += cekani;
    }
    EXPECT_EQ(cekani, 15min);
}

// Whatever many clients send, what is kept stays within its limits: the oldest session goes,
// an address that waits is kept over those that do not.
TEST(Pristup, PametJeOmezena) {
    OchranaKodu::Limity limity;
    limity.relaci = 3;
    limity.adres = 2;
    OchranaKodu ochrana("Klub2024", limity);
    OchranaKodu::Hodiny::time_point t{};
    std::vector<std::string> relace;
    for (int i = 0; i < 4; ++i) {
        relace.push_back(ochrana.posud("a", "Klub2024", {}, true, t).relace);
        t += 1s;
    }
    EXPECT_EQ(ochrana.pocetRelaci(), 3U);
    EXPECT_EQ(ochrana.posud("a", std::nullopt, relace[0], true, t).verdikt, Verdikt::bezKodu);
    EXPECT_EQ(ochrana.posud("a", std::nullopt, relace[3], true, t).verdikt, Verdikt::relace);

    for (int i = 0; i < 5; ++i) {
        ochrana.posud("utocnik", "x", {}, true, t);
    }
    ochrana.posud("c", "x", {}, true, t);
    ochrana.posud("d", "x", {}, true, t);
    EXPECT_EQ(ochrana.posud("utocnik", "Klub2024", {}, true, t).verdikt, Verdikt::cekat);
}

TEST(Pristup, HlavickyPozadavku) {
    EXPECT_EQ(cestaPozadavku("/api/kola?od=3"), "/api/kola");
    EXPECT_EQ(cestaPozadavku("/"), "/");
    const std::tuple<const char*, const char*, std::optional<std::string_view>> parametry[] = {
        {"/?kod=Klub2024", "kod", "Klub2024"},
        {"/?a=1&kod=Klub2024&b=2", "kod", "Klub2024"},
        {"/?kod=", "kod", ""},
        {"/?kod", "kod", ""},
        {"/?kody=x", "kod", std::nullopt},
        {"/kod=x", "kod", std::nullopt},
        {"/?od=12#x", "od", "12"},
    };
    for (const auto& [cil, nazev, hodnota] : parametry) {
        EXPECT_EQ(parametrDotazu(cil, nazev), hodnota) << cil;
    }
    EXPECT_EQ(hodnotaCookie("a=b; vorlenta_relace=abc; c=d", COOKIE_RELACE), "abc");
    EXPECT_EQ(hodnotaCookie("xvorlenta_relace=abc", COOKIE_RELACE), "");
    EXPECT_EQ(hodnotaCookie("", COOKIE_RELACE), "");

    const std::pair<const char*, bool> kodovani[] = {
        {"gzip, deflate, br", true},
        {"GZIP", true},
        {"br;q=1.0, gzip;q=0.8", true},
        {"gzip;q=0", false},
        {"gzip; q=0.000", false},
        {"*", true},
        {"*;q=0", false},
        {"gzip;q=0, *", false},
        {"identity", false},
        {"", false},
        {"x-gzip", true},
        {"deflate, gzipx", false},
    };
    for (const auto& [text, gzip] : kodovani) {
        EXPECT_EQ(prijimaGzip(text), gzip) << text;
    }
    EXPECT_TRUE(shodaEtagu("\"abc\"", "\"abc\""));
    EXPECT_TRUE(shodaEtagu("\"x\", W/\"abc\"", "\"abc\""));
    EXPECT_TRUE(shodaEtagu("*", "\"abc\""));
    EXPECT_FALSE(shodaEtagu("\"abc-gz\"", "\"abc\""));
    EXPECT_FALSE(shodaEtagu("", "\"abc\""));
}

// Connections and streams within their limits, in all and per address; a place is free the
// moment its holder goes; refused connections have their own count.
TEST(Pristup, MistaKlientu) {
    PoctyKlientu pocty({.spojeni = 4,
                        .proudu = 2,
                        .naAdresu = 3,
                        .proudyNaAdresu = 1,
                        .odmitanych = 2,
                        .odmitanychNaAdresu = 1});
    std::vector<PoctyKlientu::Misto> a;
    for (int i = 0; i < 3; ++i) {
        auto m = pocty.spojeni("a");
        ASSERT_TRUE(m);
        a.push_back(std::move(*m));
    }
    EXPECT_FALSE(pocty.spojeni("a"));
    auto b = pocty.spojeni("b");
    ASSERT_TRUE(b);
    EXPECT_FALSE(pocty.spojeni("c"));
    EXPECT_EQ(pocty.spojeni(), 4);

    EXPECT_TRUE(pocty.naProud(a[0]));
    EXPECT_TRUE(pocty.naProud(a[0]));
    EXPECT_FALSE(pocty.naProud(a[1]));
    EXPECT_TRUE(pocty.naProud(*b));
    EXPECT_EQ(pocty.proudu(), 2);

    a.erase(a.begin());
    EXPECT_EQ(pocty.proudu(), 1);
    EXPECT_TRUE(pocty.naProud(a[0]));
    auto c = pocty.spojeni("c");
    ASSERT_TRUE(c);
    EXPECT_FALSE(pocty.naProud(*c));

    // Refused connections: one at a time per address, two in all.
    auto odmitnute = pocty.odmitnute("a");
    ASSERT_TRUE(odmitnute);
    EXPECT_TRUE(odmitnute->odmitnute());
    EXPECT_FALSE(pocty.odmitnute("a"));
    auto jinde = pocty.odmitnute("d");
    ASSERT_TRUE(jinde);
    EXPECT_FALSE(pocty.odmitnute("e"));
    odmitnute.reset();
    jinde.reset();
    EXPECT_EQ(pocty.odmitanych(), 0);

    *c = std::move(a[1]);
    EXPECT_EQ(pocty.spojeni(), 3);
    a.clear();
    b.reset();
    c.reset();
    EXPECT_EQ(pocty.spojeni(), 0);
    EXPECT_EQ(pocty.proudu(), 0);
    EXPECT_EQ(pocty.adres(), 0);
}
