/*
 * Builds the main window's menu and turns a chosen item into its stored handler, if it has one,
 * followed by the signal prikaz. Items of the constructor and those added later through
 * pridejPolozku all pass through zaregistruj, which fills the id table that the setters search;
 * they ignore an id that is not in it. Later items find their place through skupiny_, whose index
 * is the value of MistoNabidky, so the constructor gives every group its menu before an item can
 * be added.
 */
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
    skupiny_[static_cast<std::size_t>(MistoNabidky::soubor)] = {.nabidka = soubor,
                                                                .oddelena = true};
    // Shares its menu with the group before it; zaSkupinou compares these pointers to keep the two
    // in order.
    skupiny_[static_cast<std::size_t>(MistoNabidky::zavod)] = {.nabidka = soubor, .oddelena = true};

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
    skupiny_[static_cast<std::size_t>(MistoNabidky::nastaveni)] = {.nabidka = nastaveni};
    // Marked from the start; clicks leave it so until zaskrtni clears it.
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
    // The id is kept in the action itself, where priAkci reads it back to find the handler.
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
    const int id = akce->data().toInt();
    if (const auto obsluha = obsluhy_.constFind(id); obsluha != obsluhy_.constEnd() && *obsluha) {
        (*obsluha)();
    }
    emit prikaz(id);
}

QAction* NabidkaOkna::pridejPolozku(MistoNabidky misto, const QString& text, int id,
                                    std::function<void()> obsluha) {
    Skupina& skupina = skupiny_[static_cast<std::size_t>(misto)];
    QAction* pred = zaSkupinou(misto);
    // The separator itself becomes the group's first action, so an earlier group's items go in
    // front of it. If zavod already has its separator and an item, the first item of soubor gets
    // that separator as pred: its own separator and the item are both inserted before it, and
    // zavod stays last.
    if (skupina.prvni == nullptr && skupina.oddelena) {
        skupina.prvni = skupina.nabidka->insertSeparator(pred);
    }
    auto* akce = new QAction(text, skupina.nabidka);
    // Inserting before the next group's start puts the item after those its own group already has;
    // with a null pred it goes to the end of the menu.
    skupina.nabidka->insertAction(pred, akce);
    // Only a group without a separator gets here with prvni still null, so its first item marks
    // where it begins.
    if (skupina.prvni == nullptr) {
        skupina.prvni = akce;
    }
    zaregistruj(akce, id);
    obsluhy_.insert(id, std::move(obsluha));
    return akce;
}

// The first action of the next group of the same menu that has one; null: the menu's end.
QAction* NabidkaOkna::zaSkupinou(MistoNabidky misto) const {
    const auto i = static_cast<std::size_t>(misto);
    for (std::size_t dalsi = i + 1; dalsi < skupiny_.size(); ++dalsi) {
        if (skupiny_[dalsi].nabidka == skupiny_[i].nabidka && skupiny_[dalsi].prvni != nullptr) {
            return skupiny_[dalsi].prvni;
        }
    }
    return nullptr;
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
    // False for an unknown id as well as for an unmarked item.
    return a != nullptr && a->isChecked();
}

// The settings commands of the files and the dialogs; what was added beyond them stays.
void NabidkaOkna::povolNastaveni(bool povolit) {
    // PRIKAZ_DALSI_MOZNOSTI is not listed, so that item keeps its state while the others of its
    // menu are greyed.
    for (const int id :
         {PRIKAZ_TOVARNI_NASTAVENI, PRIKAZ_ULOZIT_DO_SOUBORU, PRIKAZ_NACIST_ZE_SOUBORU,
          PRIKAZ_DELKA_A_MERITKO, PRIKAZ_PREPNUTI_ZOBRAZENI, PRIKAZ_AUTOMATICKE_POCITANI,
          PRIKAZ_ZAVODNICI, PRIKAZ_POCET_OKRUHU, PRIKAZ_KOMUNIKACNI_KANAL}) {
        povol(id, povolit);
    }
}

// Positions follow the order in which the constructor fills the bar, menus and plain commands
// alike, so 1 is the start and 4 is "OFF"; adding a bar item in between shifts those after it. A
// position outside the bar does nothing.
void NabidkaOkna::povolPozici(int pozice, bool povolit) {
    const QList<QAction*> polozky = lista_.actions();
    if (pozice >= 0 && pozice < polozky.size()) {
        polozky[pozice]->setEnabled(povolit);
    }
}
