#include "hlavniokno.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "dlgoaplikaci.h"
#include "hodinyprogramu.h"
#include "nahodnezpozdeni.h"
#include "pismaprogramu.h"
#include "pohybokna.h"
#include "prikazy.h"
#include "qtcasovace.h"
#include "qtdialogy.h"
#include "rozlozeniokna.h"
#include "systemovausporaenergie.h"
#include "systemovyprohlizec.h"
#include "ulozvysledky.h"
#include "umistenisouboru.h"
#include "uvodniplocha.h"
#include "zapisvysledku.h"
#include "zdroje.h"

using namespace vorlenta;

namespace {

// The given service, or the real one when none was given.
template <typename Vychozi, typename Rozhrani, typename... Argumenty>
std::unique_ptr<Rozhrani> nebo(std::unique_ptr<Rozhrani> dany, Argumenty&&... argumenty) {
    if (dany) {
        return dany;
    }
    return std::make_unique<Vychozi>(std::forward<Argumenty>(argumenty)...);
}

}  // namespace

CHlavniOkno::CHlavniOkno(ZavislostiOkna zavislosti)
    : dialogy_(nebo<QtDialogy>(std::move(zavislosti.dialogy), this)),
      uspora_(nebo<SystemovaUsporaEnergie>(std::move(zavislosti.uspora))),
      prohlizec_(nebo<SystemovyProhlizec>(std::move(zavislosti.prohlizec))),
      casovace_(nebo<QtCasovace>(std::move(zavislosti.casovace))),
      hodiny_(nebo<HodinyProgramu>(std::move(zavislosti.hodiny))),
      rizeni_(Nastaveni, *dialogy_, zvuky_, *casovace_, *hodiny_, zavislosti.slozkaZaznamu),
      zpozdeni_(nebo<NahodneZpozdeni>(std::move(zavislosti.zpozdeni))),
      oknoOdpoctu_(ikona101()),
      sekvence_(*this, oknoOdpoctu_.stav(), *zpozdeni_),
      spravce_(Nastaveni, CestaIniSouboru, *dialogy_, *this) {
    setAttribute(Qt::WA_DeleteOnClose);
    for (const int id : {CASOVAC_ANIMACE, CASOVAC_ODPOCTU, CASOVAC_LOGA, CASOVAC_OKNA_ODPOCTU,
                         CASOVAC_RADKU, CASOVAC_KONCE}) {
        casovace_->obsluhuj(id, [this, id] { OnTimer(id); });
    }
    vytvorOkno();
    tabule_ = new Tabule(
        Nastaveni, [this](int id) { rizeni_.akce(id); }, this);
    tabule_->snimek(rizeni_.snimek());
    connect(&rizeni_.prenos(), &PrenosZavodu::snimekZmenen, tabule_, &Tabule::snimek);
    connect(&rizeni_.prenos(), &PrenosZavodu::snimekZmenen, this, &CHlavniOkno::titulekZavodu);
    connect(tabule_, &Tabule::chybaVypisu, this, [this](const QString& text) {
        dialogy_->zprava(text, QStringLiteral("Chyba"), Ikona::chyba);
    });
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
    uspora_->obnov();
    for (int id = 1; id <= Casovace::POCET; ++id) {
        casovace_->obsluhuj(id, {});
    }
}

// A hidden, always-on-top window with a caption and a close box only, centred on the primary
// screen, with the splash picture and the status line in its client area.
void CHlavniOkno::vytvorOkno() {
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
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
        presun(QRect(QPoint(0, 0), obrazovka()));
    }
    umistiTabuli();
    tabule_->zobraz(true);
    casovace_->spust(CASOVAC_LOGA, INTERVAL_LOGA);
    casovace_->spust(CASOVAC_RADKU, INTERVAL_RADKU);
}

// The board covers the client area below the menu.
void CHlavniOkno::umistiTabuli() {
    const int horni = menuBar()->isVisible() ? menuBar()->geometry().bottom() + 1 : 0;
    tabule_->setGeometry(0, horni, width(), height() - horni);
}

// Moved while the board is shown, the window goes back to the whole screen.
void CHlavniOkno::moveEvent(QMoveEvent* udalost) {
    QMainWindow::moveEvent(udalost);
    const QRect obrazovka(QPoint(0, 0), this->obrazovka());
    if (tabuleNaObrazovce_ && !isMinimized() && ramOkna() != obrazovka) {
        presun(obrazovka);
    }
}

void CHlavniOkno::resizeEvent(QResizeEvent* udalost) {
    QMainWindow::resizeEvent(udalost);
    if (tabule_ != nullptr && tabule_->isVisible()) {
        umistiTabuli();
    }
}

void CHlavniOkno::showEvent(QShowEvent* udalost) {
    QMainWindow::showEvent(udalost);
    if (pevnaVelikost_) {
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
        default:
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
    if (!spravce_.zkontrolujPredZavodem()) {
        return;
    }
    if (!rizeni_.zahaj()) {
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
    for (const int id :
         {CASOVAC_ANIMACE, CASOVAC_ODPOCTU, CASOVAC_LOGA, CASOVAC_RADKU, CASOVAC_KONCE}) {
        casovace_->zastav(id);
    }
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

// The start sequence (1, 2, 4), the scoreboard (3, 5) and the race end (8) tick here. The
// rectangle is read once, before any branch: the start sequence tests where the window was
// when the tick began, not where its own move put it.
void CHlavniOkno::OnTimer(int id) {
    const QRect window = ramOkna();
    switch (id) {
        case CASOVAC_ANIMACE:
            sekvence_.OnAnimace(window);
            break;
        case CASOVAC_ODPOCTU:
            sekvence_.OnOdpocet(window);
            break;
        case CASOVAC_OKNA_ODPOCTU:
            OnOknoOdpoctu();
            break;
        case CASOVAC_KONCE:
            OnKonecZavodu();
            break;
        case CASOVAC_LOGA:
            tabule_->tikLoga();
            break;
        case CASOVAC_RADKU:
            tabule_->tikRadku();
            break;
        default:
            break;
    }
}

void CHlavniOkno::closeEvent(QCloseEvent* udalost) {
    rizeni_.konec();
    udalost->accept();
}

void CHlavniOkno::OnOAplikaci() {
    CDlgOAplikaci dialog(this);
    dialogy_->spustDialog(dialog);
}

// Beside the executable (or in the installed data), wherever the working folder is.
void CHlavniOkno::OnNapoveda() {
    prohlizec_->otevri(UmisteniSouboru::najdiVedleProgramu(QStringLiteral("soubory/Napoveda.htm")));
}

// Where a minimised window is on the old desktop: every edge negative, which the start sequence
// knows as "minimised".
QRect CHlavniOkno::ramOkna() const {
    if (isMinimized()) {
        return {-32000, -32000, 160, 28};
    }
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    return frameGeometry().translated(-obrazovka->geometry().topLeft());
}

QSize CHlavniOkno::obrazovka() const {
    return QGuiApplication::primaryScreen()->geometry().size();
}

// The start-up window has a fixed size; once it slides and grows it may take any.
void CHlavniOkno::uvolniVelikost() {
    if (pevnaVelikost_) {
        pevnaVelikost_ = false;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// The rectangle is the outer frame. A minimised window stays where it is until the start signal
// shows it maximised; a maximised one leaves that state to grow onto the screen.
void CHlavniOkno::presun(const QRect& ram) {
    if (isMinimized()) {
        return;
    }
    if (isMaximized() || isFullScreen()) {
        setWindowState(Qt::WindowNoState);
    }
    uvolniVelikost();
    const QRect ramVOkne = frameGeometry();
    const QSize okraje = ramVOkne.size() - geometry().size();
    move(ram.topLeft() + QGuiApplication::primaryScreen()->geometry().topLeft());
    resize(ram.size() - okraje);
}

void CHlavniOkno::zobrazMaximalizovane() {
    uvolniVelikost();
    showMaximized();
}

void CHlavniOkno::spustOdpocet() {
    casovace_->spust(CASOVAC_ODPOCTU, SekvenceStartu::INTERVAL_ODPOCTU);
}

void CHlavniOkno::zastavOdpocet() {
    casovace_->zastav(CASOVAC_ODPOCTU);
}

void CHlavniOkno::zastavAnimaci() {
    casovace_->zastav(CASOVAC_ANIMACE);
}

void CHlavniOkno::zvuk(const QString& cesta) {
    zvuky_.prehraj(cesta);
}

bool CHlavniOkno::odstartovan(int kanal) const {
    return rizeni_.snimek()->zavodnici.at(static_cast<std::size_t>(kanal - 1)).odstartovan;
}

bool CHlavniOkno::potvrdUlityStart(int kanal) {
    const QString jmeno = QString::fromStdString(Nastaveni.jmeno(kanal - 1));
    return dialogy_->otazka(QStringLiteral("Byl zaznamenán ulitý start [") + jmeno +
                                QStringLiteral("]. Přejete si informaci anulovat a pokračovat?"),
                            QStringLiteral("Informace"), Ikona::informace);
}

void CHlavniOkno::ulityStart(int kanal) {
    rizeni_.ulityStart(kanal);
}

// As "Konec": the log is closed and the power saving restored when the window goes.
void CHlavniOkno::ukonciProgram() {
    for (int id = 1; id <= Casovace::POCET; ++id) {
        if (id != CASOVAC_CTENI && id != CASOVAC_HODIN) {
            casovace_->zastav(id);
        }
    }
    close();
}

// The menus of the settings stay grey for the rest of the run, restarts included.
void CHlavniOkno::prepniNaZavod() {
    nabidka_->povolPozici(2, false);
    nabidka_->nastavText(PRIKAZ_START_ZAVODU, QStringLiteral("Restart závodu ..."));
    nabidka_->povol(PRIKAZ_START_ZAVODU, true);
    rizeni_.oznacZahajeni();
    nabidka_->povolPozici(0, false);
    plocha_->odstranOvladace();
}

// The race's title comes with the feed from the race view on: the chosen laps, then the clock.
void CHlavniOkno::titulekZavodu(const SnimekPtr& snimek) {
    const QString titulek = QString::fromStdString(snimek->titulek);
    if (!titulek.isEmpty() && titulek != windowTitle()) {
        setWindowTitle(titulek);
    }
}

void CHlavniOkno::vstupDoTabule() {
    rizeni_.tabule();
    casovace_->spust(CASOVAC_KONCE, INTERVAL_KONCE);
    ukazTabuli();
}

// Removing the countdown window is what gives the start.
void CHlavniOkno::OnOknoOdpoctu() {
    const QPoint roh = QGuiApplication::primaryScreen()->geometry().topLeft();
    if (oknoOdpoctu_.OnTimer(roh)) {
        rizeni_.start();
    }
}

// The results are kept beside the race log before the user is asked anything, so that a "Ne",
// a cancelled dialog or a crash never loses them.
void CHlavniOkno::OnKonecZavodu() {
    const SnimekPtr snimek = rizeni_.snimek();
    if (snimek->faze != FazeZavodu::skoncil) {
        return;
    }
    casovace_->zastav(CASOVAC_KONCE);
    const std::string& text = snimek->vysledky;
    automatickeVysledky_ = cestaVysledkuZavodu(cestaZaznamu(), snimek->cisloZavodu);
    if (!automatickeVysledky_.isEmpty() && !zapisVysledky(automatickeVysledky_, text)) {
        automatickeVysledky_.clear();
    }
    ulozVysledky(*dialogy_, text);
}
