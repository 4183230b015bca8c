#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include "generatorzpozdeni.h"
#include "nabidkaokna.h"
#include "nastaveni.h"
#include "oknonastaveni.h"
#include "oknoodpoctu.h"
#include "oknostartu.h"
#include "prehravaczvuku.h"
#include "rizenizavodu.h"
#include "sekvencestartu.h"
#include "spravcenastaveni.h"
#include "tabule.h"
#include "ulozenehodnoty.h"
#include "zavislostiokna.h"

class QLabel;
class UvodniPlocha;

// The main window: the start-up window with its menu, splash picture and status line, the
// settings in force with their commands, the views of the race that its controller runs, and
// the start sequence that leads to the race view. It deletes itself when closed.
class CHlavniOkno : public QMainWindow, public vorlenta::OknoNastaveni, public OknoStartu {
    Q_OBJECT
  public:
    explicit CHlavniOkno(ZavislostiOkna zavislosti = {});
    ~CHlavniOkno() override;

    vorlenta::Nastaveni& nastaveni() { return Nastaveni; }
    const QString& cestaIniSouboru() const { return CestaIniSouboru; }
    vorlenta::SpravceNastaveni& spravce() { return spravce_; }
    // The race: its inputs go through the race log, its state is read-only.
    vorlenta::RizeniZavodu& rizeni() { return rizeni_; }
    const vorlenta::Zavod& zavod() const { return rizeni_.zavod(); }
    const vorlenta::Casovace& casovace() const { return *casovace_; }
    vorlenta::PrehravacZvuku& zvuky() { return zvuky_; }
    NabidkaOkna& nabidka() { return *nabidka_; }
    // The race log of this run; empty before the first start.
    const QString& cestaZaznamu() const { return rizeni_.cestaZaznamu(); }
    const SekvenceStartu& sekvence() const { return sekvence_; }
    OknoOdpoctu& oknoOdpoctu() { return oknoOdpoctu_; }
    // The results file kept beside the race log for the race that ended last; empty before.
    const QString& automatickeVysledky() const { return automatickeVysledky_; }
    // The window's outer frame relative to the primary screen; all edges negative while the
    // window is minimised.
    QRect ramOkna() const;

    QString textStavu() const;

    // The race view: the board fills the window and the window the screen, where it stays;
    // the logo and row timers (3, 5) run. A restart takes the board away again.
    void ukazTabuli();
    const vorlenta::Tabule& tabule() const { return *tabule_; }

    // The ticks of the window's own numbered timers (all but the poll and the race clock).
    void OnTimer(int id);
    void OnPrikaz(int id);
    void OnStartZavodu();

    // The configuration's view of the window.
    bool jeOznacena(int idPolozky) const override;
    void oznac(int idPolozky, bool oznacit) override;
    void nastavTextPolozky(int idPolozky, const QString& text) override;
    void nastavStavovyRadek(const QString& text) override;
    QString ulozenaCesta() const override;
    void ulozCestu(const QString& cesta) override;
    void smazCestu() override;
    QWidget* rodicDialogu() override { return this; }

    // What the start sequence asks of the window.
    QSize obrazovka() const override;
    void presun(const QRect& ram) override;
    void zobrazMaximalizovane() override;
    void spustOdpocet() override;
    void zastavOdpocet() override;
    void zastavAnimaci() override;
    void zvuk(const QString& cesta) override;
    bool odstartovan(int kanal) const override;
    bool potvrdUlityStart(int kanal) override;
    void ulityStart(int kanal) override;
    void ukonciProgram() override;
    void prepniNaZavod() override;
    void vstupDoTabule() override;

  protected:
    void closeEvent(QCloseEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    void moveEvent(QMoveEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

  private:
    void vytvorOkno();
    void umistiRam();
    void vejdiSeDoListy();
    void restartZavodu();
    void umistiTabuli();
    void OnOknoOdpoctu();
    void OnKonecZavodu();
    void titulekZavodu(const vorlenta::SnimekPtr& snimek);
    void uvolniVelikost();
    void OnOAplikaci();
    void OnNapoveda();

    std::unique_ptr<vorlenta::Dialogy> dialogy_;
    std::unique_ptr<vorlenta::UsporaEnergie> uspora_;
    std::unique_ptr<vorlenta::Prohlizec> prohlizec_;
    std::unique_ptr<vorlenta::Casovace> casovace_;
    std::unique_ptr<vorlenta::Hodiny> hodiny_;
    vorlenta::Nastaveni Nastaveni;
    QString CestaIniSouboru;
    vorlenta::UlozeneHodnoty ulozeneHodnoty_;
    vorlenta::PrehravacZvuku zvuky_;
    vorlenta::RizeniZavodu rizeni_;
    std::unique_ptr<GeneratorZpozdeni> zpozdeni_;
    OknoOdpoctu oknoOdpoctu_;
    SekvenceStartu sekvence_;
    vorlenta::SpravceNastaveni spravce_;
    NabidkaOkna* nabidka_ = nullptr;
    UvodniPlocha* plocha_ = nullptr;
    QPointer<QLabel> StavovyRadek;
    QFont PismoStavu;
    QRect ram_;
    vorlenta::Tabule* tabule_ = nullptr;
    bool tabuleNaObrazovce_ = false;
    bool pevnaVelikost_ = true;  // the start-up window keeps its size until it grows
    QString automatickeVysledky_;
};
