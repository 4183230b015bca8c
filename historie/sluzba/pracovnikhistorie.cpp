#include "pracovnikhistorie.h"

#include <QThread>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "chybahistorie.h"
#include "ctenizaznamu.h"
#include "dotazyhistorie.h"
#include "obnovahistorie.h"
#include "souborhistorie.h"
#include "transakce.h"
#include "veceryzezaznamu.h"

namespace vorlenta {

namespace {

using namespace std::chrono_literals;

// The history's thread waits this long for another connection's lock before the write counts
// as busy and waits in the queue instead, so that it stays free for what it is handed.
constexpr int CEKANI_NA_ZAMEK_MS = 200;
constexpr std::chrono::milliseconds PRVNI_PAUZA = 100ms;
constexpr std::chrono::milliseconds NEJDELSI_PAUZA = 2000ms;

QString nativni(const std::string& cesta) {
    return QString::fromStdString(std::filesystem::path(cesta).make_preferred().string());
}

// The program's clock on the log's first line, which the log has written before the race
// feed gives out the start it belongs to.
std::int64_t casPrvnihoRadku(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    CteckaZaznamu ctecka(soubor);
    const auto prvni = ctecka.dalsi();
    // A log without a first line gives time 0.
    return prvni ? prvni->t : 0;
}

}  // namespace

PracovnikHistorie::PracovnikHistorie(std::string soubor, TrpelivostHistorie trpelivost)
    : soubor_(std::move(soubor)), trpelivost_(trpelivost), opakovani_(this) {
    opakovani_.setSingleShot(true);
    connect(&opakovani_, &QTimer::timeout, this, [this] { zpracuj(); });
}

PracovnikHistorie::~PracovnikHistorie() = default;

void PracovnikHistorie::otevri() {
    if (databaze_) {
        return;
    }
    OtevrenaHistorie historie = otevriHistorii(soubor_);
    if (!historie.odlozena.empty()) {
        emit zprava(QStringLiteral("Soubor historie závodů \"%1\" je poškozený. Byl odložen jako "
                                   "\"%2\" a historie začíná v novém souboru; závody do ní lze "
                                   "doplnit z jejich záznamů.")
                        .arg(nativni(soubor_), nativni(historie.odlozena)));
    }
    if (!historie.databaze) {
        throw ChybaHistorie(historie.kod, {});
    }
    databaze_ = std::move(historie.databaze);
    databaze_->cekejNaZamek(CEKANI_NA_ZAMEK_MS);
}

void PracovnikHistorie::selhani(const ChybaHistorie& chyba) {
    vypnuto_ = true;
    fronta_.clear();
    opakovani_.stop();
    zapisovac_.reset();
    databaze_.reset();
    emit zprava(QStringLiteral("Do historie závodů \"%1\" nelze zapisovat: %2. Závod běží dál a "
                               "zaznamenává se; chybějící závody lze do historie doplnit z "
                               "jejich záznamů při příštím spuštění programu.")
                    .arg(nativni(soubor_), QString::fromStdString(duvodChyby(chyba.kod()))));
}

// While earlier work waits for a busy file, the new waits behind it.
void PracovnikHistorie::pridej(Ukol ukol) {
    if (vypnuto_) {
        return;
    }
    fronta_.push_back(std::move(ukol));
    if (!opakovani_.isActive()) {
        zpracuj();
    }
}

bool PracovnikHistorie::zpracuj() {
    while (!fronta_.empty() && !vypnuto_) {
        try {
            otevri();
            fronta_.front()();
        } catch (const ChybaHistorie& chyba) {
            if (!chyba.prechodna()) {
                selhani(chyba);
                return true;
            }
            zaneprazdneno();
            return false;
        }
        fronta_.pop_front();
        zaneprazdnenoOd_.reset();
        zaneprazdneniOhlaseno_ = false;
    }
    return true;
}

// A busy file is said nothing of unless it lasts: the player adding a few logs holds it for
// seconds.
void PracovnikHistorie::zaneprazdneno() {
    const auto ted = std::chrono::steady_clock::now();
    if (!zaneprazdnenoOd_) {
        zaneprazdnenoOd_ = ted;
        pauza_ = PRVNI_PAUZA;
    } else {
        pauza_ = std::min(pauza_ * 2, NEJDELSI_PAUZA);
    }
    const auto doba = std::chrono::duration_cast<std::chrono::seconds>(ted - *zaneprazdnenoOd_);
    if (!zaneprazdneniOhlaseno_ && !konci && doba >= trpelivost_.doOznameni) {
        zaneprazdneniOhlaseno_ = true;
        emit zprava(QStringLiteral("Historii závodů \"%1\" drží už %2 s jiný program (například "
                                   "přehrávač, který do ní doplňuje záznamy). Nic se neztratí: "
                                   "kola se do historie zapíší, jakmile ji ten program uvolní. "
                                   "Závod běží dál a zaznamenává se.")
                        .arg(nativni(soubor_))
                        .arg(doba.count()));
    }
    opakovani_.start(pauza_);
}

void PracovnikHistorie::zacniZaznam(const std::string& cesta) {
    pridej([this, cesta] {
        ZaznamHistorie zaznam;
        if (!cesta.empty()) {
            zaznam = zaznamHistorie(cesta, casPrvnihoRadku(cesta));
        }
        zapisovac_.emplace(*databaze_, std::move(zaznam), ZapisovacHistorie::Rezim::zive);
    });
}

// Whether an input changes anything is asked when its turn comes: the writer then knows the
// inputs before it.
void PracovnikHistorie::zapis(const VstupHistorie& vstup) {
    pridej([this, vstup] {
        if (!zapisovac_ || !zapisovac_->zmeni(vstup)) {
            return;
        }
        Transakce transakce(*databaze_);
        zapisovac_->zapis(vstup);
        transakce.potvrd();
    });
}

void PracovnikHistorie::uzavri() {
    if (zapisovac_ || !fronta_.empty()) {
        fronta_.push_back([this] {
            if (zapisovac_) {
                Transakce transakce(*databaze_);
                zapisovac_->uzavri();
                transakce.potvrd();
            }
        });
    }
    opakovani_.stop();
    const auto konec = std::chrono::steady_clock::now() + trpelivost_.naKonci;
    while (!zpracuj()) {
        opakovani_.stop();
        const auto zbyva = std::chrono::duration_cast<std::chrono::milliseconds>(
            konec - std::chrono::steady_clock::now());
        if (zbyva.count() <= 0) {
            break;
        }
        QThread::msleep(static_cast<unsigned long>(std::min(pauza_, zbyva).count()));
    }
    zavri();
}

// With the last connection closed SQLite moves the log into the file by itself, but not while
// another one (the history window's, the player's) is open: so it is done here.
void PracovnikHistorie::zavri() {
    opakovani_.stop();
    fronta_.clear();
    zapisovac_.reset();
    if (databaze_) {
        try {
            zapisDoSouboru(*databaze_);
        } catch (const ChybaHistorie&) {
            // The file stays whole with its log beside it, as SQLite keeps it.
        }
    }
    databaze_.reset();
}

void PracovnikHistorie::najdiRekord(std::int32_t delkaDrahy) {
    pridej([this, delkaDrahy] {
        const auto nejlepsi = rekordDrahy(*databaze_, delkaDrahy);
        emit rekord(delkaDrahy, nejlepsi ? nejlepsi->cas : -1,
                    nejlepsi ? QString::fromStdString(nejlepsi->jmeno) : QString());
    });
}

void PracovnikHistorie::najdiChybejici(const std::string& slozka) {
    // Without a log in the folder the file is not even opened.
    std::error_code chybaSlozky;
    bool nejaky = false;
    for (const auto& polozka : std::filesystem::directory_iterator(slozka, chybaSlozky)) {
        nejaky = nejaky || polozka.path().extension() == ".jsonl";
    }
    if (!nejaky) {
        return;
    }
    pridej([this, slozka] {
        doplnVecery(*databaze_, slozka);
        QStringList cesty;
        for (const std::string& cesta : chybejiciZaznamy(*databaze_, slozka)) {
            cesty << QString::fromStdString(cesta);
        }
        if (!cesty.isEmpty()) {
            emit chybejici(cesty);
        }
    });
}

// Each log is added in a transaction of its own: a busy file goes on with the log it stopped
// at.
void PracovnikHistorie::dopln(const std::vector<std::string>& cesty) {
    pridej([this, cesty, hotovo = std::size_t{0}, pridano = 0, chyby = QStringList()]() mutable {
        for (; hotovo < cesty.size() && !konci; ++hotovo) {
            const VysledekObnovy vysledek = pridejZaznam(*databaze_, cesty[hotovo]);
            pridano += vysledek.pridano;
            if (!vysledek.chyba.empty()) {
                chyby << QString::fromStdString(vysledek.chyba);
            }
        }
        emit doplneno(pridano, chyby);
    });
}

void PracovnikHistorie::vynechej(const std::vector<std::string>& cesty) {
    pridej([this, cesty] { vynechejZaznamy(*databaze_, cesty); });
}

}  // namespace vorlenta
