#pragma once

#include <QString>

#include "dialogy.h"
#include "nastaveni.h"
#include "oknonastaveni.h"
#include "prikazy.h"

namespace vorlenta {

// The configuration of the program: the settings commands and their dialogs, the check
// marks of the configured groups, the completeness check with its wizard, the settings files
// and the automatic loading of the remembered file. Works on the main window's settings and
// file path; every box goes through Dialogy.
class SpravceNastaveni {
  public:
    SpravceNastaveni(Nastaveni& nastaveni, QString& cestaIniSouboru, Dialogy& dialogy,
                     OknoNastaveni& okno);

    // 40002..40007: the dialog of one group; in the wizard, the next step after it.
    void OnNastaveni(int id);
    // 1 when all six groups are marked, otherwise 0 (see PrerusenoUzivatelem).
    int ZkontrolujNastaveni();
    // 40010 factory settings, 40011 load, 40012 save, NACIST_BEZ_DIALOGU.
    void OnSouborNastaveni(int id);
    void OznacitPolozku(int id);
    // 40013: automatic loading "OFF"/"ON".
    void OnAutomatickeNahravani();

    // Start-up: takes the remembered file and, before the window counts as initialised,
    // loads it and switches automatic loading on.
    void nactiPriSpusteni();
    // The check loop before a race: false, after a warning, when the user gave up.
    bool zkontrolujPredZavodem();
    // A race restart resets the flows of the check; automatic loading stays as the menu and
    // the remembered file show it.
    void restartZavodu();

    // Status line form of a path: at most 55 characters, else "... " and the last 55.
    static QString zkratCestu(const QString& cesta);

    bool PrerusenoUzivatelem = false;
    bool NastavovaniProbehlo = false;
    bool NabidnoutKontrolu = true;
    bool RezimPruvodce = false;
    int KrokPruvodce = PRIKAZ_DELKA_A_MERITKO;
    bool UkladaniBezi = false;
    bool KontrolaPriUkladani = false;
    bool AutomatickeNahravani = false;
    bool PotvrditPrepnuti = true;
    bool CestaZDialogu = false;
    bool OknoInicializovano = false;

  private:
    void upravSkupinu(int id);
    template <class Dialog>
    bool potvrzen(Dialog& dialog);
    // Runs the dialog of a group; after OK its values are taken and the group is marked.
    template <class Dialog>
    void upravAOznac(int id);
    void pokracujPruvodce();
    bool smyckaKontroly();
    void tovarniNastaveni();
    void uloz();
    bool zkontrolujPredUlozenim();
    void zapisVybranySoubor();
    void nacti(bool sDialogem);
    bool potvrdPrepnuti(bool zapnout);
    void varujPreruseno();

    Nastaveni& nastaveni_;
    QString& cestaIniSouboru_;
    Dialogy& dialogy_;
    OknoNastaveni& okno_;
};

}  // namespace vorlenta
