#include "hlavniokno.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <array>

#include "dialogmoznosti.h"
#include "dlgoaplikaci.h"
#include "obrazovkatabule.h"
#include "pismaprogramu.h"
#include "prikazy.h"
#include "pripravazavodu.h"
#include "rozlozeniokna.h"
#include "strankamoznosti.h"
#include "umistenisouboru.h"
#include "uvodniplocha.h"
#include "zdroje.h"
#include "zdrojeschopnosti.h"

using namespace vorlenta;

namespace {

// The window's own timers; the race controller and its poll take the others.
constexpr std::array CASOVACE_OKNA = {CASOVAC_ANIMACE,      CASOVAC_ODPOCTU, CASOVAC_LOGA,
                                      CASOVAC_OKNA_ODPOCTU, CASOVAC_RADKU,   CASOVAC_KONCE};

}  // namespace

CHlavniOkno::CHlavniOkno(ZavislostiOkna zavislosti)
    : dialogy_(std::move(zavislosti.dialogy)),
      oznameni_(this),
      uspora_(std::move(zavislosti.uspora)),
      prohlizec_(std::move(zavislosti.prohlizec)),
      casovace_(std::move(zavislosti.casovace)),
      hodiny_(std::move(zavislosti.hodiny)),
      rizeni_(Nastaveni, *dialogy_, oznameni_, zvuky_, *casovace_, *hodiny_,
              zavislosti.slozkaZaznamu),
      zpozdeni_(std::move(zavislosti.zpozdeni)),
      oknoOdpoctu_(ikona101()),
      start_(*this, *casovace_, zvuky_, *dialogy_, rizeni_.kopieNastaveni(), obsluhyStartu()),
      sekvence_(start_, oknoOdpoctu_.stav(), *zpozdeni_),
      spravce_(Nastaveni, CestaIniSouboru, *dialogy_, *this),
      konecZavodu_(*dialogy_, *casovace_) {
    dialogy_->nastavVlastnika(this);
    setAttribute(Qt::WA_DeleteOnClose);
    obsluhujCasovace();
    vytvorOkno();
    // The board shows the race as it runs: its own copy of the settings.
    tabule_ = new Tabule(
        rizeni_.kopieNastaveni(), [this](int id) { rizeni_.akce(id); }, this);
    tabule_->snimek(rizeni_.snimek());
    connect(&rizeni_.prenos(), &PrenosZavodu::snimekZmenen, tabule_, &Tabule::snimek);
    connect(&rizeni_.prenos(), &PrenosZavodu::snimekZmenen, this, &CHlavniOkno::titulekZavodu);
    // Questions wait while a race runs: from the countdown to the end of the race.
    connect(&rizeni_.prenos(), &PrenosZavodu::snimekZmenen, this, [this](const SnimekPtr& s) {
        oznameni_.nastavZavodBezi(s->faze == FazeZavodu::odpocet || s->faze == FazeZavodu::bezi);
    });
    connect(&oznameni_, &PasOznameni::zmena, this, [this] {
        umistiOznameni();
        if (tabule_->isVisible()) {
            umistiTabuli();
        }
    });
    connect(tabule_, &Tabule::chybaVypisu, this, [this](const QString& text) {
        dialogy_->zprava(text, QStringLiteral("Chyba"), Ikona::chyba);
    });
    vytvorSchopnosti(zavislosti);
    nastavStavovyRadek(QStringLiteral("Nebyl nahrán žádný inicializační soubor."));
    // Its error boxes come before the window shows.
    spravce_.nactiPriSpusteni();
    // Tahoma where the machine has it, else the carried face rather than whatever is there.
    PismoStavu = QFont(QStringLiteral("Tahoma"), 9);
    PismoStavu.setFamilies({QStringLiteral("Tahoma"), PismaProgramu::bezpatkove()});
    StavovyRadek->setFont(PismoStavu);
    Nastaveni[ZOBRAZENI_ZAVODNIKU] = std::string("1");
    rizeni_.vyplnPocatecniRadky();
    casovace_->spust(CASOVAC_OKNA_ODPOCTU, INTERVAL_OKNA_ODPOCTU);
    uspora_->pozastav();
    spravce_.OknoInicializovano = true;
}

CHlavniOkno::~CHlavniOkno() {
    rizeni_.konec();
    zastavSchopnosti();
    uspora_->obnov();
    for (const int id : CASOVACE_OKNA) {
        casovace_->obsluhuj(id, {});
    }
}

// Each of the window's timers has its handler. The start sequence gets the window's rectangle
// as the tick began: it tests where the window was, not where its own move put it.
void CHlavniOkno::obsluhujCasovace() {
    casovace_->obsluhuj(CASOVAC_ANIMACE, [this] { sekvence_.OnAnimace(start_.ramOkna()); });
    casovace_->obsluhuj(CASOVAC_ODPOCTU, [this] { sekvence_.OnOdpocet(start_.ramOkna()); });
    casovace_->obsluhuj(CASOVAC_OKNA_ODPOCTU, [this] { OnOknoOdpoctu(); });
    casovace_->obsluhuj(CASOVAC_LOGA, [this] { tabule_->tikLoga(); });
    casovace_->obsluhuj(CASOVAC_RADKU, [this] { tabule_->tikRadku(); });
    casovace_->obsluhuj(CASOVAC_KONCE, [this] {
        const SnimekPtr snimek = rizeni_.snimek();
        // A heat of a club evening ends without the question: the evening goes on hands-free.
        konecZavodu_.OnKonecZavodu(snimek->faze == FazeZavodu::skoncil, snimek->vysledky,
                                   snimek->cisloZavodu, cestaZaznamu(), !snimek->rozjizdka);
        if (snimek->faze == FazeZavodu::skoncil) {
            for (const auto& schopnost : schopnosti_) {
                schopnost->poKonciZavodu();
            }
        }
    });
}

StartVOkne::Obsluhy CHlavniOkno::obsluhyStartu() {
    return {
        .odstartovan = [this](int kanal) { return odstartovan(kanal); },
        .ulityStart = [this](int kanal) { rizeni_.ulityStart(kanal); },
        .reakceNaUlityStart = [this] { return rizeni_.nastaveniZavodu().reakceNaUlityStart(); },
        .penalizujUlityStart =
            [this](int kanal) {
                rizeni_.penalizace({.druh = DruhPenalizace::ulityStart,
                                    .kanal = kanal,
                                    .pocet = rizeni_.nastaveniZavodu().penalizaceUlitehoStartuS});
            },
        .ukonciProgram = [this] { ukonciProgram(); },
        .prepniNaZavod = [this] { prepniNaZavod(); },
        .vstupDoTabule = [this] { vstupDoTabule(); },
    };
}

// A hidden, always-on-top window with a caption and a close box only, centred on the primary
// screen, with the splash picture and the status line in its client area.
void CHlavniOkno::vytvorOkno() {
    const QScreen* obrazovka = obrazovkaTabule();
    ram_ = obdelnikUvodnihoOkna(obrazovka->geometry().size())
               .translated(obrazovka->geometry().topLeft());
    setWindowTitle(QStringLiteral("..:: Základní program modelové autodráhy Vorlenta ::.."));
    setWindowIcon(ikona101());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // Six items share 380 pixels; narrow padding keeps "Konec" in view on wide fonts.
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar::item { padding: 2px 4px; }"));
    nabidka_ = new NabidkaOkna(*menuBar());
    connect(nabidka_, &NabidkaOkna::prikaz, this, &CHlavniOkno::OnPrikaz);
    plocha_ = new UvodniPlocha(this);
    QPalette paleta = plocha_->palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::HighlightedText));
    plocha_->setPalette(paleta);
    plocha_->setAutoFillBackground(true);
    setCentralWidget(plocha_);
    StavovyRadek = plocha_->StavovyRadek();
    umistiRam();
}

// The rectangle is the outer frame; the frame's width is known only once the window is shown.
void CHlavniOkno::umistiRam() {
    const QMargins okraje(geometry().left() - frameGeometry().left(),
                          geometry().top() - frameGeometry().top(),
                          frameGeometry().right() - geometry().right(),
                          frameGeometry().bottom() - geometry().bottom());
    setFixedSize(ram_.size().shrunkBy(okraje));
    move(ram_.topLeft());
}

void CHlavniOkno::ukazTabuli() {
    tabuleNaObrazovce_ = true;
    if (!isMaximized() && !isFullScreen()) {
        start_.presun(QRect(QPoint(0, 0), obrazovka()));
    }
    umistiTabuli();
    tabule_->zobraz(true);
    casovace_->spust(CASOVAC_LOGA, INTERVAL_LOGA);
    casovace_->spust(CASOVAC_RADKU, INTERVAL_RADKU);
}

// The board covers the client area below the menu and the notices, so that a notice hides no
// row and no button of the board.
void CHlavniOkno::umistiTabuli() {
    const int horni = menuBar()->isVisible() ? menuBar()->geometry().bottom() + 1 : 0;
    const int pod = horni + oznameni_.vyskaPro(width());
    tabule_->setGeometry(0, pod, width(), height() - pod);
}

// The notices stand at the top of the client area, over the start-up window's picture.
void CHlavniOkno::umistiOznameni() {
    const int horni = menuBar()->isVisible() ? menuBar()->geometry().bottom() + 1 : 0;
    oznameni_.setGeometry(0, horni, width(), oznameni_.vyskaPro(width()));
    oznameni_.raise();
}

// Moved while the board is shown, the window goes back to the whole screen. A maximised window
// (how the start sequence shows a window that a window manager would not let grow onto the
// screen) stays as it is, and a window manager that keeps putting the window elsewhere (off a
// panel, say) is not fought: after a few returns it did not allow, the window is shown
// maximised, which every window manager honours.
void CHlavniOkno::moveEvent(QMoveEvent* udalost) {
    QMainWindow::moveEvent(udalost);
    if (!tabuleNaObrazovce_ || isMinimized() || isMaximized() || isFullScreen()) {
        return;
    }
    const QRect obrazovka(QPoint(0, 0), this->obrazovka());
    if (ramOkna() == obrazovka) {
        navratyNaObrazovku_ = 0;
    } else if (++navratyNaObrazovku_ > NEJVIC_NAVRATU) {
        navratyNaObrazovku_ = 0;
        start_.zobrazMaximalizovane();
    } else {
        start_.presun(obrazovka);
    }
}

void CHlavniOkno::resizeEvent(QResizeEvent* udalost) {
    QMainWindow::resizeEvent(udalost);
    umistiOznameni();
    if (tabule_ != nullptr && tabule_->isVisible()) {
        umistiTabuli();
    }
}

void CHlavniOkno::showEvent(QShowEvent* udalost) {
    QMainWindow::showEvent(udalost);
    if (start_.pevnaVelikost()) {
        umistiRam();
    }
    vejdiSeDoListy();
}

// The bar cannot wrap as the old one did: with a wide desktop font it shrinks its font until
// "Konec" is in view again.
void CHlavniOkno::vejdiSeDoListy() {
    QMenuBar* lista = menuBar();
    layout()->activate();
    QAction* posledni = lista->actions().constLast();
    QFont pismo = lista->font();
    while (lista->actionGeometry(posledni).right() >= lista->width() && pismo.pointSizeF() > 6) {
        pismo.setPointSizeF(pismo.pointSizeF() - 0.5);
        lista->setFont(pismo);
        layout()->activate();
    }
}

QString CHlavniOkno::textStavu() const {
    return StavovyRadek ? StavovyRadek->text() : QString();
}

bool CHlavniOkno::jeOznacena(int idPolozky) const {
    return nabidka_->jeZaskrtnuta(idPolozky);
}

void CHlavniOkno::oznac(int idPolozky, bool oznacit) {
    nabidka_->zaskrtni(idPolozky, oznacit);
}

void CHlavniOkno::nastavTextPolozky(int idPolozky, const QString& text) {
    nabidka_->nastavText(idPolozky, text);
}

// Once the race view has replaced the status line, texts are dropped.
void CHlavniOkno::nastavStavovyRadek(const QString& text) {
    if (StavovyRadek) {
        StavovyRadek->setText(text);
    }
}

QString CHlavniOkno::ulozenaCesta() const {
    return ulozeneHodnoty_.cestaIniSouboru();
}

void CHlavniOkno::ulozCestu(const QString& cesta) {
    ulozeneHodnoty_.ulozCestuIniSouboru(cesta);
}

void CHlavniOkno::smazCestu() {
    ulozeneHodnoty_.smazCestuIniSouboru();
}

void CHlavniOkno::OnPrikaz(int id) {
    if (id >= PRIKAZ_DELKA_A_MERITKO && id <= PRIKAZ_KOMUNIKACNI_KANAL) {
        spravce_.OnNastaveni(id);
        return;
    }
    if (id >= PRIKAZ_TOVARNI_NASTAVENI && id <= PRIKAZ_ULOZIT_DO_SOUBORU) {
        spravce_.OnSouborNastaveni(id);
        return;
    }
    switch (id) {
        case PRIKAZ_START_ZAVODU:
            OnStartZavodu();
            break;
        case PRIKAZ_AUTOMATICKE_NAHRAVANI:
            spravce_.OnAutomatickeNahravani();
            break;
        case PRIKAZ_KONEC:
            close();
            break;
        case PRIKAZ_O_APLIKACI:
            OnOAplikaci();
            break;
        case PRIKAZ_NAPOVEDA:
            OnNapoveda();
            break;
        case PRIKAZ_DALSI_MOZNOSTI:
            OnDalsiMoznosti();
            break;
        default:
            // A capability's item: its capability handles it.
            break;
    }
}

// Start, or restart once the race was under way: the configuration must be complete, the
// port open; then the log takes the settings in force and the polls begin.
void CHlavniOkno::OnStartZavodu() {
    if (rizeni_.zahajen()) {
        if (!dialogy_->otazka(QStringLiteral("Skutečně si přejete závod restartovat?"),
                              QStringLiteral("Varování"), Ikona::otazka)) {
            return;
        }
        restartZavodu();
    }
    zahajZavod();
}

bool CHlavniOkno::spustPristiZavod() {
    const FazeZavodu faze = rizeni_.snimek()->faze;
    if (casovace_->bezi(CASOVAC_ANIMACE) || casovace_->bezi(CASOVAC_ODPOCTU) ||
        faze == FazeZavodu::odpocet || faze == FazeZavodu::bezi) {
        return false;
    }
    if (rizeni_.zahajen()) {
        restartZavodu();
    }
    zahajZavod();
    return true;
}

// The configuration must be complete, the port open; then the log takes the race's settings
// and the polls begin.
void CHlavniOkno::zahajZavod() {
    if (!spravce_.zkontrolujPredZavodem()) {
        return;
    }
    const PripravaZavodu priprava = pripravaPristihoZavodu();
    if (!rizeni_.zahaj(priprava.zavod, &priprava.kopie)) {
        return;
    }
    nabidka_->nastavText(PRIKAZ_START_ZAVODU, QStringLiteral("Odpočet ..."));
    nabidka_->povol(PRIKAZ_START_ZAVODU, false);
    casovace_->spust(CASOVAC_ANIMACE, SekvenceStartu::INTERVAL_ANIMACE);
    sekvence_.zacni();
}

// The reset of a race under way. Only the clock and the window of the countdown keep running;
// the controller stops the poll.
void CHlavniOkno::restartZavodu() {
    for (const int id : {CASOVAC_ANIMACE, CASOVAC_ODPOCTU, CASOVAC_LOGA, CASOVAC_RADKU}) {
        casovace_->zastav(id);
    }
    konecZavodu_.restart();
    tabuleNaObrazovce_ = false;
    tabule_->zobraz(false);
    tabule_->novyZavod();
    spravce_.restartZavodu();
    Nastaveni[ZOBRAZENI_ZAVODNIKU] = std::string("1");
    rizeni_.restart();
    sekvence_.restart();
    uspora_->pozastav();
    showMinimized();
}

void CHlavniOkno::closeEvent(QCloseEvent* udalost) {
    rizeni_.konec();
    zastavSchopnosti();
    udalost->accept();
}

// A minimised window comes back, except while the start sequence moves it: it minimises the
// window itself after a restart and brings it back when the lights begin. The desktop decides
// whether the window may take the focus.
void CHlavniOkno::predstup() {
    if (isMinimized() && !casovace_->bezi(CASOVAC_ANIMACE)) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void CHlavniOkno::OnOAplikaci() {
    CDlgOAplikaci dialog(this);
    dialogy_->spustDialog(dialog);
}

// Beside the executable (or in the installed data), wherever the working folder is.
void CHlavniOkno::OnNapoveda() {
    prohlizec_->otevri(UmisteniSouboru::najdiVedleProgramu(QStringLiteral("soubory/Napoveda.htm")));
}

bool CHlavniOkno::odstartovan(int kanal) const {
    return rizeni_.snimek()->zavodnici.at(static_cast<std::size_t>(kanal - 1)).odstartovan;
}

// As "Konec": the log is closed and the power saving restored when the window goes.
void CHlavniOkno::ukonciProgram() {
    for (const int id : CASOVACE_OKNA) {
        casovace_->zastav(id);
    }
    close();
}

// The commands of the settings stay grey for the rest of the run, restarts included; the menus
// stay open for the options beyond them.
void CHlavniOkno::prepniNaZavod() {
    nabidka_->nastavText(PRIKAZ_START_ZAVODU, QStringLiteral("Restart závodu ..."));
    nabidka_->povol(PRIKAZ_START_ZAVODU, true);
    rizeni_.oznacZahajeni();
    nabidka_->povolNastaveni(false);
    plocha_->odstranOvladace();
}

// The race's title comes with the feed from the race view on: the chosen laps, then the clock.
void CHlavniOkno::titulekZavodu(const SnimekPtr& snimek) {
    QString titulek = QString::fromStdString(snimek->titulek);
    if (!titulek.isEmpty()) {
        for (const auto& schopnost : schopnosti_) {
            titulek += schopnost->doplnekTitulku();
        }
    }
    if (!titulek.isEmpty() && titulek != windowTitle()) {
        setWindowTitle(titulek);
    }
}

void CHlavniOkno::vstupDoTabule() {
    rizeni_.tabule();
    konecZavodu_.hlidej();
    ukazTabuli();
}

// Removing the countdown window is what gives the start.
void CHlavniOkno::OnOknoOdpoctu() {
    const QPoint roh = obrazovkaTabule()->geometry().topLeft();
    if (oknoOdpoctu_.OnTimer(roh)) {
        rizeni_.start();
    }
}

// Each capability gets the same world, once the board and the menu are there. They start from
// the event loop: their notices and questions belong over the window, which is being built.
void CHlavniOkno::vytvorSchopnosti(const ZavislostiOkna& zavislosti) {
    if (!zavislosti.schopnosti) {
        return;
    }
    const ZdrojeSchopnosti zdroje{.rizeni = rizeni_,
                                  .nastaveni = Nastaveni,
                                  .dialogy = *dialogy_,
                                  .oznameni = oznameni_,
                                  .okno = *this,
                                  .tabule = *tabule_,
                                  .nabidka = *nabidka_,
                                  .zvuky = zvuky_,
                                  .hodiny = *hodiny_,
                                  .slozky = SlozkyProgramu::vychozi(zavislosti.slozkaZaznamu),
                                  .volby = zavislosti.volby,
                                  .spustZavod = [this] { return spustPristiZavod(); }};
    schopnosti_ = zavislosti.schopnosti(zdroje);
    QTimer::singleShot(0, this, [this] {
        // A window closed before its event loop ran starts nothing.
        if (schopnostiZastaveny_) {
            return;
        }
        for (const auto& schopnost : schopnosti_) {
            schopnost->spust();
        }
    });
}

// When the window goes, with the race log closed: the capabilities release their files.
void CHlavniOkno::zastavSchopnosti() {
    if (std::exchange(schopnostiZastaveny_, true)) {
        return;
    }
    for (const auto& schopnost : schopnosti_) {
        schopnost->zastav();
    }
}

PripravaZavodu CHlavniOkno::pripravaPristihoZavodu() const {
    PripravaZavodu priprava{.nastaveni = Nastaveni, .kopie = Nastaveni};
    for (const auto& schopnost : schopnosti_) {
        schopnost->pripravZavod(priprava);
    }
    return priprava;
}

NastaveniZavodu CHlavniOkno::nastaveniPristihoZavodu() const {
    return pripravaPristihoZavodu().zavod;
}

// "Další možnosti ...": every capability's pages, made anew; on OK each capability takes what
// its pages remembered.
void CHlavniOkno::OnDalsiMoznosti() {
    DialogMoznosti dialog(this);
    for (const auto& schopnost : schopnosti_) {
        for (StrankaMoznosti* stranka : schopnost->strankyMoznosti()) {
            dialog.pridejStranku(stranka);
        }
    }
    if (dialogy_->spustDialog(dialog) != QDialog::Accepted) {
        return;
    }
    for (const auto& schopnost : schopnosti_) {
        schopnost->poMoznostech();
    }
    // Another screen chosen for the board: it goes there at once.
    if (tabuleNaObrazovce_ && !isMinimized()) {
        start_.presun(QRect(QPoint(0, 0), obrazovka()));
    }
}
