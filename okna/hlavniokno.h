#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <vector>

#include "generatorzpozdeni.h"
#include "koneczavodu.h"
#include "nabidkaokna.h"
#include "nastaveni.h"
#include "oknonastaveni.h"
#include "oknoodpoctu.h"
#include "pasoznameni.h"
#include "prehravaczvuku.h"
#include "pripravazavodu.h"
#include "rizenizavodu.h"
#include "schopnost.h"
#include "sekvencestartu.h"
#include "spravcenastaveni.h"
#include "startvokne.h"
#include "tabule.h"
#include "ulozenehodnoty.h"
#include "zavislostiokna.h"

class QLabel;
class UvodniPlocha;

// The main window: the start-up window with its menu, splash picture and status line, the
// settings in force with their commands, the views of the race that its controller runs, and
// the start sequence that leads to the race view. It knows the capabilities beyond the race by
// their interface (Schopnost) alone and hands each the same world. It deletes itself when
// closed.
class CHlavniOkno : public QMainWindow, public vorlenta::OknoNastaveni {
    Q_OBJECT
  public:
    // Every service given: the application object's from the desktop, or a test's own.
    explicit CHlavniOkno(ZavislostiOkna zavislosti);
    ~CHlavniOkno() override;

    // What the window holds, read-only: a race changes only through its inputs, the settings
    // only through their commands.
    const vorlenta::Nastaveni& nastaveni() const { return Nastaveni; }
    const QString& cestaIniSouboru() const { return CestaIniSouboru; }
    const vorlenta::SpravceNastaveni& spravce() const { return spravce_; }
    const vorlenta::RizeniZavodu& rizeni() const { return rizeni_; }
    const vorlenta::Zavod& zavod() const { return rizeni_.zavod(); }
    const vorlenta::Casovace& casovace() const { return *casovace_; }
    const vorlenta::PrehravacZvuku& zvuky() const { return zvuky_; }
    // The strip of notices at the top of the window.
    const vorlenta::PasOznameni& oznameni() const { return oznameni_; }
    // The menu, whose commands are the user's inputs.
    NabidkaOkna& nabidka() { return *nabidka_; }
    // The race log of this run; empty before the first start.
    const QString& cestaZaznamu() const { return rizeni_.cestaZaznamu(); }
    const SekvenceStartu& sekvence() const { return sekvence_; }
    const OknoOdpoctu& oknoOdpoctu() const { return oknoOdpoctu_; }
    // The results file kept beside the race log for the race that ended last; empty before.
    const QString& automatickeVysledky() const { return konecZavodu_.automatickeVysledky(); }
    // The window's outer frame relative to the primary screen; all edges negative while the
    // window is minimised.
    QRect ramOkna() const { return start_.ramOkna(); }
    QSize obrazovka() const { return start_.obrazovka(); }

    QString textStavu() const;

    // The race view: the board fills the window and the window the screen, where it stays;
    // the logo and row timers (3, 5) run. A restart takes the board away again.
    void ukazTabuli();
    const vorlenta::Tabule& tabule() const { return *tabule_; }
    // The window's capability of that kind; null when it has none.
    template <typename Druh>
    Druh* schopnost() const {
        for (const auto& schopnost : schopnosti_) {
            if (auto* hledana = dynamic_cast<Druh*>(schopnost.get())) {
                return hledana;
            }
        }
        return nullptr;
    }

    void OnStartZavodu();
    // The next race without a question: false while a race or its start sequence runs.
    bool spustPristiZavod();
    // A second start of the program asked for this one: the window comes to the front.
    void predstup();
    // What the next start would hand the race, as the capabilities prepare it: the race's copy
    // of the settings and its own settings.
    vorlenta::PripravaZavodu pripravaPristihoZavodu() const;
    vorlenta::NastaveniZavodu nastaveniPristihoZavodu() const;

    // The configuration's view of the window.
    bool jeOznacena(int idPolozky) const override;
    void oznac(int idPolozky, bool oznacit) override;
    void nastavTextPolozky(int idPolozky, const QString& text) override;
    void nastavStavovyRadek(const QString& text) override;
    QString ulozenaCesta() const override;
    void ulozCestu(const QString& cesta) override;
    void smazCestu() override;
    QWidget* rodicDialogu() override { return this; }

  protected:
    void closeEvent(QCloseEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;
    void moveEvent(QMoveEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

  private:
    void obsluhujCasovace();
    void vytvorOkno();
    void umistiRam();
    void vejdiSeDoListy();
    void OnPrikaz(int id);
    void restartZavodu();
    void zahajZavod();
    void umistiTabuli();
    void umistiOznameni();
    void OnOknoOdpoctu();
    void titulekZavodu(const vorlenta::SnimekPtr& snimek);
    void OnOAplikaci();
    void OnNapoveda();
    void OnDalsiMoznosti();
    void vytvorSchopnosti(const ZavislostiOkna& zavislosti);
    void zastavSchopnosti();

    // What the start means to the race and the menu; the start sequence calls them.
    StartVOkne::Obsluhy obsluhyStartu();
    bool odstartovan(int kanal) const;
    void ukonciProgram();
    void prepniNaZavod();
    void vstupDoTabule();

    std::unique_ptr<vorlenta::Dialogy> dialogy_;
    // A child of the window, made with it: the race controller reports through it.
    vorlenta::PasOznameni oznameni_;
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
    StartVOkne start_;
    SekvenceStartu sekvence_;
    vorlenta::SpravceNastaveni spravce_;
    KonecZavodu konecZavodu_;
    NabidkaOkna* nabidka_ = nullptr;
    UvodniPlocha* plocha_ = nullptr;
    QPointer<QLabel> StavovyRadek;
    QFont PismoStavu;
    QRect ram_;
    vorlenta::Tabule* tabule_ = nullptr;
    // Made once the board is there; they go before the controller they follow.
    std::vector<std::unique_ptr<vorlenta::Schopnost>> schopnosti_;
    bool schopnostiZastaveny_ = false;
    bool tabuleNaObrazovce_ = false;
    // Returns of the moved board onto the screen that the window did not follow yet.
    static constexpr int NEJVIC_NAVRATU = 3;
    int navratyNaObrazovku_ = 0;
};
