/*
 * Signs devices in by a code and keeps their sessions in memory. prihlas lets the guard judge the
 * code and then issues a session with two random values: the token finds the session again through
 * relace, and the csrf value is checked against that session by platnyCsrf. The caller passes the
 * current time in, so expiry follows the caller's clock.
 */
#include "pristupreditele.h"

#include <algorithm>

#include "pristup.h"

namespace vorlenta {
namespace {

constexpr std::size_t BAJTU_TOKENU = 16;

}  // namespace

// kod is checked before it is moved into the guard. Members initialise in the order of their
// declaration, so platnyKod_ must stay declared ahead of ochrana_.
PristupReditele::PristupReditele(std::string kod, std::chrono::seconds platnost,
                                 OchranaKodu::Limity limity)
    : platnyKod_(platnyKod(kod)), ochrana_(std::move(kod), limity), platnost_(platnost) {}

PristupReditele::Prihlaseni PristupReditele::prihlas(std::string_view adresa,
                                                     std::optional<std::string_view> kod,
                                                     std::string_view kdo, Hodiny::time_point ted) {
    // A missing or empty code does not reach the guard, so it leaves the waits untouched.
    if (!kod || kod->empty()) {
        return {};
    }
    // The guard lets anyone in without a code: without a valid one nobody is.
    if (!platnyKod_) {
        return {.vysledek = Vysledek::spatnyKod, .relace = {}, .cekat = {}};
    }
    // The guard opens no session of its own here: it checks the code and keeps the waits.
    const OchranaKodu::Posudek posudek = ochrana_.posud(adresa, kod, {}, false, ted);
    switch (posudek.verdikt) {
        case OchranaKodu::Verdikt::cekat:
            return {.vysledek = Vysledek::cekat, .relace = {}, .cekat = posudek.cekat};
        case OchranaKodu::Verdikt::volno:
            break;
        default:
            return {.vysledek = Vysledek::spatnyKod, .relace = {}, .cekat = posudek.cekat};
    }
    // Expired sessions go first, so a live one is pushed out only when RELACI live ones remain;
    // then it is the one closest to its end.
    std::erase_if(relace_, [&](const Relace& r) { return r.platiDo <= ted; });
    if (relace_.size() >= RELACI) {
        relace_.erase(std::min_element(
            relace_.begin(), relace_.end(),
            [](const Relace& a, const Relace& b) { return a.platiDo < b.platiDo; }));
    }
    Relace r{.token = nahodnyToken(BAJTU_TOKENU),
             .csrf = nahodnyToken(BAJTU_TOKENU),
             .kdo = jmeno(kdo),
             .platiDo = ted + platnost_};
    // The list takes a copy, because r is moved into the answer next.
    relace_.push_back(r);
    return {.vysledek = Vysledek::prijato, .relace = std::move(r), .cekat = {}};
}

// Use does not prolong a session: it ends platnost_ after the sign-in. At exactly platiDo it is
// already over, in line with the <= in prihlas.
std::optional<PristupReditele::Relace> PristupReditele::relace(std::string_view token,
                                                               Hodiny::time_point ted) const {
    if (token.empty()) {
        return std::nullopt;
    }
    for (const Relace& r : relace_) {
        if (stejneKody(token, r.token) && ted < r.platiDo) {
            return r;
        }
    }
    return std::nullopt;
}

bool PristupReditele::platnyCsrf(const Relace& relace, std::string_view csrf) {
    return !csrf.empty() && stejneKody(csrf, relace.csrf);
}

void PristupReditele::odhlas(std::string_view token) {
    std::erase_if(relace_, [&](const Relace& r) { return r.token == token; });
}

// The counter rises only for devices without a usable name and never goes back, so a number is not
// given twice after a sign-out.
std::string PristupReditele::jmeno(std::string_view kdo) {
    std::string jmeno = ocistenyText(kdo, DELKA_JMENA);
    if (jmeno.empty()) {
        jmeno = "Tablet " + std::to_string(++zarizeni_);
    }
    return jmeno;
}

// Drops control bytes but keeps those from 0x80 up, so UTF-8 letters survive. The limit counts
// bytes and cuts between characters: "abč" has 4 bytes, and with a limit of 3 the cut falls inside
// "č" and moves back to leave "ab". Trimming comes last, so it also removes a space left at the
// cut.
std::string ocistenyText(std::string_view text, std::size_t nejvic) {
    std::string vysledek;
    for (const char z : text) {
        const auto b = static_cast<unsigned char>(z);
        if (b >= 0x20 && b != 0x7f) {
            vysledek += z;
        }
    }
    if (vysledek.size() > nejvic) {
        std::size_t konec = nejvic;
        // Back to the first byte of a character.
        while (konec > 0 && (static_cast<unsigned char>(vysledek[konec]) & 0xC0) == 0x80) {
            --konec;
        }
        vysledek.resize(konec);
    }
    const auto zacatek = vysledek.find_first_not_of(' ');
    if (zacatek == std::string::npos) {
        return {};
    }
    return vysledek.substr(zacatek, vysledek.find_last_not_of(' ') - zacatek + 1);
}

}  // namespace vorlenta
