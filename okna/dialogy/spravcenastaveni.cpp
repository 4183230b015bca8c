/*
 * Runs the settings commands: it opens the group dialogs singly or as a wizard, checks that the
 * groups are marked in the menu, reads and writes settings files, and switches automatic loading.
 * The menu marks serve as the record of which groups are set. The parts call one another: an
 * incomplete check can start the wizard or a load, the wizard can offer a save, and a save runs
 * the check again. Shared flags tell these nested calls who started them and stop them from
 * repeating questions, so their order of setting and clearing matters.
 */
#include "spravcenastaveni.h"

#include <QDialog>
#include <QFile>

#include "celysoubor.h"
#include "dlgcheckconfig.h"
#include "dlgdelkameritko.h"
#include "dlgnastavenikomunikace.h"
#include "dlgokruhy.h"
#include "dlgpocitani.h"
#include "dlgzavodnici.h"
#include "dlgzobrazeni.h"
#include "textovysoubor.h"

namespace vorlenta {

namespace {

constexpr qsizetype kNejdelsiCestaVeStavu = 55;

const QString kChyba = QStringLiteral("Chyba");
const QString kVarovani = QStringLiteral("Varování");
const QString kOtazka = QStringLiteral("Otázka");
const QString kFiltrNastaveni = QStringLiteral("Konfigurační soubory (*.ini)|*.ini|");
const QString kPreruseno = QStringLiteral("Uživatel přerušil vykonávání právě probíhající akce.");
// "pri" without its háček is the text users know; do not correct it.
const QString kChybaSouboru =
    QStringLiteral("Chyba pri manipulaci (vytváření/otevírání) s INI souborem!");

std::string nazevSouboru(const QString& cesta) {
    return QFile::encodeName(cesta).toStdString();
}

}  // namespace

// The settings, the path and both interfaces are held by reference, so they must outlive this
// object; changes to the path are seen by its owner.
SpravceNastaveni::SpravceNastaveni(Nastaveni& nastaveni, QString& cestaIniSouboru, Dialogy& dialogy,
                                   OknoNastaveni& okno)
    : nastaveni_(nastaveni), cestaIniSouboru_(cestaIniSouboru), dialogy_(dialogy), okno_(okno) {}

QString SpravceNastaveni::zkratCestu(const QString& cesta) {
    if (cesta.size() <= kNejdelsiCestaVeStavu) {
        return cesta;
    }
    // The end of the path is kept because it holds the file name. The limit covers that part
    // without the prefix: a path of 60 characters becomes "... " plus its last 55, 59 in all.
    return QStringLiteral("... ") + cesta.right(kNejdelsiCestaVeStavu);
}

void SpravceNastaveni::OznacitPolozku(int id) {
    okno_.oznac(id, true);
}

// ---- Settings dialogs and the wizard ----

void SpravceNastaveni::OnNastaveni(int id) {
    // The group ids form one unbroken range, which the wizard and the completeness check also walk
    // through by number.
    if (id < PRIKAZ_DELKA_A_MERITKO || id > PRIKAZ_KOMUNIKACNI_KANAL) {
        return;
    }
    upravSkupinu(id);
    // In wizard mode the next step is opened from here, so the steps nest and the first call
    // returns only after the last dialog.
    if (RezimPruvodce) {
        pokracujPruvodce();
    }
}

template <class Dialog>
bool SpravceNastaveni::potvrzen(Dialog& dialog) {
    return dialogy_.spustDialog(dialog) == QDialog::Accepted;
}

template <class Dialog>
void SpravceNastaveni::upravAOznac(int id) {
    // The dialog type must offer this constructor and predej. Cancelling changes neither the
    // settings nor the mark.
    Dialog dialog(nastaveni_, RezimPruvodce, okno_.rodicDialogu());
    if (potvrzen(dialog)) {
        dialog.predej(nastaveni_);
        OznacitPolozku(id);
    }
}

void SpravceNastaveni::upravSkupinu(int id) {
    QWidget* rodic = okno_.rodicDialogu();
    switch (id) {
        case PRIKAZ_DELKA_A_MERITKO: {
            CDlgDelkaMeritko dialog(nastaveni_, RezimPruvodce, rodic);
            // The group counts as set as soon as the dialog shows values, even when cancelled.
            OznacitPolozku(id);
            if (potvrzen(dialog)) {
                dialog.predej(nastaveni_);
            }
            return;
        }
        case PRIKAZ_PREPNUTI_ZOBRAZENI:
            upravAOznac<CDlgZobrazeni>(id);
            return;
        case PRIKAZ_AUTOMATICKE_POCITANI:
            upravAOznac<CDlgPocitani>(id);
            return;
        case PRIKAZ_ZAVODNICI: {
            // This dialog also needs dialogy_ for its own messages and file choice, so it cannot
            // go through upravAOznac.
            CDlgZavodnici dialog(nastaveni_, RezimPruvodce, dialogy_, rodic);
            if (potvrzen(dialog)) {
                dialog.predej(nastaveni_);
                // A race needs at least its first racer.
                okno_.oznac(id, !nastaveni_[ZAVODNIK_1].empty());
            }
            return;
        }
        case PRIKAZ_POCET_OKRUHU:
            upravAOznac<CDlgOkruhy>(id);
            return;
        default:
            // OnNastaveni has already refused ids outside the range, so the serial channel is what
            // remains here.
            upravAOznac<CDlgNastaveniKomunikace>(id);
            return;
    }
}

// Every step is shown, whatever the user did in the one before; the chain ends after the
// serial channel and offers to save, unless it runs inside a save already.
void SpravceNastaveni::pokracujPruvodce() {
    // KrokPruvodce holds the step just shown and must be at the first group when the wizard
    // starts. It is raised before the call, because OnNastaveni comes back here and reads it.
    if (KrokPruvodce < PRIKAZ_KOMUNIKACNI_KANAL) {
        ++KrokPruvodce;
        OnNastaveni(KrokPruvodce);
        return;
    }
    // Wizard mode ends before the question, so that a save started below opens no further steps,
    // and the next run begins at the first group.
    RezimPruvodce = false;
    KrokPruvodce = PRIKAZ_DELKA_A_MERITKO;
    if (UkladaniBezi) {
        return;
    }
    // "nastvení" is the question's text as users know it; do not correct it.
    if (dialogy_.otazka(
            QStringLiteral("Bylo vytvořeno nové nastvení. Přejete si toto nastavení uložit?"),
            kOtazka, Ikona::otazka)) {
        // If a group is still unmarked, the save must not open the check dialog again from inside
        // the check that started the wizard; this flag makes it give up instead.
        NabidnoutKontrolu = false;
        OnSouborNastaveni(PRIKAZ_ULOZIT_DO_SOUBORU);
    }
}

// ---- Completeness check ----

int SpravceNastaveni::ZkontrolujNastaveni() {
    bool uplne = true;
    // The loop ends at the first unmarked group.
    for (int id = PRIKAZ_DELKA_A_MERITKO; id <= PRIKAZ_KOMUNIKACNI_KANAL && uplne; ++id) {
        uplne = okno_.jeOznacena(id);
    }
    if (uplne) {
        NastavovaniProbehlo = false;
        NabidnoutKontrolu = true;
        return 1;
    }
    // Setting PrerusenoUzivatelem here ends the caller's loop without asking the user anything.
    if (!NabidnoutKontrolu) {
        PrerusenoUzivatelem = true;
        return 0;
    }
    // The flag is still set from an earlier round, so the wizard or a load has already run and the
    // groups are still incomplete.
    if (NastavovaniProbehlo) {
        dialogy_.zprava(QStringLiteral("Během nastavování došlo k chybě ..."), kChyba,
                        Ikona::chyba);
    }
    CDlgCheckConfig dialog(KontrolaPriUkladani, okno_.rodicDialogu());
    switch (dialogy_.spustDialog(dialog)) {
        case CDlgCheckConfig::PRUVODCE:
            // Both flags must be set before the call, since the whole wizard runs inside it.
            NastavovaniProbehlo = true;
            RezimPruvodce = true;
            OnNastaveni(PRIKAZ_DELKA_A_MERITKO);
            break;
        case CDlgCheckConfig::NAHRAT:
            NastavovaniProbehlo = true;
            OnSouborNastaveni(PRIKAZ_NACIST_ZE_SOUBORU);
            break;
        default:
            PrerusenoUzivatelem = true;
            NastavovaniProbehlo = false;
            break;
    }
    if (NastavovaniProbehlo) {
        KontrolaPriUkladani = false;
    }
    // The result is 0 even if the wizard or load has just completed the settings; the caller's
    // loop calls again and finds that out.
    return 0;
}

bool SpravceNastaveni::smyckaKontroly() {
    // Cleared first, or an earlier cancel would end the loop before the first check.
    PrerusenoUzivatelem = false;
    while (!PrerusenoUzivatelem) {
        if (ZkontrolujNastaveni() == 1) {
            return true;
        }
    }
    return false;
}

void SpravceNastaveni::varujPreruseno() {
    dialogy_.zprava(kPreruseno, kVarovani, Ikona::varovani);
}

bool SpravceNastaveni::zkontrolujPredZavodem() {
    if (smyckaKontroly()) {
        return true;
    }
    varujPreruseno();
    return false;
}

void SpravceNastaveni::restartZavodu() {
    // Puts the listed flags and the wizard step back to their starting values; the settings, the
    // path and the menu marks are not touched.
    PrerusenoUzivatelem = false;
    NastavovaniProbehlo = false;
    PotvrditPrepnuti = true;
    UkladaniBezi = false;
    CestaZDialogu = false;
    KrokPruvodce = PRIKAZ_DELKA_A_MERITKO;
}

// ---- Settings files ----

void SpravceNastaveni::OnSouborNastaveni(int id) {
    switch (id) {
        case PRIKAZ_TOVARNI_NASTAVENI:
            tovarniNastaveni();
            return;
        case PRIKAZ_ULOZIT_DO_SOUBORU:
            uloz();
            return;
        case PRIKAZ_NACIST_ZE_SOUBORU:
            nacti(true);
            return;
        case NACIST_BEZ_DIALOGU:
            nacti(false);
            return;
        default:
            return;
    }
}

void SpravceNastaveni::tovarniNastaveni() {
    // Factory values count as complete settings, so the groups are marked below and the next check
    // passes. The path of the settings file stays as it was.
    nastaveni_.nastavTovarni();
    okno_.nastavStavovyRadek(QStringLiteral("Tovární nastavení bylo úspěšně nahráno."));
    for (int id = PRIKAZ_DELKA_A_MERITKO; id <= PRIKAZ_KOMUNIKACNI_KANAL; ++id) {
        OznacitPolozku(id);
    }
}

void SpravceNastaveni::uloz() {
    if (zkontrolujPredUlozenim()) {
        zapisVybranySoubor();
    }
    // Cleared after success and failure alike; a leftover UkladaniBezi would keep a later wizard
    // from offering to save.
    UkladaniBezi = false;
    KontrolaPriUkladani = false;
}

// A save offered at the end of the wizard gives up silently when the settings are still
// incomplete; the check that ran the wizard reports it.
bool SpravceNastaveni::zkontrolujPredUlozenim() {
    PrerusenoUzivatelem = false;
    int uplne = 0;
    while (!PrerusenoUzivatelem && uplne != 1) {
        // Both flags are set again in each round because ZkontrolujNastaveni clears
        // KontrolaPriUkladani after a wizard or a load. UkladaniBezi keeps a wizard started here
        // from offering a second save inside this one.
        UkladaniBezi = true;
        KontrolaPriUkladani = true;
        uplne = ZkontrolujNastaveni();
    }
    if (!PrerusenoUzivatelem) {
        return true;
    }
    if (NabidnoutKontrolu) {
        varujPreruseno();
    } else {
        // The silent give-up applies once; later checks may open their dialog again.
        NabidnoutKontrolu = true;
    }
    // This save may be running inside the loop of smyckaKontroly, through the wizard. Left set,
    // the flag would end that loop as if the user had cancelled there.
    PrerusenoUzivatelem = false;
    return false;
}

// The chosen file is remembered before it is written, so a file that cannot be created is
// still the one named in the menu state.
void SpravceNastaveni::zapisVybranySoubor() {
    const QString cesta = dialogy_.ulozitSoubor(kFiltrNastaveni);
    if (cesta.isEmpty()) {
        return;
    }
    cestaIniSouboru_ = cesta;
    // A path just chosen in a dialog makes OnAutomatickeNahravani switch loading on and remember
    // the path without asking.
    CestaZDialogu = true;
    OnAutomatickeNahravani();
    if (!zapisCelySoubor(cestaIniSouboru_, nastaveni_.SestavTextNastaveni())) {
        dialogy_.zprava(kChybaSouboru, kChyba, Ikona::chyba);
    }
}

void SpravceNastaveni::nacti(bool sDialogem) {
    if (sDialogem) {
        const QString cesta = dialogy_.otevritSoubor(kFiltrNastaveni);
        if (cesta.isEmpty()) {
            return;
        }
        cestaIniSouboru_ = cesta;
        CestaZDialogu = true;
        // The path is remembered before the file is read, so it stays remembered even when reading
        // fails.
        OnAutomatickeNahravani();
    }
    // Without the dialog the path already held in cestaIniSouboru_ is used, such as the one
    // nactiPriSpusteni has just fetched.
    const std::optional<std::string> text = ctiTextovySoubor(nazevSouboru(cestaIniSouboru_));
    if (!text) {
        dialogy_.zprava(kChybaSouboru, kChyba, Ikona::chyba);
        return;
    }
    // A damaged file keeps what was read before the missing key, but marks nothing.
    if (const auto chybi = nastaveni_.NactiTextNastaveni(*text)) {
        dialogy_.zprava(QStringLiteral("Chyba při nahrávání INI souboru [%1].")
                            .arg(QString::fromStdString(*chybi)),
                        kChyba, Ikona::chyba);
        return;
    }
    for (int id = PRIKAZ_DELKA_A_MERITKO; id <= PRIKAZ_KOMUNIKACNI_KANAL; ++id) {
        OznacitPolozku(id);
    }
}

// ---- Automatic loading ----

void SpravceNastaveni::OnAutomatickeNahravani() {
    // A path from a dialog always switches loading on; otherwise the call flips the current state.
    // The remembered path is changed after a dialog or a confirmed switch, but not at startup,
    // where both flags are false and only the menu text and the state change.
    const bool zapnout = CestaZDialogu || !AutomatickeNahravani;
    const bool zapsat = CestaZDialogu || PotvrditPrepnuti;
    if (!CestaZDialogu && PotvrditPrepnuti && !potvrdPrepnuti(zapnout)) {
        // A refused switch leaves the state, the menu text and the remembered path unchanged.
        CestaZDialogu = false;
        PotvrditPrepnuti = true;
        return;
    }
    if (zapsat) {
        if (zapnout) {
            okno_.ulozCestu(cestaIniSouboru_);
            okno_.nastavStavovyRadek(QStringLiteral("Data byla úspěšně nahrána."));
        } else {
            okno_.smazCestu();
            okno_.nastavStavovyRadek(QStringLiteral("Konfigurační data byla smazána z registru."));
        }
    }
    okno_.nastavTextPolozky(PRIKAZ_AUTOMATICKE_NAHRAVANI,
                            zapnout ? QStringLiteral("ON") : QStringLiteral("OFF"));
    AutomatickeNahravani = zapnout;
    // Both flags hold for one call only; resetting them makes the next switch from the menu ask
    // again.
    CestaZDialogu = false;
    PotvrditPrepnuti = true;
}

// The user's consent to a switch made from the menu; switching on also needs complete
// settings and a known file.
bool SpravceNastaveni::potvrdPrepnuti(bool zapnout) {
    const QString otazka = zapnout
                               ? QStringLiteral(
                                     "Následující akce uloží příznak automatického nahrávání INI "
                                     "souboru. Pokračovat?")
                               : QStringLiteral(
                                     "Následující akce odebere automatické nahrávání INI souboru. "
                                     "Pokračovat?");
    if (!dialogy_.otazka(otazka, kOtazka, Ikona::otazka)) {
        return false;
    }
    // The completeness check runs after the user's consent and may itself open the wizard or load
    // a file. It can thereby supply the path tested below, so that test must come last.
    if (zapnout && !smyckaKontroly()) {
        KontrolaPriUkladani = false;
        varujPreruseno();
        return false;
    }
    if (cestaIniSouboru_.isEmpty()) {
        // "Neprve" is the message's text as users know it; do not correct it.
        dialogy_.zprava(QStringLiteral("Nebyla nalezena žádná platná cesta k INI souboru. Neprve "
                                       "je potřeba nahrát, nebo uložit inicializační soubor."),
                        kChyba, Ikona::chyba);
        return false;
    }
    return true;
}

void SpravceNastaveni::nactiPriSpusteni() {
    cestaIniSouboru_ = okno_.ulozenaCesta();
    // The path is taken over even when the window is already initialised, but then nothing is
    // loaded.
    if (cestaIniSouboru_.isEmpty() || OknoInicializovano) {
        return;
    }
    okno_.nastavStavovyRadek(zkratCestu(cestaIniSouboru_));
    // The path was just read from the store, so the switch needs neither a question nor writing it
    // back. The file itself is read in the last step, without a dialog.
    PotvrditPrepnuti = false;
    OnAutomatickeNahravani();
    OnSouborNastaveni(NACIST_BEZ_DIALOGU);
}

}  // namespace vorlenta
