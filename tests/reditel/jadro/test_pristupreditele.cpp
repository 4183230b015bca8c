// The director's page as its guard and its requests decide, without a server: the code with
// its sessions and page tokens on a clock set by hand (the wait after wrong codes, a session's
// end, the devices' bound), the origin and body type a POST must have, the actions a request
// can carry, what the track call did, and the racers' stop tokens.
#include <gtest/gtest.h>

#include <set>

#include "akcereditele.h"
#include "pozadavekreditele.h"
#include "pristupreditele.h"
#include "snimekzavodu.h"
#include "tokenyjezdcu.h"

using namespace vorlenta;
using namespace std::chrono_literals;
using Vysledek = PristupReditele::Vysledek;

// Time stands still unless a call passes a later value: sign-in and lookup both take the moment as
// an argument, so the two-hour life is tested without sleeping. The sections share one guard and
// depend on order, as the session opened first is looked up, then signed out.
TEST(PristupReditele, KodRelaceATokenStranky) {
    PristupReditele pristup("Reditel2024", 2h);
    PristupReditele::Hodiny::time_point t{};
    EXPECT_EQ(pristup.prihlas("a", std::nullopt, {}, t).vysledek, Vysledek::bezKodu);
    EXPECT_EQ(pristup.prihlas("a", "", {}, t).vysledek, Vysledek::bezKodu);

    // The two attempts without a code above leave no wait behind: the right code is taken at the
    // same moment.
    const PristupReditele::Prihlaseni prvni = pristup.prihlas("a", "Reditel2024", {}, t);
    ASSERT_EQ(prvni.vysledek, Vysledek::prijato);
    const PristupReditele::Relace& r = *prvni.relace;
    EXPECT_EQ(r.token.size(), 32U);
    EXPECT_NE(r.csrf, r.token);
    // A device that gives no name gets a numbered one.
    EXPECT_EQ(r.kdo, "Tablet 1");
    // The control character and the outer spaces go, and one space stays between the names. This
    // named device uses up no number, so the next nameless one is Tablet 2, not Tablet 3.
    EXPECT_EQ(pristup.prihlas("a", "Reditel2024", "  Jana\x01 Malá  ", t).relace->kdo, "Jana Malá");
    EXPECT_EQ(pristup.prihlas("a", "Reditel2024", {}, t).relace->kdo, "Tablet 2");

    // Halfway through its two hours the session must be found; the assert stops the test here,
    // because the next line dereferences the lookup's result.
    ASSERT_TRUE(pristup.relace(r.token, t + 1h));
    EXPECT_TRUE(PristupReditele::platnyCsrf(*pristup.relace(r.token, t), r.csrf));
    EXPECT_FALSE(PristupReditele::platnyCsrf(r, ""));
    // The session's own token does not pass as the page token, so a request has to carry both
    // values.
    EXPECT_FALSE(PristupReditele::platnyCsrf(r, r.token));
    // The page token or the code is no session; a session ends after its time or on sign-out.
    EXPECT_FALSE(pristup.relace(r.csrf, t));
    EXPECT_FALSE(pristup.relace("Reditel2024", t));
    EXPECT_FALSE(pristup.relace({}, t));
    // The end is exclusive: exactly 2 h after sign-in the session no longer holds.
    EXPECT_FALSE(pristup.relace(r.token, t + 2h));
    pristup.odhlas(r.token);
    EXPECT_FALSE(pristup.relace(r.token, t));

    // A page turned on again is a new guard: no session of the old one holds.
    PristupReditele znovu("Reditel2024", 2h);
    EXPECT_FALSE(znovu.relace(prvni.relace->token, t));
    // Without a valid code nobody gets in (the guard under it would let everyone).
    PristupReditele bezKodu("", 2h);
    EXPECT_EQ(bezKodu.prihlas("a", "x", {}, t).vysledek, Vysledek::spatnyKod);
}

TEST(PristupReditele, ChybneKodyCekajiAZarizeniMaMez) {
    PristupReditele pristup("Reditel2024", 2h);
    PristupReditele::Hodiny::time_point t{};
    // Four wrong codes cost nothing. The fifth is still checked, hence spatnyKod and not cekat,
    // but its answer starts a wait of 1 s.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pristup.prihlas("a", "hadam1234", {}, t).vysledek, Vysledek::spatnyKod);
    }
    const PristupReditele::Prihlaseni paty = pristup.prihlas("a", "hadam1234", {}, t);
    EXPECT_EQ(paty.vysledek, Vysledek::spatnyKod);
    EXPECT_EQ(paty.cekat, 1s);
    // Within the wait not even the right code is checked; another address is not slowed.
    EXPECT_EQ(pristup.prihlas("a", "Reditel2024", {}, t).vysledek, Vysledek::cekat);
    EXPECT_EQ(pristup.prihlas("b", "Reditel2024", {}, t).vysledek, Vysledek::prijato);
    // The first wait is over at exactly t + 1 s, so this wrong code is checked again and the wait
    // doubles to 2 s. It ends at t + 3 s, the very moment at which the right code below is
    // accepted.
    EXPECT_EQ(pristup.prihlas("a", "hadam1234", {}, t + 1s).cekat, 2s);
    EXPECT_EQ(pristup.prihlas("a", "Reditel2024", {}, t + 3s).vysledek, Vysledek::prijato);

    std::set<std::string> tokeny;
    std::string prvni;
    // One sign-in more than the guard keeps, a second apart so that the first is clearly the
    // oldest of these. Address c has no wrong codes, so no wait gets in the way.
    for (std::size_t i = 0; i < PristupReditele::RELACI + 1; ++i) {
        const auto p = pristup.prihlas("c", "Reditel2024", {}, t + std::chrono::seconds(10 + i));
        tokeny.insert(p.relace->token);
        if (i == 0) {
            prvni = p.relace->token;
        }
    }
    // A repeated token would make the set smaller than the number of sign-ins.
    EXPECT_EQ(tokeny.size(), PristupReditele::RELACI + 1);
    // One minute is far inside the two hours, so the first session is gone because of the bound
    // and not because of its age.
    EXPECT_FALSE(pristup.relace(prvni, t + 1min));
}

TEST(PozadavekReditele, PuvodATypTela) {
    // Host and port must match whole, letter case aside, and the scheme must be http. The row with
    // a longer host name after the port fails a check that only compares beginnings. Browsers send
    // the word null for an origin they will not name, and it matches no host.
    const struct {
        const char* origin;
        const char* host;
        bool stejny;
    } puvody[] = {
        {"http://192.168.1.10:8080", "192.168.1.10:8080", true},
        {"http://Tablet.local:8080", "tablet.local:8080", true},
        {"", "192.168.1.10:8080", false},
        {"null", "192.168.1.10:8080", false},
        {"http://zly.example", "192.168.1.10:8080", false},
        {"http://192.168.1.10:8081", "192.168.1.10:8080", false},
        {"https://192.168.1.10:8080", "192.168.1.10:8080", false},
        {"http://192.168.1.10:8080.zly.example", "192.168.1.10:8080", false},
    };
    for (const auto& p : puvody) {
        EXPECT_EQ(stejnyPuvod(p.origin, p.host), p.stejny) << p.origin;
    }
    EXPECT_TRUE(jeJson("application/json"));
    // Letter case and the parameters after the semicolon do not matter.
    EXPECT_TRUE(jeJson("Application/JSON; charset=utf-8"));
    // These three are the types a plain HTML form can send to another site without the browser
    // asking first, so none may count as JSON.
    EXPECT_FALSE(jeJson("text/plain"));
    EXPECT_FALSE(jeJson("application/x-www-form-urlencoded"));
    EXPECT_FALSE(jeJson("multipart/form-data; boundary=x"));
    EXPECT_FALSE(jeJson(""));
}

TEST(PozadavekReditele, AkceZJson) {
    const struct {
        const char* telo;
        // Empty where the body must be refused: a channel missing, out of 1 to 8 or given as text,
        // but also a channel on an action that takes none. A penalty repeats its channel inside
        // penalizace, and a warning drops the count it was sent, so 4 becomes 0.
        std::optional<AkceReditele> akce;
    } pripady[] = {
        {R"({"akce":"preruseni","token":"t"})", AkceReditele{DruhAkce::preruseni, 0}},
        {R"({"akce":"pokracovani"})", AkceReditele{DruhAkce::pokracovani, 0}},
        {R"({"akce":"pridat_kolo","kanal":3})", AkceReditele{DruhAkce::pridatKolo, 3}},
        {R"({"akce":"odebrat_kolo","kanal":8})", AkceReditele{DruhAkce::odebratKolo, 8}},
        {R"({"akce":"diskvalifikace","kanal":1})", AkceReditele{DruhAkce::diskvalifikace, 1}},
        {R"({"akce":"navrat","kanal":2})", AkceReditele{DruhAkce::navrat, 2}},
        {R"({"akce":"penalizace","kanal":2,"druh":"cas","pocet":5,"duvod":"Šikana"})",
         AkceReditele{.druh = DruhAkce::penalizace,
                      .kanal = 2,
                      .penalizace = {DruhPenalizace::cas, 2, 5, "Šikana"}}},
        {R"({"akce":"penalizace","kanal":3,"druh":"varovani","pocet":4})",
         AkceReditele{.druh = DruhAkce::penalizace,
                      .kanal = 3,
                      .penalizace = {DruhPenalizace::varovani, 3, 0, ""}}},
        {R"({"akce":"zruseni_penalizace","cislo":2})",
         AkceReditele{.druh = DruhAkce::zruseniPenalizace, .cislo = 2}},
        {R"({"akce":"dalsi_rozjizdka"})", AkceReditele{.druh = DruhAkce::dalsiRozjizdka}},
        {R"({"akce":"penalizace","kanal":2,"druh":"ulity_start","pocet":5})", std::nullopt},
        {R"({"akce":"penalizace","kanal":2,"druh":"stop_and_go"})", std::nullopt},
        {R"({"akce":"penalizace","druh":"cas","pocet":5})", std::nullopt},
        {R"({"akce":"zruseni_penalizace","cislo":0})", std::nullopt},
        {R"({"akce":"dalsi_rozjizdka","kanal":1})", std::nullopt},
        {R"({"akce":"pridat_kolo","kanal":9})", std::nullopt},
        {R"({"akce":"pridat_kolo","kanal":"3"})", std::nullopt},
        {R"({"akce":"pridat_kolo"})", std::nullopt},
        {R"({"akce":"preruseni","kanal":2})", std::nullopt},
        {R"({"akce":"restart"})", std::nullopt},
        {R"({"kanal":1})", std::nullopt},
        {R"(akce=preruseni&token=t)", std::nullopt},
        {R"([1,2])", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& p : pripady) {
        std::string chyba;
        const std::optional<PrikazReditele> prikaz = prikazZJson(p.telo, chyba);
        // Both sides must agree before either is dereferenced below.
        ASSERT_EQ(prikaz.has_value(), p.akce.has_value()) << p.telo;
        if (prikaz) {
            EXPECT_EQ(prikaz->akce, *p.akce) << p.telo;
        } else {
            // The text is declared anew for each row, so a message left by an earlier refusal
            // cannot satisfy this.
            EXPECT_FALSE(chyba.empty()) << p.telo;
        }
    }
    std::string chyba;
    EXPECT_EQ(prikazZJson(R"({"akce":"preruseni","token":"abc"})", chyba)->token, "abc");
    // The button numbers run from the return of racer 1 to the disqualification of racer 8; adding
    // a lap gives 0.
    EXPECT_EQ(tlacitkoAkce({DruhAkce::navrat, 1}), PRVNI_AKCE);
    EXPECT_EQ(tlacitkoAkce({DruhAkce::diskvalifikace, 8}), POSLEDNI_AKCE);
    EXPECT_EQ(tlacitkoAkce({DruhAkce::pridatKolo, 8}), 0);
}

// The engine says nothing of a track call it does not take: the page says why from the snapshot.
TEST(PozadavekReditele, CoUdelaloPreruseni) {
    SnimekZavodu snimek;
    const AkceReditele stop{DruhAkce::preruseni, 0};
    const AkceReditele dal{DruhAkce::pokracovani, 0};
    EXPECT_EQ(proczNeprovedeno(stop, snimek), "Závod teď neběží, není co přerušit.");
    EXPECT_TRUE(proczNeprovedeno(dal, snimek));
    snimek.prerusen = true;
    EXPECT_EQ(proczNeprovedeno(stop, snimek), "Závod už stojí.");
    // The event in the snapshot decides, not the flag: prerusen was already true above, yet with
    // this entry the call counts as carried out and no reason is given.
    snimek.deni.push_back({.druh = DruhDeni::preruseni});
    EXPECT_FALSE(proczNeprovedeno(stop, snimek));
    snimek.deni = {{.druh = DruhDeni::pokracovani}};
    EXPECT_FALSE(proczNeprovedeno(dal, snimek));
    EXPECT_FALSE(proczNeprovedeno({DruhAkce::pridatKolo, 1}, snimek));
    // Channels count from 1 and the array from 0, so index 2 is racer 3.
    snimek.zavodnici[2].jmeno = "Eva Černá";
    EXPECT_EQ(popisAkce({DruhAkce::pridatKolo, 3}, snimek), "Kolo navíc: 3. Eva Černá");
}

TEST(TokenyJezdcu, KazdyKanalSvuj) {
    const TokenyJezdcu tokeny;
    const TokenyJezdcu jine;
    std::set<std::string> vsechny;
    for (int kanal = 1; kanal <= POCET_ZAVODNIKU; ++kanal) {
        EXPECT_TRUE(tokeny.platny(kanal, tokeny.token(kanal)));
        EXPECT_FALSE(tokeny.platny(kanal, jine.token(kanal)));
        // The token is tried on the next channel, and the last wraps to the first: 8 % 8 + 1 = 1.
        EXPECT_FALSE(tokeny.platny(kanal % POCET_ZAVODNIKU + 1, tokeny.token(kanal)));
        vsechny.insert(tokeny.token(kanal));
    }
    EXPECT_EQ(vsechny.size(), 8U);
    // Channels 0 and 9 lie just outside the range and must be refused even with a genuine token.
    EXPECT_FALSE(tokeny.platny(0, tokeny.token(1)));
    EXPECT_FALSE(tokeny.platny(9, tokeny.token(1)));
    EXPECT_FALSE(tokeny.platny(1, ""));
}
