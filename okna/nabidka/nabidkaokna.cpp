#include "nabidkaokna.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "prikazy.h"

NabidkaOkna::NabidkaOkna(QMenuBar& lista) : QObject(&lista), lista_(lista) {
    QMenu* soubor = lista_.addMenu(QStringLiteral("So&ubor"));
    pridej(*soubor, QStringLiteral("Tová&rní nastavení\tAlt+R"), PRIKAZ_TOVARNI_NASTAVENI);
    soubor->addSeparator();
    pridej(*soubor, QStringLiteral("&Uložit nastavení do souboru ...\tAlt+U"),
           PRIKAZ_ULOZIT_DO_SOUBORU);
    pridej(*soubor, QStringLiteral("Načís&t z INI souboru ...\tAlt+T"), PRIKAZ_NACIST_ZE_SOUBORU);
    soubor->addSeparator();
    pridej(*soubor, QStringLiteral("&Historie závodů ..."), PRIKAZ_HISTORIE_ZAVODU);
    // A practice has no end that would offer its results: they are saved from here.
    pridej(*soubor, QStringLiteral("Uložit &výsledky ..."), PRIKAZ_ULOZIT_VYSLEDKY);
    povol(PRIKAZ_ULOZIT_VYSLEDKY, false);
    // The race director's track call; the space bar on the board does the same.
    soubor->addSeparator();
    pridej(*soubor, QStringLiteral("Přerušit &závod\tMezerník"), PRIKAZ_PRERUSIT_ZAVOD);
    povol(PRIKAZ_PRERUSIT_ZAVOD, false);

    pridejDoListy(QStringLiteral("&Start závodu ..."), PRIKAZ_START_ZAVODU);

    QMenu* nastaveni = lista_.addMenu(QStringLiteral("&Nastavení"));
    pridej(*nastaveni, QStringLiteral("&Délka a měřítko dráhy ...\tAlt+D"), PRIKAZ_DELKA_A_MERITKO);
    pridej(*nastaveni, QStringLiteral("&Přepnutí zobrazení ...\tAlt+P"), PRIKAZ_PREPNUTI_ZOBRAZENI);
    pridej(*nastaveni, QStringLiteral("&Funkce automatického počítání ...\tAlt+F"),
           PRIKAZ_AUTOMATICKE_POCITANI);
    pridej(*nastaveni, QStringLiteral("N&astavení závodníků ...\tAlt+A"), PRIKAZ_ZAVODNICI);
    pridej(*nastaveni, QStringLiteral("P&očet okruhů jedné jízdy ...\tAlt+O"), PRIKAZ_POCET_OKRUHU);
    nastaveni->addSeparator();
    pridej(*nastaveni, QStringLiteral("Na&stavení komunikačního kanálu ...\tAlt+S"),
           PRIKAZ_KOMUNIKACNI_KANAL);
    nastaveni->addSeparator();
    pridej(*nastaveni, QStringLiteral("Další &možnosti ..."), PRIKAZ_DALSI_MOZNOSTI);
    // The kind of the next session; it never changes the race under way, so it stays open.
    pridej(*nastaveni, QStringLiteral("&Typ závodu ..."), PRIKAZ_TYP_ZAVODU);
    zaskrtni(PRIKAZ_AUTOMATICKE_POCITANI, true);

    QMenu* oAplikaci = lista_.addMenu(QStringLiteral("&O aplikaci"));
    pridej(*oAplikaci, QStringLiteral("Nápově&da\tAlt+D"), PRIKAZ_NAPOVEDA);
    oAplikaci->addSeparator();
    pridej(*oAplikaci, QStringLiteral("O aplikaci ..."), PRIKAZ_O_APLIKACI);

    pridejDoListy(QStringLiteral("OFF"), PRIKAZ_AUTOMATICKE_NAHRAVANI);
    // The item's prompt; the window has no status bar that would show it.
    akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)
        ->setStatusTip(QStringLiteral("Aktivuje automatické nahrávání INI souboru"));
    pridejDoListy(QStringLiteral("Konec"), PRIKAZ_KONEC);
}

void NabidkaOkna::pridej(QMenu& nabidka, const QString& text, int id) {
    zaregistruj(nabidka.addAction(text), id);
}

void NabidkaOkna::pridejDoListy(const QString& text, int id) {
    zaregistruj(lista_.addAction(text), id);
}

void NabidkaOkna::zaregistruj(QAction* akce, int id) {
    akce->setData(id);
    akce->setObjectName(QStringLiteral("akce%1").arg(id));
    akce_.insert(id, akce);
    connect(akce, &QAction::triggered, this, [this, akce] { priAkci(akce); });
}

// A click toggles a checkable action by itself; the mark stays as the program set it.
void NabidkaOkna::priAkci(QAction* akce) {
    if (akce->isCheckable()) {
        akce->setChecked(true);
    }
    emit prikaz(akce->data().toInt());
}

void NabidkaOkna::nastavText(int id, const QString& text) {
    if (QAction* a = akce(id)) {
        a->setText(text);
    }
}

void NabidkaOkna::povol(int id, bool povolit) {
    if (QAction* a = akce(id)) {
        a->setEnabled(povolit);
    }
}

// Only a marked item is checkable, so the mark is the only state a click could change.
void NabidkaOkna::zaskrtni(int id, bool zaskrtnout) {
    if (QAction* a = akce(id)) {
        a->setCheckable(zaskrtnout);
        a->setChecked(zaskrtnout);
    }
}

bool NabidkaOkna::jeZaskrtnuta(int id) const {
    const QAction* a = akce(id);
    return a != nullptr && a->isChecked();
}

// The settings commands of the files and the dialogs; what was added beyond them stays.
void NabidkaOkna::povolNastaveni(bool povolit) {
    for (const int id :
         {PRIKAZ_TOVARNI_NASTAVENI, PRIKAZ_ULOZIT_DO_SOUBORU, PRIKAZ_NACIST_ZE_SOUBORU,
          PRIKAZ_DELKA_A_MERITKO, PRIKAZ_PREPNUTI_ZOBRAZENI, PRIKAZ_AUTOMATICKE_POCITANI,
          PRIKAZ_ZAVODNICI, PRIKAZ_POCET_OKRUHU, PRIKAZ_KOMUNIKACNI_KANAL}) {
        povol(id, povolit);
    }
}

void NabidkaOkna::povolPozici(int pozice, bool povolit) {
    const QList<QAction*> polozky = lista_.actions();
    if (pozice >= 0 && pozice < polozky.size()) {
        polozky[pozice]->setEnabled(povolit);
    }
}
