// The configuration flows as a user meets them from the menu: factory settings, settings
// files, the completeness check with dialog 113, the wizard and automatic loading.

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "kodovani.h"
#include "pomuckynastaveni.h"
#include "skriptovanedialogy.h"
#include "spravcenastaveni.h"

using namespace vorlenta;

namespace {

// kFiltr has to stay above kUlozit and kOtevrit. Objects in one source file are initialised from
// top to bottom, and both of those are built by concatenating this string.
const QString kFiltr = QStringLiteral("Konfigurační soubory (*.ini)|*.ini|");
// These texts are compared whole with the entries of dialogy.zaznam. The prefix tells a save
// dialog from an open dialog, so a flow that opened the wrong kind would fail the comparison even
// though the filter is the same.
const QString kUlozit = QStringLiteral("ulozit: ") + kFiltr;
const QString kOtevrit = QStringLiteral("otevrit: ") + kFiltr;
const QString kDialog113 = QStringLiteral("dialog: Nekompletní nastavení ...");
const QString kPreruseno =
    QStringLiteral("Varování: Uživatel přerušil vykonávání právě probíhající akce.");
const QString kChybaNastavovani = QStringLiteral("Chyba: Během nastavování došlo k chybě ...");
const QString kChybaSouboru =
    QStringLiteral("Chyba: Chyba pri manipulaci (vytváření/otevírání) s INI souborem!");
const QString kOtazkaUlozit =
    QStringLiteral("Otázka: Bylo vytvořeno nové nastvení. Přejete si toto nastavení uložit?");
const QString kOtazkaZapnout = QStringLiteral(
    "Otázka: Následující akce uloží příznak automatického nahrávání INI souboru. Pokračovat?");
const QString kOtazkaVypnout = QStringLiteral(
    "Otázka: Následující akce odebere automatické nahrávání INI souboru. Pokračovat?");
const QString kNahrano = QStringLiteral("Data byla úspěšně nahrána.");

// The titles stand in the order in which the wizard opens its dialogs. The tests append this list
// to the expected record, so its length must match the six handlers queued by krokyPruvodce and
// its fourth entry must stay the racers dialog.
const QStringList kDialogyPruvodce = {
    QStringLiteral("dialog: Délka a měřítko dráhy"),
    QStringLiteral("dialog: Přepnutí zobrazení"),
    QStringLiteral("dialog: Funkce automatického počítání"),
    QStringLiteral("dialog: Nastavení závodníků"),
    QStringLiteral("dialog: Počet okruhů jedné jízdy [12]"),
    QStringLiteral("dialog: Nastavení komunikačního kanálu"),
};

// The main window's side of the configuration, all in memory.
struct Prostredi {
    // The order of these members matters. Members are constructed from top to bottom, and spravce
    // is given the four declared above it. A test can go on changing nastaveni or cestaIniSouboru
    // after construction, and the manager works with the changed values.
    Nastaveni nastaveni;
    QString cestaIniSouboru;
    SkriptovaneDialogy dialogy;
    FalesneOkno okno;
    SpravceNastaveni spravce{nastaveni, cestaIniSouboru, dialogy, okno};
    // The folder lives as long as this object and is deleted with it, so files written by one
    // Prostredi can be read by another only while the first still exists.
    QTemporaryDir slozka;

    // Only joins the name to the folder. No file or directory is created, which lets a test name a
    // file that does not exist or one in a folder that does not exist.
    QString soubor(const QString& nazev) const { return slozka.filePath(nazev); }

    // Dialog 113 answered by one of its buttons (or Escape); records whether load was offered.
    void odpovez113(const QString& tlacitko, bool* nahratPovoleno = nullptr) {
        // The handler runs only when the dialog opens, after this method has returned. The button
        // name is therefore copied into it, while nahratPovoleno is a bare pointer whose variable
        // must outlive the tested call.
        dialogy.dialogy.push_back([tlacitko, nahratPovoleno](QDialog& d) {
            // The state of the load button is read before the answer is given, because the answer
            // closes the dialog.
            if (nahratPovoleno != nullptr) {
                *nahratPovoleno = prvek<QPushButton>(d, QStringLiteral("button2024"))->isEnabled();
            }
            // -1 is neither Accepted (1) nor Rejected (0), so the value returned below must come
            // from the click or the key. Without it, a button that did nothing would look like a
            // cancel, since a fresh QDialog already has the result 0.
            d.setResult(-1);
            if (tlacitko == QStringLiteral("Escape")) {
                // A real key press goes through the dialog's own key handling, so the test covers
                // the way Escape is treated there and not just a direct reject.
                QTest::keyClick(&d, Qt::Key_Escape);
            } else {
                prvek<QPushButton>(d, tlacitko)->click();
            }
            return d.result();
        });
    }

    // The six wizard steps, each confirmed or cancelled; racer 1 gets a name when confirmed.
    void krokyPruvodce(bool potvrdit, QStringList* popisky = nullptr) {
        // Six handlers are queued for the cancelled run too, because cancelling one step does not
        // end the wizard: pruvodceZruseny expects all six titles in the record. The step number is
        // captured by value, so each handler keeps its own.
        for (int krok = 0; krok < 6; ++krok) {
            dialogy.dialogy.push_back([krok, potvrdit, popisky](QDialog& d) {
                if (popisky != nullptr) {
                    *popisky << prvek<QPushButton>(d, QStringLiteral("ok"))->text();
                }
                // Steps count from 0 in the loop but from 1 in the snapshot names: krok 0 gives
                // pruvodce_krok1 and krok 5 gives pruvodce_krok6.
                ulozSnimek(d, QStringLiteral("pruvodce_krok%1").arg(krok + 1));
                if (!potvrdit) {
                    return zrus(d);
                }
                // Index 3 is the fourth dialog, the one for the racers. Racer 1 is ticked and
                // named there; the other five dialogs are confirmed with the values they show on
                // opening.
                if (krok == 3) {
                    prvek<QCheckBox>(d, QStringLiteral("check2000"))->click();
                    prvek<QLineEdit>(d, QStringLiteral("edit2008"))
                        ->setText(QStringLiteral("Řehoř Šťastný"));
                }
                return stiskniOk(d);
            });
        }
    }

    // A file that cannot be opened gives the same empty array as an empty file. Where the
    // difference matters, the tests ask QFile::exists as well.
    QByteArray obsah(const QString& cesta) const {
        QFile soubor(cesta);
        return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
    }

    // Replaces the content of an existing file, but does not create missing folders; the caller
    // has to do that first. A short write counts as a failure too, and qFatal ends the whole run,
    // because the following checks would mean nothing without the input file.
    void zapis(const QString& cesta, const QByteArray& bajty) const {
        QFile soubor(cesta);
        if (!soubor.open(QIODevice::WriteOnly) || soubor.write(bajty) != bajty.size()) {
            qFatal("cannot write %s", qPrintable(cesta));
        }
    }
};

// The sample that serves both as the content of the files and as the expected result of loading
// them. It starts from the factory values and changes texts with Czech letters, a path with a
// space, and names for racers 1 and 3 (indexes 0 and 2). BAREVNE_SCHEMA is "2" so that
// poskozenySoubor can tell it from its own "1".
Nastaveni vyplnene() {
    Nastaveni nastaveni;
    nastaveni.nastavTovarni();
    nastaveni[indexJmena(0)] = "Řehoř Šťastný";
    nastaveni[indexLoga(0)] = "/home/klub/loga/říha tým.bmp";
    nastaveni[indexJmena(2)] = "Žofie";
    nastaveni[POCET_KOL] = "37";
    nastaveni[KOMUNIKACNI_PORT] = "/dev/ttyUSB0";
    nastaveni[BAREVNE_SCHEMA] = "2";
    return nastaveni;
}

// Gives the exact bytes expected on disk. It uses the program's own text builder and code page
// conversion, so it cannot reveal an error in them; the literal bytes and the line count in
// ulozeniANacteni are the independent check.
QByteArray jakoSoubor(const Nastaveni& nastaveni) {
    return QByteArray::fromStdString(utf8NaCp1250(nastaveni.SestavTextNastaveni()));
}

}  // namespace

// Qt Test calls the private slots in the order of declaration. A slot whose name ends in _data
// only fills the table for the test of the same name, which then runs once for each row. The class
// has no fields: every test builds its own Prostredi, so the tests do not depend on each other's
// order.
class TestSpravceNastaveni : public QObject {
    Q_OBJECT
  private slots:
    void tovarniNastaveni();
    void ulozeniANacteni();
    void poskozenySoubor_data();
    void poskozenySoubor();
    void souborNelzeVytvorit();
    void znackyPolozek_data();
    void znackyPolozek();
    void neuplneNastaveni_data();
    void neuplneNastaveni();
    void pruvodcePotvrzeny_data();
    void pruvodcePotvrzeny();
    void pruvodceZruseny_data();
    void pruvodceZruseny();
    void pruvodceZUlozeni();
    void automatickeNahravani_data();
    void automatickeNahravani();
    void zapnutiPruvodcem();
    void zkraceniCesty_data();
    void zkraceniCesty();
    void nacteniPriSpusteni_data();
    void nacteniPriSpusteni();
    void restartNechavaNahravani();
};

void TestSpravceNastaveni::tovarniNastaveni() {
    Prostredi p;
    // This path plays no part in the factory command. It is set so that the check below can show
    // that the command leaves it alone.
    p.cestaIniSouboru = QStringLiteral("/kdesi/jiny.ini");
    p.spravce.OnSouborNastaveni(PRIKAZ_TOVARNI_NASTAVENI);
    Nastaveni tovarni;
    tovarni.nastavTovarni();
    QVERIFY(p.nastaveni == tovarni);
    QVERIFY(p.okno.vseOznaceno());
    QCOMPARE(p.okno.stavovyRadek, QStringLiteral("Tovární nastavení bylo úspěšně nahráno."));
    QCOMPARE(p.cestaIniSouboru, QStringLiteral("/kdesi/jiny.ini"));
    QVERIFY(!p.okno.ulozena.has_value());
    // Nothing is asked before a race now.
    QVERIFY(p.spravce.zkontrolujPredZavodem());
    // An empty record covers both calls: neither the factory command nor the check before the race
    // opened a dialog or showed a message.
    QCOMPARE(p.dialogy.zaznam, QStringList());
}

void TestSpravceNastaveni::ulozeniANacteni() {
    Prostredi ukladani;
    ukladani.nastaveni = vyplnene();
    // With all marks set the settings count as complete, so the save goes straight to its file
    // dialog. Without this line dialog 113 would open first, as the "save" rows of
    // neuplneNastaveni show.
    ukladani.okno.oznacVse();
    const QString cesta = ukladani.soubor(QStringLiteral("závod 2024.ini"));
    ukladani.dialogy.soubory.push_back(cesta);
    ukladani.spravce.OnSouborNastaveni(PRIKAZ_ULOZIT_DO_SOUBORU);
    QCOMPARE(ukladani.dialogy.zaznam, QStringList{kUlozit});
    // The file is Windows-1250 text, 28 lines ended by CR LF.
    const QByteArray bajty = ukladani.obsah(cesta);
    QCOMPARE(bajty, jakoSoubor(vyplnene()));
    // "Řehoř Šťastný" in Windows-1250.
    const QByteArray radek =
        "Zavodnik1=" + QByteArray::fromHex("d8 65 68 6f f8 20 8a 9d 61 73 74 6e fd 0d 0a");
    // The expected line has 10 bytes for the key with its equals sign and 15 from the hex text, 25
    // in all, so mid() cuts out 25 bytes from where the key begins. The CR LF is part of the
    // comparison, which also rules out trailing characters after the name.
    QCOMPARE(bajty.mid(bajty.indexOf("Zavodnik1="), radek.size()), radek);
    QCOMPARE(bajty.count("\r\n"), 28);
    QCOMPARE(ukladani.cestaIniSouboru, cesta);
    QCOMPARE(ukladani.okno.ulozena, std::optional<QString>(cesta));
    QCOMPARE(ukladani.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("ON"));
    QCOMPARE(ukladani.okno.stavovyRadek, kNahrano);
    // Both flags have to be down again after the command, because they describe a save in progress
    // and would change how the next check behaves.
    QVERIFY(!ukladani.spravce.UkladaniBezi && !ukladani.spravce.KontrolaPriUkladani);

    // Loaded through the dialog into an empty program.
    Prostredi nacteni;
    // The second program shares nothing with the first but the file on disk. The object ukladani
    // must still be alive here, since its temporary folder holds that file.
    nacteni.dialogy.soubory.push_back(cesta);
    nacteni.spravce.OnSouborNastaveni(PRIKAZ_NACIST_ZE_SOUBORU);
    QCOMPARE(nacteni.dialogy.zaznam, QStringList{kOtevrit});
    QVERIFY(nacteni.nastaveni == vyplnene());
    QVERIFY(nacteni.okno.vseOznaceno());
    QCOMPARE(nacteni.okno.ulozena, std::optional<QString>(cesta));
    QCOMPARE(nacteni.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("ON"));
    QCOMPARE(nacteni.okno.stavovyRadek, kNahrano);

    // Loaded without a dialog: the remembered value and the status line stay as they are.
    Prostredi bezDialogu;
    // No file name is queued for this case; the path comes from cestaIniSouboru alone.
    bezDialogu.cestaIniSouboru = cesta;
    bezDialogu.spravce.OnSouborNastaveni(NACIST_BEZ_DIALOGU);
    QCOMPARE(bezDialogu.dialogy.zaznam, QStringList());
    QVERIFY(bezDialogu.nastaveni == vyplnene());
    QVERIFY(bezDialogu.okno.vseOznaceno());
    QVERIFY(!bezDialogu.okno.ulozena.has_value());
    QCOMPARE(bezDialogu.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("OFF"));

    // A cancelled file dialog changes nothing.
    Prostredi zruseno;
    // A null string stands for a cancelled file dialog, which is also what QFileDialog returns in
    // that case.
    zruseno.dialogy.soubory.push_back(QString());
    zruseno.spravce.OnSouborNastaveni(PRIKAZ_NACIST_ZE_SOUBORU);
    QVERIFY(zruseno.nastaveni == Nastaveni());
    QVERIFY(!zruseno.okno.ulozena.has_value());
    QCOMPARE(zruseno.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("OFF"));
}

void TestSpravceNastaveni::poskozenySoubor_data() {
    QTest::addColumn<QByteArray>("obsah");  // "-" for a file that does not exist
    QTest::addColumn<QString>("zprava");
    // Loading writes settings one by one and stops at the first missing key, so a damaged file can
    // leave a mixture. This column says how many settings from the start are expected to be new.
    QTest::addColumn<int>("nahrazeno");  // settings taken from the file, from index 0
    Nastaveni bezSchematu = vyplnene();
    QByteArray text = jakoSoubor(bezSchematu);
    // Cuts the text just before its last key. Of the 28 settings, indexes 0 to 26 remain in the
    // file, which gives the 27 in the row below.
    text.truncate(text.indexOf("BarevneSchema"));
    QTest::newRow("BarevneSchema missing")
        << text << QStringLiteral("Chyba: Chyba při nahrávání INI souboru [BarevneSchema].") << 27;
    QTest::newRow("empty file") << QByteArray()
                                << QStringLiteral(
                                       "Chyba: Chyba při nahrávání INI souboru [Meritko].")
                                << 0;
    // A separate mark is needed for the missing file, because an empty array already stands for a
    // file that exists and has no content.
    QTest::newRow("missing file") << QByteArray("-") << kChybaSouboru << 0;
}

void TestSpravceNastaveni::poskozenySoubor() {
    QFETCH(QByteArray, obsah);
    QFETCH(QString, zprava);
    QFETCH(int, nahrazeno);
    Prostredi p;
    p.nastaveni.nastavTovarni();
    // Differs from the "2" in vyplnene(), so the last setting shows whether it was kept or
    // overwritten. If the two values were equal, the row with 27 replaced settings could not tell.
    p.nastaveni[BAREVNE_SCHEMA] = "1";
    const Nastaveni predtim = p.nastaveni;
    const QString cesta = p.soubor(QStringLiteral("poskozeny.ini"));
    if (obsah != "-") {
        p.zapis(cesta, obsah);
    }
    p.dialogy.soubory.push_back(cesta);
    p.spravce.OnSouborNastaveni(PRIKAZ_NACIST_ZE_SOUBORU);
    QCOMPARE(p.dialogy.zaznam, (QStringList{kOtevrit, zprava}));
    QCOMPARE(p.dialogy.ikony.last(), Ikona::chyba);
    const Nastaveni zeSouboru = vyplnene();
    for (int i = 0; i < POCET_NASTAVENI; ++i) {
        // In the row with 27 replaced settings, index 26 must come from the file, while index 27,
        // the colour scheme, must still be "1". With 0 replaced, all settings must equal the copy
        // taken before the load.
        QCOMPARE(p.nastaveni[i], i < nahrazeno ? zeSouboru[i] : predtim[i]);
    }
    // No mark is set by a failed load; the chosen file is remembered all the same.
    QCOMPARE(p.okno.znacky, QSet<int>{PRIKAZ_AUTOMATICKE_POCITANI});
    QCOMPARE(p.okno.ulozena, std::optional<QString>(cesta));
    QCOMPARE(p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("ON"));
}

void TestSpravceNastaveni::souborNelzeVytvorit() {
    Prostredi p;
    // The factory settings complete the configuration first, so that the save reaches the file
    // dialog without opening dialog 113.
    p.spravce.OnSouborNastaveni(PRIKAZ_TOVARNI_NASTAVENI);
    // The folder in this path is never created, so opening the file for writing fails although the
    // chosen name is a valid one.
    const QString cesta = p.soubor(QStringLiteral("neexistuje/zavod.ini"));
    p.dialogy.soubory.push_back(cesta);
    p.spravce.OnSouborNastaveni(PRIKAZ_ULOZIT_DO_SOUBORU);
    QCOMPARE(p.dialogy.zaznam, (QStringList{kUlozit, kChybaSouboru}));
    QCOMPARE(p.dialogy.ikony.last(), Ikona::chyba);
    QVERIFY(!QFile::exists(cesta));
    // The path is remembered before it is known whether the file can be written, or at least
    // regardless of it: the failed save still leaves the value stored and the menu item at "ON".
    QCOMPARE(p.okno.ulozena, std::optional<QString>(cesta));
    QCOMPARE(p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("ON"));
    QCOMPARE(p.okno.stavovyRadek, kNahrano);
    QVERIFY(!p.spravce.UkladaniBezi && !p.spravce.KontrolaPriUkladani);
}

void TestSpravceNastaveni::znackyPolozek_data() {
    // Columns: the menu command, whether its dialog is confirmed, whether racer 1 is unticked
    // first, and the mark of the item before and after. The numbers in the row names are those of
    // the dialogs.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("potvrdit");
    QTest::addColumn<bool>("bezPrvnihoZavodnika");
    QTest::addColumn<bool>("predtim");
    QTest::addColumn<bool>("potom");
    QTest::newRow("103 cancelled is marked all the same")
        << 40002 << false << false << false << true;
    QTest::newRow("104 cancelled") << 40003 << false << false << false << false;
    QTest::newRow("104 confirmed") << 40003 << true << false << false << true;
    QTest::newRow("105 cancelled keeps its mark") << 40004 << false << false << true << true;
    QTest::newRow("106 confirmed with racer 1") << 40005 << true << false << false << true;
    // The one combination in which a confirmed dialog takes a mark away. The next row unticks the
    // same box but cancels, and the earlier mark stays.
    QTest::newRow("106 confirmed without racer 1") << 40005 << true << true << true << false;
    QTest::newRow("106 cancelled") << 40005 << false << true << true << true;
    QTest::newRow("110 confirmed") << 40006 << true << false << false << true;
    QTest::newRow("111 cancelled") << 40007 << false << false << false << false;
    QTest::newRow("111 confirmed") << 40007 << true << false << false << true;
}

void TestSpravceNastaveni::znackyPolozek() {
    QFETCH(int, id);
    QFETCH(bool, potvrdit);
    QFETCH(bool, bezPrvnihoZavodnika);
    QFETCH(bool, predtim);
    QFETCH(bool, potom);
    Prostredi p;
    p.nastaveni = vyplnene();
    // Sets the starting state of the one tested item; a cancelled dialog is expected to leave this
    // mark as it was, except for the first row.
    p.okno.oznac(id, predtim);
    QString popisek;
    // Capturing by reference is fine here because the handler runs inside OnNastaveni below, while
    // the locals still exist. The button text is read before the dialog is closed.
    p.dialogy.dialogy.push_back([&](QDialog& d) {
        popisek = prvek<QPushButton>(d, QStringLiteral("ok"))->text();
        if (bezPrvnihoZavodnika) {
            // vyplnene() gives racer 1 a name, so this click unticks the box instead of ticking
            // it.
            prvek<QCheckBox>(d, QStringLiteral("check2000"))->click();
        }
        return potvrdit ? stiskniOk(d) : zrus(d);
    });
    const Nastaveni predtimNastaveni = p.nastaveni;
    p.spravce.OnNastaveni(id);
    QCOMPARE(p.dialogy.zaznam.size(), 1);
    // Outside the wizard the button says "OK"; in the wizard the same button carries the texts
    // checked in pruvodcePotvrzeny.
    QCOMPARE(popisek, QStringLiteral("OK"));
    QCOMPARE(p.okno.jeOznacena(id), potom);
    if (!potvrdit) {
        // Holds for each cancelled row, including the first one, where the item gets its mark
        // although no value has changed.
        QVERIFY(p.nastaveni == predtimNastaveni);
    }
    if (bezPrvnihoZavodnika && potvrdit) {
        QCOMPARE(p.nastaveni.jmeno(0), std::string());
        // Racer 3 was named in vyplnene() and was not touched in the dialog, yet an empty name is
        // expected here too: unticking racer 1 empties the later one as well.
        QCOMPARE(p.nastaveni.jmeno(2), std::string());
    }
}

void TestSpravceNastaveni::neuplneNastaveni_data() {
    // Says which command starts the check: the start of a race, saving to a file, or switching on
    // automatic loading.
    QTest::addColumn<QString>("odkud");  // "start", "ulozeni", "OFF"
    QTest::addColumn<QString>("volba");  // the answer in dialog 113
    QTest::addColumn<bool>("nahratPovoleno");
    QTest::addColumn<QStringList>("zaznam");
    QTest::newRow("start, cancel") << "start"
                                   << "button2026" << true << QStringList{kDialog113, kPreruseno};
    QTest::newRow("start, Escape cancels")
        << "start"
        << "Escape" << true << QStringList{kDialog113, kPreruseno};
    QTest::newRow("save, cancel") << "ulozeni"
                                  << "button2026" << false << QStringList{kDialog113, kPreruseno};
    // Loading is not offered in the middle of a save, so the button is disabled there. The record
    // would contain an open dialog if Escape led to loading.
    QTest::newRow("save, Escape cancels, never loads")
        << "ulozeni"
        << "Escape" << false << QStringList{kDialog113, kPreruseno};
    QTest::newRow("OFF, cancel") << "OFF"
                                 << "button2026" << true
                                 << QStringList{kOtazkaZapnout, kDialog113, kPreruseno};
    QTest::newRow("start, load a good file")
        << "start"
        << "button2024" << true << QStringList{kDialog113, kOtevrit};
    // A failed load does not end the check. The error is reported, the general failure message
    // follows and dialog 113 opens again, which is why the test needs a second answer for this
    // row.
    QTest::newRow("start, load a damaged file, then cancel")
        << "start"
        << "button2024" << true
        << QStringList{kDialog113,
                       kOtevrit,
                       QStringLiteral("Chyba: Chyba při nahrávání INI souboru [BarevneSchema]."),
                       kChybaNastavovani,
                       kDialog113,
                       kPreruseno};
}

void TestSpravceNastaveni::neuplneNastaveni() {
    QFETCH(QString, odkud);
    QFETCH(QString, volba);
    QFETCH(bool, nahratPovoleno);
    QFETCH(QStringList, zaznam);
    Prostredi p;
    // Starts as the opposite of the expected value. If dialog 113 never opened, the handler would
    // not write here and the comparison below would fail.
    bool povoleno = !nahratPovoleno;
    p.odpovez113(volba, &povoleno);
    // The row is recognised by its name, so renaming it without the word "damaged" would quietly
    // turn it into a second test of a good file.
    const bool poskozeny = QByteArray(QTest::currentDataTag()).contains("damaged");
    if (volba == "button2024") {
        QByteArray text = jakoSoubor(vyplnene());
        if (poskozeny) {
            text.truncate(text.indexOf("BarevneSchema"));
            // Answers the second opening of dialog 113. It has to be queued after the first
            // answer, since the handlers are used in the order in which they were added.
            p.odpovez113("button2026");
        }
        p.zapis(p.soubor(QStringLiteral("a.ini")), text);
        p.dialogy.soubory.push_back(p.soubor(QStringLiteral("a.ini")));
    }
    // Only a good file makes the configuration complete; cancelling and the damaged file both end
    // with the check refused.
    const bool zvladnuto = volba == "button2024" && !poskozeny;
    if (odkud == "start") {
        QCOMPARE(p.spravce.zkontrolujPredZavodem(), zvladnuto);
    } else if (odkud == "ulozeni") {
        p.spravce.OnSouborNastaveni(PRIKAZ_ULOZIT_DO_SOUBORU);
    } else {
        // Agrees to the question about switching on, which comes before the completeness check in
        // this flow.
        p.dialogy.odpovedi.push_back(true);
        p.spravce.OnAutomatickeNahravani();
    }
    QCOMPARE(p.dialogy.zaznam, zaznam);
    QCOMPARE(povoleno, nahratPovoleno);
    QCOMPARE(p.okno.vseOznaceno(), zvladnuto);
    // A file chosen for loading is remembered, even when it turns out damaged.
    const bool zapnuto = volba == "button2024";
    QCOMPARE(p.okno.ulozena.has_value(), zapnuto);
    QCOMPARE(p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI],
             zapnuto ? QStringLiteral("ON") : QStringLiteral("OFF"));
    // However the check ended, the flags of the running action must be cleared, or the next
    // command would start in the middle of a state left by this one.
    QVERIFY(!p.spravce.UkladaniBezi && !p.spravce.KontrolaPriUkladani);
    QVERIFY(!p.spravce.NastavovaniProbehlo);
}

void TestSpravceNastaveni::pruvodcePotvrzeny_data() {
    QTest::addColumn<bool>("ulozit");
    QTest::newRow("saved at the end") << true;
    QTest::newRow("not saved") << false;
}

void TestSpravceNastaveni::pruvodcePotvrzeny() {
    QFETCH(bool, ulozit);
    Prostredi p;
    QStringList popisky;
    p.odpovez113("button2025");
    p.krokyPruvodce(true, &popisky);
    // Dialogs, questions and file choices are scripted in three separate lists, so only the order
    // within each list matters here. The order across them is checked through zaznam.
    p.dialogy.odpovedi.push_back(ulozit);
    const QString cesta = p.soubor(QStringLiteral("pruvodce.ini"));
    if (ulozit) {
        // Queued only for the row that saves. After the answer No, no file dialog may open, and
        // the expected record has no entry for one.
        p.dialogy.soubory.push_back(cesta);
    }
    QVERIFY(p.spravce.zkontrolujPredZavodem());
    QStringList ocekavano = QStringList{kDialog113} + kDialogyPruvodce + QStringList{kOtazkaUlozit};
    if (ulozit) {
        ocekavano << kUlozit;
    }
    QCOMPARE(p.dialogy.zaznam, ocekavano);
    // The text of the button depends on the step: the first five lead on, the sixth finishes.
    QCOMPARE(popisky, (QStringList{"Další ...", "Další ...", "Další ...", "Další ...", "Další ...",
                                   "Dokončit"}));
    QVERIFY(p.okno.vseOznaceno());
    QVERIFY(!p.spravce.RezimPruvodce);
    // The step is back at the first dialog, so another run of the wizard starts from the
    // beginning.
    QCOMPARE(p.spravce.KrokPruvodce, PRIKAZ_DELKA_A_MERITKO);
    QVERIFY(p.spravce.NabidnoutKontrolu);
    // The settings were empty at the start and only racer 1 was typed in. The remaining values
    // come from what the dialogs offered, which shows that a confirmed step stores its values even
    // when the user changes nothing.
    QCOMPARE(p.nastaveni[MERITKO], std::string("32"));
    QCOMPARE(p.nastaveni[DELKA_DRAHY], std::string("20"));
    QCOMPARE(p.nastaveni.jmeno(0), std::string("Řehoř Šťastný"));
    QCOMPARE(p.nastaveni[POCET_KOL], std::string("12"));
    QCOMPARE(p.nastaveni[RYCHLOST_PRENOSU], std::string("CBR_9600"));
    QCOMPARE(QFile::exists(cesta), ulozit);
    if (ulozit) {
        QCOMPARE(p.obsah(cesta), jakoSoubor(p.nastaveni));
        QCOMPARE(p.okno.ulozena, std::optional<QString>(cesta));
        QCOMPARE(p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("ON"));
    }
}

void TestSpravceNastaveni::pruvodceZruseny_data() {
    QTest::addColumn<bool>("ulozit");  // the answer to the closing question
    QTest::newRow("closing question No") << false;
    // The save offered at the end gives up silently; the check then reports the failure.
    QTest::newRow("closing question Yes") << true;
}

void TestSpravceNastaveni::pruvodceZruseny() {
    QFETCH(bool, ulozit);
    Prostredi p;
    p.odpovez113("button2025");
    p.krokyPruvodce(false);
    p.dialogy.odpovedi.push_back(ulozit);
    // Needed because the cancelled wizard leaves the configuration incomplete: the check opens
    // dialog 113 once more, and this answer ends it.
    p.odpovez113("button2026");
    QVERIFY(!p.spravce.zkontrolujPredZavodem());
    // The same record is expected for both answers. With Yes, no save dialog appears either,
    // because the settings are still incomplete at that moment.
    const QStringList ocekavano =
        QStringList{kDialog113} + kDialogyPruvodce +
        QStringList{kOtazkaUlozit, kChybaNastavovani, kDialog113, kPreruseno};
    QCOMPARE(p.dialogy.zaznam, ocekavano);
    // The icons are stored at the same positions as the entries of the record, so the index of the
    // message finds its icon.
    QCOMPARE(p.dialogy.ikony[p.dialogy.zaznam.indexOf(kChybaNastavovani)], Ikona::chyba);
    // The mark for length and scale is there although its dialog was cancelled, as in the first
    // row of znackyPolozek_data.
    QCOMPARE(p.okno.znacky, (QSet<int>{PRIKAZ_DELKA_A_MERITKO, PRIKAZ_AUTOMATICKE_POCITANI}));
    QVERIFY(p.spravce.NabidnoutKontrolu);
    QVERIFY(!p.spravce.RezimPruvodce);
    QVERIFY(!p.okno.ulozena.has_value());
}

void TestSpravceNastaveni::pruvodceZUlozeni() {
    Prostredi p;
    // Starts as true, so the false expected below can only have been written by the handler when
    // dialog 113 opened.
    bool nahratPovoleno = true;
    p.odpovez113("button2025", &nahratPovoleno);
    p.krokyPruvodce(true);
    const QString cesta = p.soubor(QStringLiteral("ulozeni.ini"));
    p.dialogy.soubory.push_back(cesta);
    p.spravce.OnSouborNastaveni(PRIKAZ_ULOZIT_DO_SOUBORU);
    // No closing question inside a save: the save goes on with its file dialog.
    const QStringList ocekavano = QStringList{kDialog113} + kDialogyPruvodce + QStringList{kUlozit};
    QCOMPARE(p.dialogy.zaznam, ocekavano);
    QVERIFY(!nahratPovoleno);
    QCOMPARE(p.obsah(cesta), jakoSoubor(p.nastaveni));
    QCOMPARE(p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("ON"));
}

void TestSpravceNastaveni::automatickeNahravani_data() {
    // The columns give the state before (switched on, settings complete, known path), the answer
    // to the question, and then the expected record, state and status line.
    QTest::addColumn<bool>("zapnuto");
    QTest::addColumn<bool>("uplne");
    QTest::addColumn<QString>("cesta");
    QTest::addColumn<bool>("odpoved");
    QTest::addColumn<QStringList>("zaznam");
    QTest::addColumn<bool>("potom");
    QTest::addColumn<QString>("stav");
    const QString vychozi = QStringLiteral("Nebyl nahrán žádný inicializační soubor.");
    const QString chybiCesta = QStringLiteral(
        "Chyba: Nebyla nalezena žádná platná cesta k INI souboru. Neprve je potřeba nahrát, "
        "nebo uložit inicializační soubor.");
    QTest::newRow("ON, Yes: switched off")
        << true << true << "/data/a.ini" << true << QStringList{kOtazkaVypnout} << false
        << "Konfigurační data byla smazána z registru.";
    QTest::newRow("ON, No: nothing changes")
        << true << true << "/data/a.ini" << false << QStringList{kOtazkaVypnout} << true << vychozi;
    // The missing path is noticed only after the user has agreed, so the question comes first in
    // the record and the error second.
    QTest::newRow("OFF, Yes, no file known")
        << false << true << "" << true << QStringList{kOtazkaZapnout, chybiCesta} << false
        << vychozi;
    QTest::newRow("OFF, Yes: switched on") << false << true << "/data/a.ini" << true
                                           << QStringList{kOtazkaZapnout} << true << kNahrano;
    QTest::newRow("OFF, No") << false << true << "/data/a.ini" << false
                             << QStringList{kOtazkaZapnout} << false << vychozi;
    QTest::newRow("OFF, Yes, incomplete, cancelled")
        << false << false << "/data/a.ini" << true
        << QStringList{kOtazkaZapnout, kDialog113, kPreruseno} << false << vychozi;
}

void TestSpravceNastaveni::automatickeNahravani() {
    QFETCH(bool, zapnuto);
    QFETCH(bool, uplne);
    QFETCH(QString, cesta);
    QFETCH(bool, odpoved);
    QFETCH(QStringList, zaznam);
    QFETCH(bool, potom);
    QFETCH(QString, stav);
    Prostredi p;
    if (uplne) {
        p.okno.oznacVse();
    }
    p.cestaIniSouboru = cesta;
    // The stored path, the text of the menu item and the flag describe the same state and are set
    // together, so that the command starts from a consistent "ON".
    if (zapnuto) {
        p.okno.ulozena = cesta;
        p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI] = QStringLiteral("ON");
        p.spravce.AutomatickeNahravani = true;
    }
    p.dialogy.odpovedi.push_back(odpoved);
    // Queued for all rows, although only the one with incomplete settings opens dialog 113. In the
    // others the handler stays unused, and the record proves that no dialog appeared.
    p.odpovez113("button2026");
    p.spravce.OnAutomatickeNahravani();
    QCOMPARE(p.dialogy.zaznam, zaznam);
    QCOMPARE(p.spravce.AutomatickeNahravani, potom);
    QCOMPARE(p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI],
             potom ? QStringLiteral("ON") : QStringLiteral("OFF"));
    QCOMPARE(p.okno.ulozena, potom ? std::optional<QString>(cesta) : std::nullopt);
    QCOMPARE(p.okno.stavovyRadek, stav);
    // These two flags only steer a single run of the command. They must return to their resting
    // values, otherwise the next use would skip its question or treat the path as coming from a
    // dialog.
    QVERIFY(p.spravce.PotvrditPrepnuti);
    QVERIFY(!p.spravce.CestaZDialogu);
}

void TestSpravceNastaveni::zapnutiPruvodcem() {
    // "OFF" with nothing configured: the check runs the wizard, the user saves at its end.
    Prostredi p;
    // The questions take their answers in the order of queuing: this one agrees to switching on,
    // the later one to saving what the wizard has set.
    p.dialogy.odpovedi.push_back(true);
    p.odpovez113("button2025");
    p.krokyPruvodce(true);
    p.dialogy.odpovedi.push_back(true);
    const QString cesta = p.soubor(QStringLiteral("novy.ini"));
    p.dialogy.soubory.push_back(cesta);
    p.spravce.OnAutomatickeNahravani();
    // The file saved at the end of the wizard also supplies the path for automatic loading, so no
    // error about a missing path appears and the question about switching on is asked only once.
    const QStringList ocekavano = QStringList{kOtazkaZapnout, kDialog113} + kDialogyPruvodce +
                                  QStringList{kOtazkaUlozit, kUlozit};
    QCOMPARE(p.dialogy.zaznam, ocekavano);
    QVERIFY(p.spravce.AutomatickeNahravani);
    QCOMPARE(p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("ON"));
    QCOMPARE(p.okno.ulozena, std::optional<QString>(cesta));
    QCOMPARE(p.okno.stavovyRadek, kNahrano);
    QCOMPARE(p.obsah(cesta), jakoSoubor(p.nastaveni));
}

void TestSpravceNastaveni::zkraceniCesty_data() {
    QTest::addColumn<int>("delka");
    QTest::addColumn<QString>("ukazano");
    const QString dlouha = QStringLiteral("/home/klub/nastavení/").repeated(4);  // 84 characters
    // The limit lies between these two rows: 55 characters are shown unchanged, while 56 lose
    // their first character and gain the "... " prefix. Shortening keeps the end of the path,
    // where the file name is.
    QTest::newRow("55 shown whole") << 55 << dlouha.right(55);
    QTest::newRow("56 shortened") << 56 << QStringLiteral("... ") + dlouha.right(55);
    QTest::newRow("70 shortened") << 70 << QStringLiteral("... ") + dlouha.right(55);
    QTest::newRow("short") << 8 << dlouha.right(8);
}

void TestSpravceNastaveni::zkraceniCesty() {
    QFETCH(int, delka);
    QFETCH(QString, ukazano);
    const QString dlouha = QStringLiteral("/home/klub/nastavení/").repeated(4);
    // right() takes the last delka characters, so every row tests a path with the same ending and
    // only the length varies.
    const QString zkracena = SpravceNastaveni::zkratCestu(dlouha.right(delka));
    QCOMPARE(zkracena, ukazano);
    // The longest possible result is the 4 characters of the prefix plus 55 from the path, 59 in
    // all.
    QVERIFY(zkracena.size() <= 59);
}

void TestSpravceNastaveni::nacteniPriSpusteni_data() {
    QTest::addColumn<QString>("ulozena");  // "" none; "dobry" a good file; "chybi" a missing one
    QTest::addColumn<bool>("inicializovano");
    QTest::newRow("nothing remembered") << "" << false;
    QTest::newRow("a good file") << "dobry" << false;
    QTest::newRow("a missing file") << "chybi" << false;
    QTest::newRow("window already initialised") << "dobry" << true;
}

void TestSpravceNastaveni::nacteniPriSpusteni() {
    QFETCH(QString, ulozena);
    QFETCH(bool, inicializovano);
    Prostredi p;
    const QString cesta = p.soubor(QStringLiteral("dlouhá složka s nastavením pro klubové "
                                                  "závody/%1.ini")
                                       .arg(ulozena));
    // zapis() does not create folders, so the long one in this path has to exist before the file
    // is written.
    QDir().mkpath(QFileInfo(cesta).path());
    if (ulozena == "dobry") {
        p.zapis(cesta, jakoSoubor(vyplnene()));
    }
    if (!ulozena.isEmpty()) {
        // The path is remembered for the missing file as well, but the file itself is written only
        // for "dobry".
        p.okno.ulozena = cesta;
    }
    p.spravce.OknoInicializovano = inicializovano;
    const QString vychozi = p.okno.stavovyRadek;
    p.spravce.nactiPriSpusteni();
    // The remembered path is taken over in every row, also when the window is already initialised
    // and nothing is loaded.
    QCOMPARE(p.cestaIniSouboru, p.okno.ulozenaCesta());
    // Describes whether a load is attempted, not whether it succeeds: it is true for the missing
    // file too. That is why the checks of the settings and marks below add the condition on
    // "dobry".
    const bool nacita = !ulozena.isEmpty() && !inicializovano;
    QCOMPARE(p.dialogy.zaznam, ulozena == "chybi" ? QStringList{kChybaSouboru} : QStringList());
    QCOMPARE(p.okno.stavovyRadek, nacita ? SpravceNastaveni::zkratCestu(cesta) : vychozi);
    // Guards the test itself. With a path of 55 characters or fewer, the status line check would
    // pass even without any shortening.
    QVERIFY(cesta.size() > 55);
    QCOMPARE(p.spravce.AutomatickeNahravani, nacita);
    QCOMPARE(p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI],
             nacita ? QStringLiteral("ON") : QStringLiteral("OFF"));
    // The remembered value stays, also when its file is gone.
    QCOMPARE(p.okno.ulozena.has_value(), !ulozena.isEmpty());
    QCOMPARE(p.nastaveni == vyplnene(), nacita && ulozena == "dobry");
    QCOMPARE(p.okno.vseOznaceno(), nacita && ulozena == "dobry");
    QVERIFY(p.spravce.PotvrditPrepnuti);
}

void TestSpravceNastaveni::restartNechavaNahravani() {
    Prostredi p;
    p.okno.oznacVse();
    p.cestaIniSouboru = QStringLiteral("/data/a.ini");
    p.dialogy.odpovedi.push_back(true);
    p.spravce.OnAutomatickeNahravani();
    QVERIFY(p.spravce.AutomatickeNahravani);
    // Puts the flags and the wizard step into the state of an interrupted action, so that the
    // checks after the restart can show that each was really reset.
    p.spravce.PrerusenoUzivatelem = true;
    p.spravce.NastavovaniProbehlo = true;
    p.spravce.UkladaniBezi = true;
    p.spravce.KrokPruvodce = PRIKAZ_POCET_OKRUHU;
    p.spravce.restartZavodu();
    QVERIFY(!p.spravce.PrerusenoUzivatelem && !p.spravce.NastavovaniProbehlo);
    QVERIFY(!p.spravce.UkladaniBezi && !p.spravce.CestaZDialogu);
    QCOMPARE(p.spravce.KrokPruvodce, PRIKAZ_DELKA_A_MERITKO);
    QVERIFY(p.spravce.PotvrditPrepnuti);
    // The state still agrees with the menu: the next use of the command switches off.
    QVERIFY(p.spravce.AutomatickeNahravani);
    // A second use of the command is the practical proof: it must ask about switching off. If the
    // restart had cleared the flag while the menu still said "ON", it would ask about switching on
    // instead.
    p.dialogy.odpovedi.push_back(true);
    p.spravce.OnAutomatickeNahravani();
    QCOMPARE(p.dialogy.zaznam.last(), kOtazkaVypnout);
    QCOMPARE(p.okno.textyPolozek[PRIKAZ_AUTOMATICKE_NAHRAVANI], QStringLiteral("OFF"));
    QVERIFY(!p.okno.ulozena.has_value());
}

// Supplies main() with the application object that the widgets need. The .moc file included after
// it is required because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestSpravceNastaveni)
#include "test_spravcenastaveni.moc"
