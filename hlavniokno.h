#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include "casovace.h"
#include "generatorzpozdeni.h"
#include "hostokna.h"
#include "nabidkaokna.h"
#include "nastaveni.h"
#include "oknonastaveni.h"
#include "oknoodpoctu.h"
#include "oknostartu.h"
#include "prehravaczvuku.h"
#include "sekvencestartu.h"
#include "seriovykanal.h"
#include "souborzaznamu.h"
#include "spravcenastaveni.h"
#include "ulozenehodnoty.h"
#include "zavislostiokna.h"
#include "zaznamenavanyzavod.h"

class QLabel;
class UvodniPlocha;

// The main window: the start-up window with its menu, splash picture and status line, the
// settings in force with their commands, the race engine fed through the race log, the timers
// and the line to the track unit. It deletes itself when closed.
class CHlavniOkno : public QMainWindow, public vorlenta::OknoNastaveni, public OknoStartu {
    Q_OBJECT
  public:
    explicit CHlavniOkno(ZavislostiOkna zavislosti = {});
    ~CHlavniOkno() override;

    vorlenta::Nastaveni& nastaveni() { return Nastaveni; }
    const QString& cestaIniSouboru() const { return CestaIniSouboru; }
    vorlenta::SpravceNastaveni& spravce() { return spravce_; }
    // The engine, to look at: its every input goes through the race log.
    const vorlenta::Zavod& zavod() const { return zavod_.zavod(); }
    // The race state's flags that belong to the window's start sequence (ZavodZahajen).
    vorlenta::StavZavodu& stavZavodu() { return zavod_.zavod().stav(); }
    vorlenta::HostZavodu& host() { return host_; }
    vorlenta::Dialogy& dialogy() { return *dialogy_; }
    vorlenta::Casovace& casovace() { return casovace_; }
    vorlenta::PrehravacZvuku& zvuky() { return zvuky_; }
    vorlenta::SeriovyKanal& kanal() { return kanal_; }
    NabidkaOkna& nabidka() { return *nabidka_; }
    // The race log of this run; empty before the first start.
    const QString& cestaZaznamu() const { return souborZaznamu_.cesta(); }
    const SekvenceStartu& sekvence() const { return sekvence_; }
    OknoOdpoctu& oknoOdpoctu() { return oknoOdpoctu_; }
    // The results file kept beside the race log for the race that ended last; empty before.
    const QString& automatickeVysledky() const { return automatickeVysledky_; }
    // The window's outer frame relative to the primary screen; all edges negative while the
    // window is minimised.
    QRect ramOkna() const;

    QString textStavu() const;

    bool OtevriSeriovyPort();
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

  private:
    void vytvorOkno();
    void umistiRam();
    void vejdiSeDoListy();
    void restartZavodu();
    void zapisNastaveni(std::int64_t t);
    template <typename Udalost>
    void predej(Udalost&& udalost);
    void zapisKonec();
    void OnCteni();
    void OnOknoOdpoctu();
    void OnKonecZavodu();
    void uvolniVelikost();
    void OnOAplikaci();
    void OnNapoveda();

    std::unique_ptr<vorlenta::Dialogy> dialogy_;
    std::unique_ptr<vorlenta::UsporaEnergie> uspora_;
    std::unique_ptr<vorlenta::Prohlizec> prohlizec_;
    vorlenta::Nastaveni Nastaveni;
    QString CestaIniSouboru;
    vorlenta::UlozeneHodnoty ulozeneHodnoty_;
    vorlenta::PrehravacZvuku zvuky_;
    vorlenta::Casovace casovace_;
    vorlenta::HostOkna host_;
    std::unique_ptr<GeneratorZpozdeni> zpozdeni_;
    OknoOdpoctu oknoOdpoctu_;
    SekvenceStartu sekvence_;
    SouborZaznamu souborZaznamu_;
    vorlenta::ZaznamenavanyZavod zavod_;
    vorlenta::SeriovyKanal kanal_;
    vorlenta::SpravceNastaveni spravce_;
    NabidkaOkna* nabidka_ = nullptr;
    UvodniPlocha* plocha_ = nullptr;
    QPointer<QLabel> StavovyRadek;
    QFont PismoStavu;
    QRect ram_;

    vorlenta::Nastaveni zapsaneNastaveni_;  // the settings of the log's last "nastaveni"
    quint64 spusteniCteni_ = 0;             // counts the restarts that drop a waiting poll
    bool konecZapsan_ = false;
    bool pevnaVelikost_ = true;  // the start-up window keeps its size until it grows
    int cisloZavodu_ = 0;        // races started in this run
    QString automatickeVysledky_;
};
