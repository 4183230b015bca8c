#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include "casovace.h"
#include "hostokna.h"
#include "nabidkaokna.h"
#include "nastaveni.h"
#include "prehravaczvuku.h"
#include "seriovykanal.h"
#include "ulozenehodnoty.h"
#include "zavislostiokna.h"
#include "zavod.h"

class QLabel;
class UvodniPlocha;

// The main window: the start-up window with its menu, splash picture and status line, the
// settings in force, the race engine, the timers and the line to the track unit. It deletes
// itself when closed.
class CHlavniOkno : public QMainWindow {
    Q_OBJECT
  public:
    explicit CHlavniOkno(ZavislostiOkna zavislosti = {});
    ~CHlavniOkno() override;

    static QString zkracenaCesta(const QString& cesta);

    vorlenta::Nastaveni& nastaveni() { return Nastaveni; }
    const QString& cestaIniSouboru() const { return CestaIniSouboru; }
    vorlenta::Zavod& zavod() { return zavod_; }
    vorlenta::HostZavodu& host() { return host_; }
    vorlenta::Dialogy& dialogy() { return *dialogy_; }
    vorlenta::Casovace& casovace() { return casovace_; }
    vorlenta::PrehravacZvuku& zvuky() { return zvuky_; }
    vorlenta::SeriovyKanal& kanal() { return kanal_; }
    NabidkaOkna& nabidka() { return *nabidka_; }
    bool automatickeNahravani() const { return AutomatickeNahravani; }

    // The status line; once it is gone (the race view), texts are dropped.
    void nastavStav(const QString& text);
    QString textStavu() const;

    bool OtevriSeriovyPort();
    void OnTimer(int id);
    void OnPrikaz(int id);
    void OnSouborNastaveni(int id);
    void OznacitPolozku(int id);

  protected:
    void closeEvent(QCloseEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;

  private:
    void vytvorOkno();
    void umistiRam();
    void vejdiSeDoListy();
    void nactiPriStartu();
    void ukazAutomatickeNahravani(bool zapnuto);
    void nactiSoubor();
    void OnCteni();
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
    vorlenta::Zavod zavod_;
    vorlenta::SeriovyKanal kanal_;
    NabidkaOkna* nabidka_ = nullptr;
    UvodniPlocha* plocha_ = nullptr;
    QPointer<QLabel> StavovyRadek;
    QFont PismoStavu;
    QRect ram_;

    bool AutomatickeNahravani = false;
    bool PotvrditPrepnuti = true;
    bool OknoInicializovano = false;
};
