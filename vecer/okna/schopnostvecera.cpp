/*
 * Joins the running evening to the main window: menu items, the F5 key, the band on the board, the
 * voice and the evening's own window. SluzbaVecera holds the evening, and its signals drive the
 * rest: a change redraws the band, passes a new overview to the race control and stores the file's
 * path. OnDalsiRozjizdka starts a race through spustZavod_; pripravZavod, the start hook, fills
 * that race from pristi(). The one-second timer ticks the countdown, which ends in the same
 * OnDalsiRozjizdka as F5 does.
 */
#include "schopnostvecera.h"

#include <QScreen>

#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QShortcut>

#include "chybahistorie.h"
#include "chybasoupisky.h"
#include "nabidkaokna.h"
#include "nastaveni.h"
#include "obrazovkatabule.h"
#include "oznameni.h"
#include "predoknem.h"
#include "prehledzvecera.h"
#include "prenoszavodu.h"
#include "prikazy.h"
#include "rizenizavodu.h"
#include "schopnosthlasu.h"
#include "schopnostklubu.h"
#include "sestava.h"
#include "soupiska.h"
#include "strankaobrazovek.h"
#include "tabule.h"
#include "ulozenehodnoty.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

namespace {

constexpr int SEKUNDA_MS = 1000;
const QString SKUPINA = QStringLiteral("KlubovyVecer");
const QString SOUBOR = QStringLiteral("soubor");

}  // namespace

SchopnostVecera::SchopnostVecera(const ZdrojeSchopnosti& zdroje, SchopnostKlubu* klub,
                                 SchopnostHlasu* hlas)
    : dialogy_(zdroje.dialogy),
      oznameni_(zdroje.oznameni),
      hlavniOkno_(zdroje.okno),
      tabule_(zdroje.tabule),
      spustZavod_(zdroje.spustZavod),
      prenos_(zdroje.rizeni.prenos()),
      rizeni_(zdroje.rizeni),
      klub_(klub),
      hlas_(hlas),
      slozkaObrazku_(zdroje.slozky.data + QStringLiteral("/klub")),
      sluzba_(zdroje.rizeni.prenos(), [&rizeni = zdroje.rizeni] { return rizeni.cestaZaznamu(); }) {
    // The service asks the roster first; an empty answer makes it fall back on the name in the
    // evening's file.
    sluzba_.nastavJmena([this](std::int64_t id) { return jmenoZeSoupisky(id); });
    zdroje.nabidka.pridejPolozku(MistoNabidky::nastaveni, QStringLiteral("Klubový &večer ..."),
                                 PRIKAZ_KLUBOVY_VECER, [this] { OnVecer(); });
    zdroje.nabidka.pridejPolozku(MistoNabidky::nastaveni, QStringLiteral("Další &rozjížďka\tF5"),
                                 PRIKAZ_DALSI_ROZJIZDKA, [this] { OnDalsiRozjizdka(); });
    // The key works wherever the program has the focus: on the board, in the evening's window.
    klavesa_ = new QShortcut(QKeySequence(Qt::Key_F5), &hlavniOkno_);
    klavesa_->setContext(Qt::ApplicationShortcut);
    // The member sluzba_ is the context of these connections, so they end when it is destroyed and
    // no lambda is called through them afterwards.
    QObject::connect(klavesa_, &QShortcut::activated, &sluzba_, [this] { OnDalsiRozjizdka(); });
    pas_ = new QLabel(&tabule_);
    pas_->setObjectName(QStringLiteral("pasVecera"));
    pas_->setAlignment(Qt::AlignCenter);
    pas_->setWordWrap(true);
    pas_->setStyleSheet(
        QStringLiteral("QLabel { background-color: #10306a; color: #ffffff; padding: 6px; }"));
    pas_->hide();
    // This also comes with every tick of a running countdown, because the service forwards the
    // countdown's changes as its own; whatever is added here runs once a second then.
    QObject::connect(&sluzba_, &SluzbaVecera::zmena, &sluzba_, [this] {
        obnovPas();
        obnovPrehled();
        zapamatujSoubor();
    });
    QObject::connect(&sluzba_, &SluzbaVecera::rozjizdkaOdjeta, &sluzba_, [this] { poRozjizdce(); });
    QObject::connect(&sluzba_, &SluzbaVecera::chyba, &sluzba_, [this](const QString& text) {
        oznameni_.oznam(text, QStringLiteral("Varování"), Ikona::varovani);
    });
    // The band depends on the race's phase too, not only on the evening. The service connected to
    // this signal earlier, in its constructor, so it takes the snapshot before the band is
    // redrawn.
    QObject::connect(&zdroje.rizeni.prenos(), &PrenosZavodu::snimekZmenen, &sluzba_,
                     [this] { obnovPas(); });
    QObject::connect(&sluzba_.odpocet(), &OdpocetRozjizdky::vyprsel, &sluzba_,
                     [this] { OnDalsiRozjizdka(); });
    // The timer runs on without regard to the countdown, and tik() returns at once when there is
    // none. A countdown's first second can therefore be shorter than a whole one.
    tik_.setInterval(SEKUNDA_MS);
    QObject::connect(&tik_, &QTimer::timeout, &sluzba_, [this] { sluzba_.odpocet().tik(); });
    tik_.start();
}

SchopnostVecera::~SchopnostVecera() = default;

void SchopnostVecera::spust() {
    const QString cesta = UlozeneHodnoty().moznost(SKUPINA, SOUBOR, QString()).toString();
    // No stored path, or a file moved or deleted since, is no error: the program starts without an
    // evening and says nothing.
    if (cesta.isEmpty() || !QFileInfo::exists(cesta)) {
        return;
    }
    const QString chyba = sluzba_.otevri(cesta);
    if (!chyba.isEmpty()) {
        oznameni_.oznam(chyba, QStringLiteral("Varování"), Ikona::varovani);
    }
}

// The comparison keeps the settings from being written on every tick. Closing the evening clears
// cesta(), so an empty path is stored and the next start opens nothing.
void SchopnostVecera::zapamatujSoubor() {
    UlozeneHodnoty hodnoty;
    if (hodnoty.moznost(SKUPINA, SOUBOR, QString()).toString() != sluzba_.cesta()) {
        hodnoty.ulozMoznost(SKUPINA, SOUBOR, sluzba_.cesta());
    }
}

void SchopnostVecera::zastav() {
    tik_.stop();
    // The window holds a reference to sluzba_ but belongs to the main window, so it is deleted
    // here while the service still lives. With no window open the pointer is null and the delete
    // does nothing.
    delete okno_.data();
}

// No roster, an unknown id and a database error all give an empty string, which
// SluzbaVecera::jmeno takes as no answer.
std::string SchopnostVecera::jmenoZeSoupisky(std::int64_t id) const {
    QString chyba;
    Soupiska* soupiska = klub_ != nullptr ? klub_->soupiska(chyba) : nullptr;
    if (soupiska == nullptr) {
        return {};
    }
    try {
        const auto z = soupiska->zavodnik(id);
        return z ? z->jmeno : std::string();
    } catch (const ChybaHistorie&) {
        return {};
    }
}

std::vector<OknoVeceraZavodnik> SchopnostVecera::soupiska() const {
    QString chyba;
    Soupiska* soupiska = klub_ != nullptr ? klub_->soupiska(chyba) : nullptr;
    std::vector<OknoVeceraZavodnik> zavodnici;
    if (soupiska == nullptr) {
        return zavodnici;
    }
    try {
        for (const ZavodnikKlubu& z : soupiska->seznam()) {
            zavodnici.push_back({.id = z.id, .jmeno = z.jmeno});
        }
    } catch (const ChybaHistorie&) {
    }
    return zavodnici;
}

// A walk-in enters the roster by the name given, and is the roster's racer from then on.
std::int64_t SchopnostVecera::novyZavodnik(const std::string& jmeno, QString& chyba) {
    Soupiska* soupiska = klub_ != nullptr ? klub_->soupiska(chyba) : nullptr;
    if (soupiska == nullptr) {
        return 0;
    }
    try {
        // A name already in the roster gives the id of that racer, so entering it twice makes no
        // second one.
        if (const auto z = soupiska->podleJmena(jmeno)) {
            return z->id;
        }
        return soupiska->pridej({.jmeno = jmeno});
    } catch (const ChybaSoupisky& e) {
        chyba = QString::fromUtf8(e.what());
    } catch (const ChybaHistorie& e) {
        chyba = QString::fromStdString(duvodChyby(e.kod()));
    }
    return 0;
}

std::vector<StrankaMoznosti*> SchopnostVecera::strankyMoznosti() {
    return {new StrankaObrazovek};
}

// With a second screen the window stays on the operator's screen beside the board, an ordinary
// window; with one it comes in front of the board, which stays on top of everything else, and
// once closed the board is in front again with the keyboard.
void SchopnostVecera::umistiOkno() {
    QScreen* obsluha = obrazovkaObsluhy();
    if (obsluha == nullptr) {
        predOknem(*okno_, &hlavniOkno_);
        return;
    }
    // Changing a window flag hides a window already shown, so show() has to follow, as it does in
    // OnVecer.
    okno_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // A visible window already on the operator's screen keeps the place it was dragged to; one
    // that is hidden or on another screen is centred.
    if (okno_->screen() != obsluha || !okno_->isVisible()) {
        QRect ram = okno_->frameGeometry();
        ram.moveCenter(obsluha->availableGeometry().center());
        okno_->move(ram.topLeft());
    }
}

void SchopnostVecera::pridejDoOkna(std::function<void(OknoVecera&)> doplnek) {
    doplnky_.push_back(std::move(doplnek));
}

void SchopnostVecera::OnVecer() {
    if (!okno_) {
        OknoVecera::Obsluhy obsluhy{
            .dalsiRozjizdka = [this] { OnDalsiRozjizdka(); },
            .soupiska = [this] { return soupiska(); },
            .novyZavodnik = [this](const std::string& jmeno,
                                   QString& chyba) { return novyZavodnik(jmeno, chyba); }};
        okno_ = new OknoVecera(sluzba_, dialogy_, std::move(obsluhy), &hlavniOkno_);
        // Closing destroys the window and okno_ turns null by itself, so the next call builds a
        // new one and runs the stored additions on it again.
        okno_->setAttribute(Qt::WA_DeleteOnClose);
        for (const auto& doplnek : doplnky_) {
            doplnek(*okno_);
        }
    }
    umistiOkno();
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
}

bool SchopnostVecera::OnDalsiRozjizdka() {
    if (!sluzba_.otevren() || !sluzba_.pristi()) {
        if (okno_) {
            okno_->hlaseni(QStringLiteral("Žádná příští rozjížďka."));
        }
        return false;
    }
    // Stopped before the start, so that it cannot run out and ask for another start. It stays
    // stopped even when the start is refused.
    sluzba_.odpocet().zastav();
    const bool spusten = spustZavod_ && spustZavod_();
    if (!spusten && okno_) {
        okno_->hlaseni(QStringLiteral("Rozjížďka ještě běží: další začne, až skončí."));
    }
    return spusten;
}

void SchopnostVecera::poRozjizdce() {
    // The service has already recomputed its state when it reports the heat run, so this is the
    // heat to come, not the one just ended. After the last heat there is none and the voice stays
    // silent.
    const auto pristi = sluzba_.pristi();
    if (!pristi || hlas_ == nullptr) {
        return;
    }
    hlas_->hlas().hlas().ohlas(
        hlaseniPristiRozjizdky(*pristi, [this](std::int64_t id) { return sluzba_.jmeno(id); }), 0);
}

// The heat's racers from the roster as it is now; a racer the roster lacks drives under the
// evening's name for them.
void SchopnostVecera::pripravZavod(PripravaZavodu& priprava) {
    const auto pristi = sluzba_.pristi();
    // Without a next heat the race keeps the settings it came with.
    if (!pristi) {
        return;
    }
    QString chyba;
    Soupiska* soupiska = klub_ != nullptr ? klub_->soupiska(chyba) : nullptr;
    Sestava sestava;
    for (std::size_t k = 0; k < sestava.size(); ++k) {
        const std::int64_t id = pristi->rozjizdka.ucastnici[k];
        // Id 0 marks an empty place; its entry in the line-up stays as default-constructed.
        if (id == 0) {
            continue;
        }
        std::optional<ZavodnikKlubu> z;
        // A database error counts like a racer missing from the roster: the start goes on with the
        // evening's name and the same id.
        try {
            z = soupiska != nullptr ? soupiska->zavodnik(id) : std::nullopt;
        } catch (const ChybaHistorie&) {
        }
        sestava[k] = z ? *z : ZavodnikKlubu{.id = id, .jmeno = sluzba_.jmeno(id)};
    }
    // The texts returned are shown as warnings and do not stop the start.
    for (const std::string& text :
         pripravSestavu(sestava, slozkaObrazku_.toStdString(), priprava.kopie, priprava.zavod)) {
        oznameni_.oznam(QString::fromStdString(text), QStringLiteral("Varování"), Ikona::varovani);
    }
    priprava.zavod.typ = pristi->typ;
    // A race over laps has no length in time: for 10 laps delkaMs is 0 and POCET_KOL becomes "10".
    // A timed one takes delkaMs and leaves POCET_KOL as it was.
    priprava.zavod.delkaMs = pristi->typ == TypZavodu::naKola ? 0 : pristi->delkaMs;
    if (pristi->typ == TypZavodu::naKola) {
        priprava.kopie[POCET_KOL] = std::to_string(pristi->kol);
    }
    // The heat travels with the race; by its key and round SluzbaVecera::priSnimku recognises the
    // result as this evening's.
    priprava.zavod.rozjizdka = SdilenaRozjizdka(pristi->rozjizdka);
}

// Between heats the band tells the next one over the bottom of the board.
// The live page and the broker show the evening as the race feed carries it.
void SchopnostVecera::obnovPrehled() {
    if (!sluzba_.otevren()) {
        rizeni_.nastavPrehledVecera(nullptr);
        return;
    }
    // Each change hands over a new constant object instead of altering the one given before; a
    // closed evening is passed as null.
    rizeni_.nastavPrehledVecera(std::make_shared<const PrehledVecera>(prehledVecera(
        sluzba_.vecer(), sluzba_.stav(), [this](std::int64_t id) { return sluzba_.jmeno(id); })));
}

void SchopnostVecera::obnovPas() {
    // The band is a child of the board and is destroyed with it, which this guarded pointer shows.
    if (!pas_) {
        return;
    }
    const auto pristi = sluzba_.pristi();
    const FazeZavodu faze = prenos_.snimek()->faze;
    // The phase odpocet belongs to the race itself, unlike sluzba_.odpocet(), the pause between
    // heats, during which the band stays visible.
    if (!pristi || faze == FazeZavodu::odpocet || faze == FazeZavodu::bezi) {
        pas_->hide();
        return;
    }
    QString text = QString::fromStdString(
        textPristiRozjizdky(*pristi, [this](std::int64_t id) { return sluzba_.jmeno(id); }));
    const OdpocetRozjizdky& odpocet = sluzba_.odpocet();
    if (odpocet.bezi()) {
        text += QStringLiteral("\nStart za %1 s%2")
                    .arg(odpocet.zbyva())
                    .arg(odpocet.pozastaven() ? QStringLiteral(" (pozastaveno)") : QString());
    }
    pas_->setText(text);
    // Placed anew at each refresh, which is how the band follows a resized board.
    umistiPas();
    pas_->show();
    pas_->raise();
}

// Sizes follow the board's height in whole pixels, with a lower limit for small boards. At 1080
// the letters have 45 and the band 154, starting at 926; at 240 the limits 14 and 40 apply instead
// of 10 and 34.
void SchopnostVecera::umistiPas() {
    QFont pismo = pas_->font();
    pismo.setPixelSize(std::max(14, tabule_.height() / 24));
    pismo.setBold(true);
    pas_->setFont(pismo);
    const int vyska = std::max(40, tabule_.height() / 7);
    pas_->setGeometry(0, tabule_.height() - vyska, tabule_.width(), vyska);
}

}  // namespace vorlenta
