#include "hlavniokno.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "dlgoaplikaci.h"
#include "hodiny.h"
#include "pismaprogramu.h"
#include "prikazy.h"
#include "qtdialogy.h"
#include "rozlozeniokna.h"
#include "systemovausporaenergie.h"
#include "systemovyprohlizec.h"
#include "umistenisouboru.h"
#include "uvodniplocha.h"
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
      casovace_([this](int id) { OnTimer(id); }),
      host_(*this, *dialogy_, zvuky_, casovace_),
      souborZaznamu_(*dialogy_, zavislosti.slozkaZaznamu),
      zavod_(host_, Nastaveni, souborZaznamu_.zapisovac()),
      kanal_(*dialogy_),
      spravce_(Nastaveni, CestaIniSouboru, *dialogy_, *this) {
    setAttribute(Qt::WA_DeleteOnClose);
    vytvorOkno();
    nastavStavovyRadek(QStringLiteral("Nebyl nahrán žádný inicializační soubor."));
    // Its error boxes come before the window shows.
    spravce_.nactiPriSpusteni();
    // Tahoma where the machine has it, else the carried face rather than whatever is there.
    PismoStavu = QFont(QStringLiteral("Tahoma"), 9);
    PismoStavu.setFamilies({QStringLiteral("Tahoma"), PismaProgramu::bezpatkove()});
    StavovyRadek->setFont(PismoStavu);
    casovace_.spust(CASOVAC_HODIN, INTERVAL_HODIN);
    Nastaveni[ZOBRAZENI_ZAVODNIKU] = std::string("1");
    // The start-up state of the race, not an event: a log begins with the settings of a start.
    zavod_.zavod().vyplnPocatecniRadky();
    casovace_.spust(CASOVAC_OKNA_ODPOCTU, INTERVAL_OKNA_ODPOCTU);
    stavZavodu().PriznakyKanalu.fill({});
    uspora_->pozastav();
    spravce_.OknoInicializovano = true;
}

CHlavniOkno::~CHlavniOkno() {
    zapisKonec();
    uspora_->obnov();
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

void CHlavniOkno::showEvent(QShowEvent* udalost) {
    QMainWindow::showEvent(udalost);
    umistiRam();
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

bool CHlavniOkno::OtevriSeriovyPort() {
    return kanal_.OtevriSeriovyPort(Nastaveni);
}

void CHlavniOkno::zapisNastaveni(std::int64_t t) {
    zavod_.nastaveni(t);
    zapsaneNastaveni_ = Nastaveni;
}

// Every input of the engine comes this way, so the log holds it. Settings changed since the
// log last took them (a dialog used while the race runs) go into the log first, so that a
// replay computes with the values the engine had.
template <typename Udalost>
void CHlavniOkno::predej(Udalost&& udalost) {
    const std::int64_t t = hodinyProgramu();
    if (souborZaznamu_.zahajen() && Nastaveni != zapsaneNastaveni_) {
        zapisNastaveni(t);
    }
    udalost(t);
    souborZaznamu_.ohlasSelhani();
}

void CHlavniOkno::zapisKonec() {
    if (!konecZapsan_) {
        konecZapsan_ = true;
        zavod_.konec(hodinyProgramu());
    }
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
    if (zavod().stav().ZavodZahajen) {
        if (!dialogy_->otazka(QStringLiteral("Skutečně si přejete závod restartovat?"),
                              QStringLiteral("Varování"), Ikona::otazka)) {
            return;
        }
        restartZavodu();
    }
    if (!spravce_.zkontrolujPredZavodem()) {
        return;
    }
    // The port's parameters are built afresh from the settings in force at every open.
    if (!OtevriSeriovyPort()) {
        return;
    }
    souborZaznamu_.zahaj(QDateTime::currentDateTime());
    zapisNastaveni(hodinyProgramu());
    souborZaznamu_.ohlasSelhani();
    nabidka_->nastavText(PRIKAZ_START_ZAVODU, QStringLiteral("Odpočet ..."));
    nabidka_->povol(PRIKAZ_START_ZAVODU, false);
    casovace_.spust(CASOVAC_CTENI, zavod().stav().IntervalCteni);
}

// The reset of a race under way. Only the clock and the window of the countdown keep running.
void CHlavniOkno::restartZavodu() {
    for (const int id : {CASOVAC_ANIMACE, CASOVAC_ODPOCTU, CASOVAC_LOGA, CASOVAC_RADKU,
                         CASOVAC_CTENI, CASOVAC_KONCE}) {
        casovace_.zastav(id);
    }
    // A poll still waiting for the old port must not reach the race just reset.
    ++spusteniCteni_;
    spravce_.restartZavodu();
    Nastaveni[ZOBRAZENI_ZAVODNIKU] = std::string("1");
    predej([this](std::int64_t t) { zavod_.restart(t); });
    uspora_->pozastav();
    kanal_.zavri();
    showMinimized();
}

void CHlavniOkno::OnTimer(int id) {
    switch (id) {
        case CASOVAC_CTENI:
            OnCteni();
            break;
        case CASOVAC_HODIN:
            predej([this](std::int64_t t) { zavod_.hodiny(t); });
            break;
        default:
            break;
    }
}

// One block of the track unit for the engine. When the device was lost and the user chose to
// go on, the port is opened again before the next poll, so that the race survives a cable
// pulled out and put back.
void CHlavniOkno::OnCteni() {
    kanal_.zacniCteni([this, spusteni = spusteniCteni_](const QByteArray& blok) {
        if (spusteni != spusteniCteni_) {
            return;
        }
        predej([this, &blok](std::int64_t t) {
            zavod_.cteni(t,
                         std::string_view(blok.constData(), static_cast<std::size_t>(blok.size())));
        });
        if (casovace_.bezi(CASOVAC_CTENI)) {
            kanal_.obnovPoVypadku();
        }
    });
}

void CHlavniOkno::closeEvent(QCloseEvent* udalost) {
    zapisKonec();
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
