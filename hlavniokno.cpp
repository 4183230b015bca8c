#include "hlavniokno.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "aplikace.h"
#include "dlgoaplikaci.h"
#include "hodiny.h"
#include "prikazy.h"
#include "qtdialogy.h"
#include "rozlozeniokna.h"
#include "systemovausporaenergie.h"
#include "systemovyprohlizec.h"
#include "textovysoubor.h"
#include "uvodniplocha.h"
#include "zdroje.h"

using namespace vorlenta;

namespace {

const QString kChyba = QStringLiteral("Chyba");
constexpr int kNejdelsiCestaVeStavu = 55;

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
      zavod_(host_, Nastaveni),
      kanal_(*dialogy_) {
    setAttribute(Qt::WA_DeleteOnClose);
    vytvorOkno();
    if (CAplikace* aplikace = CAplikace::instance()) {
        aplikace->RezimPruvodce = false;
        aplikace->KontrolaPriUkladani = false;
        aplikace->NabidnoutKontrolu = true;
    }
    CestaIniSouboru = ulozeneHodnoty_.cestaIniSouboru();
    nastavStav(QStringLiteral("Nebyl nahrán žádný inicializační soubor."));
    nactiPriStartu();
    PismoStavu = QFont(QStringLiteral("Tahoma"), 9);
    PismoStavu.setStyleHint(QFont::SansSerif);
    StavovyRadek->setFont(PismoStavu);
    casovace_.spust(CASOVAC_HODIN, INTERVAL_HODIN);
    Nastaveni[ZOBRAZENI_ZAVODNIKU] = std::string("1");
    zavod_.vyplnPocatecniRadky();
    casovace_.spust(CASOVAC_OKNA_ODPOCTU, INTERVAL_OKNA_ODPOCTU);
    zavod_.stav().PriznakyKanalu.fill({});
    uspora_->pozastav();
    OknoInicializovano = true;
}

CHlavniOkno::~CHlavniOkno() {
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

QString CHlavniOkno::zkracenaCesta(const QString& cesta) {
    if (cesta.size() <= kNejdelsiCestaVeStavu) {
        return cesta;
    }
    return QStringLiteral("... ") + cesta.right(kNejdelsiCestaVeStavu);
}

void CHlavniOkno::nastavStav(const QString& text) {
    if (StavovyRadek) {
        StavovyRadek->setText(text);
    }
}

QString CHlavniOkno::textStavu() const {
    return StavovyRadek ? StavovyRadek->text() : QString();
}

// The remembered file, loaded without a dialog; its errors show before the window does.
void CHlavniOkno::nactiPriStartu() {
    if (CestaIniSouboru.isEmpty() || OknoInicializovano) {
        return;
    }
    nastavStav(zkracenaCesta(CestaIniSouboru));
    PotvrditPrepnuti = false;
    ukazAutomatickeNahravani(true);
    PotvrditPrepnuti = true;
    OnSouborNastaveni(NACIST_BEZ_DIALOGU);
}

void CHlavniOkno::ukazAutomatickeNahravani(bool zapnuto) {
    nabidka_->nastavText(PRIKAZ_AUTOMATICKE_NAHRAVANI,
                         zapnuto ? QStringLiteral("ON") : QStringLiteral("OFF"));
    AutomatickeNahravani = zapnuto;
}

void CHlavniOkno::OnSouborNastaveni(int id) {
    if (id == NACIST_BEZ_DIALOGU) {
        nactiSoubor();
    }
}

void CHlavniOkno::nactiSoubor() {
    const std::optional<std::string> text =
        ctiTextovySoubor(QFile::encodeName(CestaIniSouboru).toStdString());
    if (!text) {
        dialogy_->zprava(
            QStringLiteral("Chyba pri manipulaci (vytváření/otevírání) s INI souborem!"), kChyba,
            Ikona::chyba);
        return;
    }
    if (const std::optional<std::string> chybi = Nastaveni.NactiTextNastaveni(*text)) {
        dialogy_->zprava(QStringLiteral("Chyba při nahrávání INI souboru [") +
                             QString::fromStdString(*chybi) + QStringLiteral("]."),
                         kChyba, Ikona::chyba);
        return;
    }
    for (int id = PRIKAZ_DELKA_A_MERITKO; id <= PRIKAZ_KOMUNIKACNI_KANAL; ++id) {
        OznacitPolozku(id);
    }
}

void CHlavniOkno::OznacitPolozku(int id) {
    nabidka_->zaskrtni(id, true);
}

bool CHlavniOkno::OtevriSeriovyPort() {
    return kanal_.OtevriSeriovyPort(Nastaveni);
}

void CHlavniOkno::OnTimer(int id) {
    switch (id) {
        case CASOVAC_CTENI:
            OnCteni();
            break;
        case CASOVAC_HODIN:
            zavod_.hodiny(hodinyProgramu());
            break;
        default:
            break;
    }
}

// One block of the track unit for the engine. When the device was lost and the user chose to
// go on, the port is opened again before the next poll, so that the race survives a cable
// pulled out and put back.
void CHlavniOkno::OnCteni() {
    kanal_.zacniCteni([this](const QByteArray& blok) {
        zavod_.cteni(hodinyProgramu(),
                     std::string_view(blok.constData(), static_cast<std::size_t>(blok.size())));
        if (casovace_.bezi(CASOVAC_CTENI)) {
            kanal_.obnovPoVypadku();
        }
    });
}

void CHlavniOkno::OnPrikaz(int id) {
    switch (id) {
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

void CHlavniOkno::closeEvent(QCloseEvent* udalost) {
    udalost->accept();
}

void CHlavniOkno::OnOAplikaci() {
    CDlgOAplikaci dialog(this);
    dialogy_->spustDialog(dialog);
}

// Beside the executable, wherever the working folder is.
void CHlavniOkno::OnNapoveda() {
    prohlizec_->otevri(QCoreApplication::applicationDirPath() +
                       QStringLiteral("/soubory/Napoveda.htm"));
}
