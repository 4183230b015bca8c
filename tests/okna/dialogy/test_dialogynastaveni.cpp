// The settings dialogs on their own: controls, ranges, lists, initial states and the
// exchange with the settings.

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "dlgcheckconfig.h"
#include "dlgdelkameritko.h"
#include "dlgnastavenikomunikace.h"
#include "dlgoaplikaci.h"
#include "dlgokruhy.h"
#include "dlgpocitani.h"
#include "dlgzavodnici.h"
#include "dlgzobrazeni.h"
#include "jednotkydialogu.h"
#include "pomuckynastaveni.h"
#include "sipkynahorudolu.h"
#include "skriptovanedialogy.h"

using namespace vorlenta;

namespace {

// Settings as the default constructor leaves them, with no factory values put in. Tests that start
// from here see what a dialog proposes on its own, such as COM1 and CBR_9600 in the communication
// dialog.
Nastaveni prazdne() {
    return {};
}

// Settings filled by nastavTovarni(), for tests that need every other value plausible. zobrazeni()
// overwrites the three values it checks, popiskyPruvodce() uses the set unchanged.
Nastaveni tovarni() {
    Nastaveni nastaveni;
    nastaveni.nastavTovarni();
    return nastaveni;
}

// Goes through prvek(), so a wrong control name ends the whole run with a message instead of
// crashing on a null pointer.
QString text(const QWidget& dialog, const QString& jmeno) {
    return prvek<QLineEdit>(dialog, jmeno)->text();
}

// Types as a user would. The selection makes the first key replace the old text; without it the
// keys would be added to what is there. The dialog sees each step on the way: "20000" arrives as
// 2, 20, 200, 2000 and 20000.
void napis(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Writes a real bitmap whose name carries its size, so 120 by 80 gives logo120x80.bmp. The tests
// rely on that name when they compare the status text of an accepted logo. The file lives only as
// long as `slozka`. A failed write stops the run at once, because a missing file would otherwise
// show up later as a puzzling logo status.
QString bmp(const QTemporaryDir& slozka, int sirka, int vyska) {
    const QString cesta = slozka.filePath(QStringLiteral("logo%1x%2.bmp").arg(sirka).arg(vyska));
    QImage obrazek(sirka, vyska, QImage::Format_RGB32);
    obrazek.fill(Qt::darkCyan);
    if (!obrazek.save(cesta, "BMP")) {
        qFatal("cannot write %s", qPrintable(cesta));
    }
    return cesta;
}

// Reads the dynamic property "ikona" of the row's icon label rather than comparing pixmaps. Rows
// count from 0, so row 0 is ikona2016 and row 7 is ikona2023. A label without the property yields
// 0, which matches none of the expected values. In these tests 108 goes with an accepted logo, 107
// with one that is too large and 109 with none or an unreadable stored one.
int ikona(const QWidget& dialog, int radek) {
    return prvek<QLabel>(dialog, QStringLiteral("ikona%1").arg(2016 + radek))
        ->property("ikona")
        .toInt();
}

// The status text beside a racer's logo: either the file name or the reason why there is no usable
// logo. Row 0 is stav2032.
QString stav(const QWidget& dialog, int radek) {
    return prvek<QLabel>(dialog, QStringLiteral("stav%1").arg(2032 + radek))->text();
}

// The tick box that switches a racer on; row 0 is check2000. The pointer belongs to the dialog and
// is valid only while the dialog lives.
QCheckBox* zaskrtnuti(const QWidget& dialog, int radek) {
    return prvek<QCheckBox>(dialog, QStringLiteral("check%1").arg(2000 + radek));
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and a slot with a partner named
// `_data` once for each row that partner adds. No state is shared between slots: each builds its
// own settings and dialogs. The usual path is settings into the constructor, a check of what is
// shown, a user action, stiskniOk(), then predej() to write the dialog's values back into settings
// that are compared. Pictures are saved along the way with ulozSnimek().
class TestDialogyNastaveni : public QObject {
    Q_OBJECT
  private slots:
    void jednotkyDialogu_data();
    void jednotkyDialogu();
    void delkaMeritko_data();
    void delkaMeritko();
    void zobrazeni_data();
    void zobrazeni();
    void pocitani();
    void okruhy_data();
    void okruhy();
    void komunikaceSeznamy();
    void komunikaceVyber_data();
    void komunikaceVyber();
    void kontrolaNastaveni_data();
    void kontrolaNastaveni();
    void zavodniciPoradi();
    void zavodniciJmena();
    void zavodniciVelikostLoga_data();
    void zavodniciVelikostLoga();
    void zavodniciUlozeneLogo();
    void zavodniciOdebraniLoga();
    void zavodniciVychoziJmena();
    void nazevLoga_data();
    void nazevLoga();
    void popiskyPruvodce();
    void oAplikaci();
};

// ---- Dialog units ----

void TestDialogyNastaveni::jednotkyDialogu_data() {
    // The expected pixels fit a factor of 1.5 across and 1.625 down, rounded to the nearest pixel
    // with halves going up. The width 199 gives 298.5 and so 299, the height 49 gives 79.625 and
    // so 80, and x = 7 gives 10.5 and so 11.
    QTest::addColumn<QRect>("jednotky");
    QTest::addColumn<QRect>("pixely");
    QTest::newRow("client of dialog 103") << QRect(0, 0, 199, 49) << QRect(0, 0, 299, 80);
    QTest::newRow("OK at 7,7") << QRect(7, 7, 50, 14) << QRect(11, 11, 75, 23);
    QTest::newRow("OK of dialog 104") << QRect(118, 72, 50, 14) << QRect(177, 117, 75, 23);
    // The edit 50..90 and its arrows 90..100 still touch after the conversion.
    QTest::newRow("edge shared") << QRect(90, 7, 10, 14) << QRect(135, 11, 15, 23);
}

void TestDialogyNastaveni::jednotkyDialogu() {
    QFETCH(QRect, jednotky);
    QFETCH(QRect, pixely);
    QCOMPARE(dialogoveJednotkyNaPixely(jednotky), pixely);
}

// ---- Dialog 103 ----

namespace {

// One case for the length and scale dialog. Mind the order when adding a case: the stored values
// are given scale first, the shown values length first. All of them are text, so a swapped pair
// compiles and only fails at run time.
struct PripadDelky {
    const char* nazev;
    const char* meritko;
    const char* delka;
    // Runs on the open dialog after construction and before OK. Cases that only test the initial
    // state pass an empty lambda, since calling an empty std::function would throw.
    std::function<void(QDialog&)> akce;
    const char* ukazanaDelka;
    const char* ukazaneMeritko;
};

// Searches in two steps because both arrow controls hold buttons named "nahoru" and "dolu". A
// search for the button from the dialog itself could find the one that belongs to the other edit.
void klikni(QDialog& dialog, const char* sipky, const char* smer) {
    auto* ovladac = prvek<SipkyNahoruDolu>(dialog, QString::fromLatin1(sipky));
    prvek<QToolButton>(*ovladac, QString::fromLatin1(smer))->click();
}

QLineEdit* edit(QDialog& dialog, const char* jmeno) {
    return prvek<QLineEdit>(dialog, QString::fromLatin1(jmeno));
}

// Built on the first call and kept, so the data function and the test see the same list and an
// index means the same case in both. The rows pass only that index, which spares registering a
// type with a std::function in it as a test column.
const std::vector<PripadDelky>& pripadyDelky() {
    static const std::vector<PripadDelky> pripady = {
        {"fresh settings propose 20 m at 1:32", "", "", [](QDialog&) {}, "20", "32"},
        {"stored length 0 is clamped to 1", "24", "0", [](QDialog&) {}, "1", "24"},
        {"20000 typed becomes 10000", "32", "20",
         [](QDialog& d) { napis(edit(d, "edit1000"), QStringLiteral("20000")); }, "10000", "32"},
        {"0 typed into the scale becomes 1", "32", "20",
         [](QDialog& d) { napis(edit(d, "edit1002"), QStringLiteral("0")); }, "20", "1"},
        {"an emptied edit shows 1 at once", "32", "20",
         [](QDialog& d) { edit(d, "edit1000")->clear(); }, "1", "32"},
        {"an arrow continues from its own position, not from the typed value", "32", "20",
         [](QDialog& d) {
             // 500 is within the range, so nothing is clamped and the arrows stay at the 20 they
             // started from. The click therefore shows 21, not 501.
             napis(edit(d, "edit1000"), QStringLiteral("500"));
             klikni(d, "updown1001", "nahoru");
         },
         "21", "32"},
        {"a clamped value moves the arrows' position", "32", "20",
         [](QDialog& d) {
             // 20000 is beyond the range and is cut to 10000, and that correction also moves the
             // arrows. The click down then gives 9999 instead of 19, the opposite of the case
             // above.
             napis(edit(d, "edit1000"), QStringLiteral("20000"));
             klikni(d, "updown1001", "dolu");
         },
         "9999", "32"},
        {"the arrows stop at the end of the range", "100", "10000",
         [](QDialog& d) {
             // Both values start at their upper ends, 10000 for the length and 100 for the scale,
             // so neither click may change or wrap them.
             klikni(d, "updown1001", "nahoru");
             klikni(d, "updown1003", "nahoru");
         },
         "10000", "100"},
        {"the scale arrows step from 1", "1", "20",
         [](QDialog& d) { klikni(d, "updown1003", "nahoru"); }, "20", "2"},
    };
    return pripady;
}

}  // namespace

void TestDialogyNastaveni::delkaMeritko_data() {
    QTest::addColumn<int>("pripad");
    for (std::size_t i = 0; i < pripadyDelky().size(); ++i) {
        QTest::newRow(pripadyDelky()[i].nazev) << static_cast<int>(i);
    }
}

void TestDialogyNastaveni::delkaMeritko() {
    QFETCH(int, pripad);
    // The reference stays valid because the list is static. In the first case both stored texts
    // are empty and the dialog has to propose 20 and 32 itself.
    const PripadDelky& p = pripadyDelky()[static_cast<std::size_t>(pripad)];
    Nastaveni nastaveni;
    nastaveni[MERITKO] = p.meritko;
    nastaveni[DELKA_DRAHY] = p.delka;
    // The second argument tells whether the dialog runs as a step of the wizard. It changes the
    // label of the OK button, which popiskyPruvodce() checks; the other tests of this dialog
    // family pass false.
    CDlgDelkaMeritko dialog(nastaveni, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Délka a měřítko dráhy"));
    p.akce(dialog);
    // The edits are compared before OK and the settings after it, with the same expected texts. A
    // correction must thus be visible to the user at once and not happen silently when the value
    // is stored.
    QCOMPARE(text(dialog, QStringLiteral("edit1000")), QString::fromLatin1(p.ukazanaDelka));
    QCOMPARE(text(dialog, QStringLiteral("edit1002")), QString::fromLatin1(p.ukazaneMeritko));
    QCOMPARE(stiskniOk(dialog), int(QDialog::Accepted));
    dialog.predej(nastaveni);
    QCOMPARE(nastaveni[DELKA_DRAHY], std::string(p.ukazanaDelka));
    QCOMPARE(nastaveni[MERITKO], std::string(p.ukazaneMeritko));
    if (pripad == 0) {
        ulozSnimek(dialog, QStringLiteral("dialog103_delka_a_meritko"));
    }
}

// ---- Dialog 104 ----

void TestDialogyNastaveni::zobrazeni_data() {
    // The radio names follow from the stored numbers. Display 0 and 1 are radio1004 and radio1005.
    // Arrangement 0 is radio1013 and 2 is radio1015, but 4 is radio1018, because 1017 is the
    // colour combo.
    QTest::addColumn<QString>("zobrazeni");
    QTest::addColumn<QString>("usporadani");
    QTest::addColumn<QString>("schema");
    QTest::addColumn<QString>("zaskrtnute");   // radio names checked at opening
    QTest::addColumn<int>("volbaSchematu");    // -1: leave the combo alone
    QTest::addColumn<QStringList>("ulozeno");  // Zobrazeni, Usporadani, Schema after OK
    QTest::newRow("stretched rows") << "1"
                                    << "4"
                                    << "0"
                                    << "radio1005 radio1018" << -1 << QStringList{"1", "4", "0"};
    QTest::newRow("green chosen") << "1"
                                  << "0"
                                  << "0"
                                  << "radio1005 radio1013" << 2 << QStringList{"1", "0", "2"};
    // radio1004 is disabled, yet a stored 0 must still check it and come back as 0 after OK. Being
    // disabled stops the user from choosing it, not the dialog from keeping it.
    QTest::newRow("disabled order basis kept")
        << "0"
        << "2"
        << "1"
        << "radio1004 radio1015" << -1 << QStringList{"0", "2", "1"};
    // The combo has entries 0 to 2, so 3 is already out of range, as are 7 and 9 for the radio
    // groups. Nothing is selected, and OK writes -1 for all three instead of keeping the old
    // numbers.
    QTest::newRow("out of range chooses nothing") << "7"
                                                  << "9"
                                                  << "3"
                                                  << "" << -1 << QStringList{"-1", "-1", "-1"};
}

void TestDialogyNastaveni::zobrazeni() {
    QFETCH(QString, zobrazeni);
    QFETCH(QString, usporadani);
    QFETCH(QString, schema);
    QFETCH(QString, zaskrtnute);
    QFETCH(int, volbaSchematu);
    QFETCH(QStringList, ulozeno);
    Nastaveni nastaveni = tovarni();
    nastaveni[ZOBRAZENI_ZAVODNIKU] = zobrazeni.toStdString();
    nastaveni[USPORADANI_ZAVODNIKU] = usporadani.toStdString();
    nastaveni[BAREVNE_SCHEMA] = schema.toStdString();
    CDlgZobrazeni dialog(nastaveni, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Přepnutí zobrazení"));
    QStringList oznacene;
    // Collects the checked buttons of both groups at once, so an extra checked button fails the
    // test as well as a missing one. The names are sorted afterwards to make the result
    // independent of the order in which the dialog created its children; the expected text must
    // therefore be in sorted order too.
    for (auto* radio : dialog.findChildren<QRadioButton*>()) {
        if (radio->isChecked()) {
            oznacene << radio->objectName();
        }
    }
    oznacene.sort();
    QCOMPARE(oznacene.join(u' '), zaskrtnute);
    QVERIFY(!prvek<QRadioButton>(dialog, QStringLiteral("radio1004"))->isEnabled());
    auto* combo = prvek<QComboBox>(dialog, QStringLiteral("combo1017"));
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("modré"));
    QCOMPARE(combo->itemText(1), QStringLiteral("červené"));
    QCOMPARE(combo->itemText(2), QStringLiteral("zelené"));
    QVERIFY(!combo->isEditable());
    // With -1 the combo is left alone, which checks that the stored index survives opening and OK
    // untouched.
    if (volbaSchematu >= 0) {
        combo->setCurrentIndex(volbaSchematu);
    }
    QCOMPARE(stiskniOk(dialog), int(QDialog::Accepted));
    dialog.predej(nastaveni);
    QCOMPARE(QString::fromStdString(nastaveni[ZOBRAZENI_ZAVODNIKU]), ulozeno[0]);
    QCOMPARE(QString::fromStdString(nastaveni[USPORADANI_ZAVODNIKU]), ulozeno[1]);
    QCOMPARE(QString::fromStdString(nastaveni[BAREVNE_SCHEMA]), ulozeno[2]);
    // The tag is a plain char pointer; wrapping it in QByteArray compares the text and not the
    // address. One row is enough for the picture.
    if (QByteArray(QTest::currentDataTag()) == "stretched rows") {
        ulozSnimek(dialog, QStringLiteral("dialog104_prepnuti_zobrazeni"));
    }
}

// ---- Dialog 105 ----

void TestDialogyNastaveni::pocitani() {
    // An empty stored value counts as switched off, like "0". The cases run in a plain loop, so
    // the first failed comparison leaves the test and the later cases are not run.
    for (const auto& [ulozeno, zaskrtnuto] :
         std::vector<std::pair<std::string, bool>>{{"1", true}, {"0", false}, {"", false}}) {
        Nastaveni nastaveni;
        nastaveni[AUTOMATICKE_POCITANI] = ulozeno;
        CDlgPocitani dialog(nastaveni, false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Funkce automatického počítání"));
        auto* box = prvek<QCheckBox>(dialog, QStringLiteral("check2000"));
        QCOMPARE(box->text(),
                 QStringLiteral("Zapnout funkci automatického počítání vyjetí z dráhy"));
        QCOMPARE(box->isChecked(), zaskrtnuto);
        // One click turns the box over, so each case must store the opposite of what it opened
        // with: "1" opens checked and ends as "0", while "" opens unchecked and ends as "1".
        box->click();
        QCOMPARE(stiskniOk(dialog), int(QDialog::Accepted));
        dialog.predej(nastaveni);
        QCOMPARE(nastaveni[AUTOMATICKE_POCITANI], std::string(zaskrtnuto ? "0" : "1"));
        // `zaskrtnuto` is the state at opening. By now the click has cleared the box, so the
        // picture shows it unchecked.
        if (zaskrtnuto) {
            ulozSnimek(dialog, QStringLiteral("dialog105_automaticke_pocitani"));
        }
    }
}

// ---- Dialog 110 ----

void TestDialogyNastaveni::okruhy_data() {
    QTest::addColumn<QString>("pocetKol");
    QTest::addColumn<int>("pozice");
    // `pozice` is the slider at opening, while `titulek` and `ulozeno` hold after the move. A 0
    // can mean "leave it" because the slider starts at 1.
    QTest::addColumn<int>("posun");  // 0: leave the slider
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("ulozeno");
    // Empty and 0 both mean that no count is set and give 12. Plain clamping to the range would
    // have given 1 instead, whereas 150 is indeed clamped, to 100.
    QTest::newRow("empty starts at 12") << "" << 12 << 0 << "Počet okruhů jedné jízdy [12]"
                                        << "12";
    QTest::newRow("zero starts at 12") << "0" << 12 << 0 << "Počet okruhů jedné jízdy [12]"
                                       << "12";
    QTest::newRow("moved to 37") << "12" << 12 << 37 << "Počet okruhů jedné jízdy [37]"
                                 << "37";
    QTest::newRow("150 stops at 100") << "150" << 100 << 0 << "Počet okruhů jedné jízdy [100]"
                                      << "100";
    QTest::newRow("stored 5") << "5" << 5 << 0 << "Počet okruhů jedné jízdy [5]"
                              << "5";
}

void TestDialogyNastaveni::okruhy() {
    QFETCH(QString, pocetKol);
    QFETCH(int, pozice);
    QFETCH(int, posun);
    QFETCH(QString, titulek);
    QFETCH(QString, ulozeno);
    Nastaveni nastaveni;
    nastaveni[POCET_KOL] = pocetKol.toStdString();
    CDlgOkruhy dialog(nastaveni, false);
    auto* posuvnik = prvek<QSlider>(dialog, QStringLiteral("slider1006"));
    QCOMPARE(posuvnik->value(), pozice);
    QCOMPARE(posuvnik->minimum(), 1);
    QCOMPARE(posuvnik->maximum(), 100);
    // Setting the value in code must update the title just as dragging does: after a move to 37
    // the title ends in [37].
    if (posun > 0) {
        posuvnik->setValue(posun);
    }
    QCOMPARE(dialog.windowTitle(), titulek);
    QCOMPARE(stiskniOk(dialog), int(QDialog::Accepted));
    dialog.predej(nastaveni);
    QCOMPARE(QString::fromStdString(nastaveni[POCET_KOL]), ulozeno);
    if (posun > 0) {
        ulozSnimek(dialog, QStringLiteral("dialog110_pocet_okruhu"));
    }
}

// ---- Dialog 111 ----

void TestDialogyNastaveni::komunikaceSeznamy() {
    const Nastaveni nastaveni = prazdne();
    CDlgNastaveniKomunikace dialog(nastaveni, false);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Nastavení komunikačního kanálu"));
    // Returns a combo's entries in their order. A combo that cannot be edited yields a one-line
    // marker that no expected list equals. The check is done this way because QCOMPARE and QVERIFY
    // leave the function without a value, which a lambda returning a list does not allow.
    auto polozky = [&](int id) {
        auto* combo = prvek<QComboBox>(dialog, QStringLiteral("combo%1").arg(id));
        QStringList seznam;
        if (!combo->isEditable()) {
            return QStringList{QStringLiteral("not editable")};
        }
        for (int i = 0; i < combo->count(); ++i) {
            seznam << combo->itemText(i);
        }
        return seznam;
    };
    QStringList porty;
    for (int i = 1; i <= 32; ++i) {
        porty << QStringLiteral("COM%1").arg(i);
    }
    // The serial ports of the machine follow the 32 fixed names, by system location, such as
    // /dev/ttyUSB0. They differ from machine to machine, so the expected list is built at run
    // time.
    for (const QSerialPortInfo& zarizeni : QSerialPortInfo::availablePorts()) {
        porty << zarizeni.systemLocation();
    }
    QCOMPARE(polozky(1007), porty);
    // The order counts and is not strictly numeric: CBR_19200 stands before CBR_14400. Sorting the
    // dialog's list would break this comparison.
    QCOMPARE(polozky(1008),
             (QStringList{"CBR_110", "CBR_300", "CBR_600", "CBR_1200", "CBR_2400", "CBR_4800",
                          "CBR_9600", "CBR_19200", "CBR_14400", "CBR_38400", "CBR_56000",
                          "CBR_57600", "CBR_115200", "CBR_128000", "CBR_256000"}));
    QCOMPARE(polozky(1009), (QStringList{"5", "6", "7", "8"}));
    QCOMPARE(polozky(1010), (QStringList{"ONESTOPBIT", "ONE5STOPBITS", "TWOSTOPBITS"}));
    QCOMPARE(polozky(1011), (QStringList{"EVENPARITY", "MARKPARITY", "NOPARITY", "ODDPARITY"}));
    const QStringList popisky{
        "Komunikační port:", "Přenosová rychlost:", "Počet bitů:", "Stop Bit:", "Parita:"};
    // The labels carry the numbers of their combos, so popisek1007 belongs to combo1007 and so on
    // up to 1011.
    for (int i = 0; i < popisky.size(); ++i) {
        QCOMPARE(prvek<QLabel>(dialog, QStringLiteral("popisek%1").arg(1007 + i))->text(),
                 popisky[i]);
    }
    ulozSnimek(dialog, QStringLiteral("dialog111_komunikacni_kanal"));
}

void TestDialogyNastaveni::komunikaceVyber_data() {
    // Port, baud, parity, data bits and stop bits as stored, what the five combos show at
    // opening, and a port the user then types (none when empty).
    QTest::addColumn<QStringList>("ulozeno");
    QTest::addColumn<QStringList>("ukazano");
    QTest::addColumn<QString>("napsanyPort");
    // Inside this function the name hides the helper tovarni(). The list serves as both stored and
    // shown values, because factory settings must appear unchanged.
    const QStringList tovarni{"COM1", "CBR_57600", "NOPARITY", "8", "ONESTOPBIT"};
    // The speed proposed for empty settings is CBR_9600 and differs from the factory CBR_57600, so
    // the two rows cannot be merged.
    QTest::newRow("empty settings propose defaults")
        << QStringList{"", "", "", "", ""}
        << QStringList{"COM1", "CBR_9600", "NOPARITY", "8", "ONESTOPBIT"} << "";
    QTest::newRow("factory settings") << tovarni << tovarni << "";
    // The match ignores case, and the combo then shows the list's own spelling. OK stores that
    // spelling too, so "com5" comes back as "COM5".
    QTest::newRow("values found whatever their case")
        << QStringList{"com5", "cbr_115200", "oddParity", "7", "twostopbits"}
        << QStringList{"COM5", "CBR_115200", "ODDPARITY", "7", "TWOSTOPBITS"} << "";
    // "1 " keeps its trailing blank, and 57600 is not turned into CBR_57600. Unknown values have
    // to pass through without trimming or correction.
    QTest::newRow("values not in the lists are shown and kept as stored")
        << QStringList{"/dev/ttyUSB0", "57600", "NONE", "9", "1 "}
        << QStringList{"/dev/ttyUSB0", "57600", "NONE", "9", "1 "} << "";
    QTest::newRow("a typed port is kept as typed, blanks too")
        << tovarni << tovarni << "/dev/ttyACM7  ";
}

void TestDialogyNastaveni::komunikaceVyber() {
    QFETCH(QStringList, ulozeno);
    QFETCH(QStringList, ukazano);
    QFETCH(QString, napsanyPort);
    // This array and the next run in parallel with the five texts of a row: port, speed, parity,
    // data bits, stop bits. That is why 1011, the parity combo, comes before 1009 and 1010. Change
    // the order in all of them or in none.
    const int indexy[] = {KOMUNIKACNI_PORT, RYCHLOST_PRENOSU, PARITA, POCET_BITU, STOP_BITY};
    const int comba[] = {1007, 1008, 1011, 1009, 1010};
    Nastaveni nastaveni;
    for (int i = 0; i < 5; ++i) {
        nastaveni[indexy[i]] = ulozeno[i].toStdString();
    }
    CDlgNastaveniKomunikace dialog(nastaveni, false);
    for (int i = 0; i < 5; ++i) {
        auto* volba = prvek<QComboBox>(dialog, QStringLiteral("combo%1").arg(comba[i]));
        QCOMPARE(volba->currentText(), ukazano[i]);
        // A text from the list must really be selected, not merely written into the edit, and a
        // text outside the list must leave the index at -1. Comparing the shown text alone would
        // not tell these apart.
        QCOMPARE(volba->currentIndex() < 0, volba->findText(ukazano[i]) < 0);
    }
    if (ukazano[0] == QStringLiteral("/dev/ttyUSB0")) {
        ulozSnimek(dialog, QStringLiteral("dialog111_port_mimo_seznam"));
    }
    // What is shown at opening is also what OK stores, except for the port when the user types
    // another one.
    QStringList ocekavano = ukazano;
    if (!napsanyPort.isEmpty()) {
        QLineEdit* edit = prvek<QComboBox>(dialog, QStringLiteral("combo1007"))->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, napsanyPort);
        ocekavano[0] = napsanyPort;
    }
    QCOMPARE(stiskniOk(dialog), int(QDialog::Accepted));
    dialog.predej(nastaveni);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(QString::fromStdString(nastaveni[indexy[i]]), ocekavano[i]);
    }
}

// ---- Dialog 113 ----

void TestDialogyNastaveni::kontrolaNastaveni_data() {
    // The result codes are 1 for the wizard, 2 for loading a file and 0 for cancelling. The -1 of
    // the last row is no result of the dialog but the mark that the test sets beforehand.
    QTest::addColumn<bool>("priUkladani");
    QTest::addColumn<QString>("akce");
    QTest::addColumn<int>("vysledek");
    QTest::newRow("wizard") << false << "button2025" << 1;
    QTest::newRow("load") << false << "button2024" << 2;
    QTest::newRow("cancel") << false << "button2026" << 0;
    QTest::newRow("Escape cancels") << false << "Escape" << 0;
    QTest::newRow("close box cancels") << false << "close" << 0;
    QTest::newRow("Escape cancels in a save") << true << "Escape" << 0;
    QTest::newRow("Enter picks nothing") << false << "Enter" << -1;
}

void TestDialogyNastaveni::kontrolaNastaveni() {
    QFETCH(bool, priUkladani);
    QFETCH(QString, akce);
    QFETCH(int, vysledek);
    CDlgCheckConfig dialog(priUkladani);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Nekompletní nastavení ..."));
    QCOMPARE(prvek<QLabel>(dialog, QStringLiteral("text"))->text(),
             QStringLiteral("Nastavení není kompletní. Jak má systém pokračovat?"));
    auto* pruvodce = prvek<QPushButton>(dialog, QStringLiteral("button2025"));
    auto* nahrat = prvek<QPushButton>(dialog, QStringLiteral("button2024"));
    auto* zrusit = prvek<QPushButton>(dialog, QStringLiteral("button2026"));
    QCOMPARE(pruvodce->text(), QStringLiteral("Spustit konfiguračního průvodce ..."));
    QCOMPARE(nahrat->text(), QStringLiteral("Nahrát ze souboru ..."));
    QCOMPARE(zrusit->text(), QStringLiteral("Zrušit"));
    QVERIFY(pruvodce->y() < nahrat->y() && nahrat->y() < zrusit->y());
    // While saving, loading another file is not offered; the wizard and cancel remain.
    QCOMPARE(nahrat->isEnabled(), !priUkladani);
    for (auto* tlacitko : {pruvodce, nahrat, zrusit}) {
        // In a QDialog, Enter presses the default button, and push buttons are autoDefault unless
        // told otherwise. Both flags must be off on all three buttons, or Enter would pick one of
        // them.
        QVERIFY(!tlacitko->isDefault() && !tlacitko->autoDefault());
    }
    // The dialog has to be visible: QDialog turns close() into a reject only while it is shown,
    // and the keys should reach a real window.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A new dialog already has the result 0, the same as cancel. Starting from -1 shows whether
    // the action ended the dialog at all.
    dialog.setResult(-1);
    if (akce == "Escape") {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else if (akce == "Enter") {
        QTest::keyClick(&dialog, Qt::Key_Return);
    } else if (akce == "close") {
        dialog.close();
    } else {
        prvek<QPushButton>(dialog, akce)->click();
    }
    QCOMPARE(dialog.result(), vysledek);
    if (akce == "Enter") {
        ulozSnimek(dialog, QStringLiteral("dialog113_nekompletni_nastaveni"));
    }
}

// ---- Dialog 106 ----

void TestDialogyNastaveni::zavodniciPoradi() {
    QTemporaryDir slozka;
    // Stands in for message boxes and file dialogs and records them in `zaznam`. It is declared
    // before the dialogs that receive it, so it is destroyed after them.
    SkriptovaneDialogy dialogy;
    Nastaveni nastaveni;
    nastaveni[indexJmena(0)] = "A";
    nastaveni[indexJmena(1)] = "B";
    nastaveni[indexLoga(0)] = bmp(slozka, 120, 80).toStdString();
    CDlgZavodnici dialog(nastaveni, false, dialogy);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Nastavení závodníků"));
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(zaskrtnuti(dialog, i)->text(), QStringLiteral("Závodník číslo %1").arg(i + 1));
        // Two named racers are ticked. The first free row can be ticked as well, but no later one,
        // so the ticked rows always form a block from the top without gaps.
        QCOMPARE(zaskrtnuti(dialog, i)->isChecked(), i < 2);
        QCOMPARE(zaskrtnuti(dialog, i)->isEnabled(), i < 3);
        QCOMPARE(prvek<QLineEdit>(dialog, QStringLiteral("edit%1").arg(2008 + i))->isEnabled(),
                 i < 2);
        QCOMPARE(prvek<QPushButton>(dialog, QStringLiteral("button%1").arg(2024 + i))->text(),
                 QStringLiteral("Vyber ..."));
    }
    QCOMPARE(stav(dialog, 0), QStringLiteral("logo120x80.bmp"));
    QCOMPARE(ikona(dialog, 0), 108);
    QCOMPARE(stav(dialog, 1), QStringLiteral("logo nenalezeno"));
    QCOMPARE(ikona(dialog, 1), 109);
    // Missing logos are only shown in their rows; opening the dialog must not raise a message.
    QVERIFY(dialogy.zaznam.isEmpty());
    ulozSnimek(dialog, QStringLiteral("dialog106_nastaveni_zavodniku"));

    // Four racers, then racer 2 switched off: everything after it goes, the logo paths stay.
    nastaveni[indexJmena(2)] = "C";
    nastaveni[indexJmena(3)] = "D";
    for (int i = 1; i < 4; ++i) {
        // These files do not exist. A path that cannot be read gives a different status from an
        // empty path, which was "logo nenalezeno" above.
        nastaveni[indexLoga(i)] = QStringLiteral("/nikde/logo%1.bmp").arg(i).toStdString();
    }
    CDlgZavodnici ctyri(nastaveni, false, dialogy);
    QCOMPARE(stav(ctyri, 1), QStringLiteral("v souboru došlo k chybě"));
    QCOMPARE(ikona(ctyri, 1), 109);
    // Unticking row 1 must clear rows 1 to 7. Only row 1 itself stays enabled, so it can be ticked
    // again.
    zaskrtnuti(ctyri, 1)->click();
    QVERIFY(zaskrtnuti(ctyri, 1)->isEnabled());
    for (int k = 1; k < 8; ++k) {
        auto* edit = prvek<QLineEdit>(ctyri, QStringLiteral("edit%1").arg(2008 + k));
        QVERIFY(!edit->isEnabled() && edit->text().isEmpty());
        QVERIFY(!prvek<QPushButton>(ctyri, QStringLiteral("button%1").arg(2024 + k))->isEnabled());
        QVERIFY(!prvek<QLabel>(ctyri, QStringLiteral("stav%1").arg(2032 + k))->isEnabled());
        QCOMPARE(zaskrtnuti(ctyri, k)->isChecked(), false);
        QCOMPARE(zaskrtnuti(ctyri, k)->isEnabled(), k == 1);
    }
    QCOMPARE(stiskniOk(ctyri), int(QDialog::Accepted));
    // Starts from fresh settings, so every value compared below was written by predej() and is not
    // left over from before. The logos of racers 2 to 4 must still be there although their names
    // are gone.
    Nastaveni ulozene;
    ctyri.predej(ulozene);
    QCOMPARE(ulozene.jmeno(0), std::string("A"));
    QCOMPARE(ulozene.jmeno(1), std::string());
    QCOMPARE(ulozene.jmeno(3), std::string());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(ulozene.logo(i), nastaveni.logo(i));
    }

    // Ticking again enables one more racer at a time.
    zaskrtnuti(ctyri, 1)->click();
    // After the second click row 1 is ticked again, and row 2 becomes available but row 3 does
    // not. The former racers 3 and 4 do not come back by themselves.
    QVERIFY(zaskrtnuti(ctyri, 2)->isEnabled());
    QVERIFY(!zaskrtnuti(ctyri, 3)->isEnabled());
}

void TestDialogyNastaveni::zavodniciJmena() {
    struct Pripad {
        const char* nazev;
        QStringList jmena;  // what the edits hold at OK, ticked rows first
        // The first rows up to this count are ticked, so `jmena` needs at least as many entries.
        int zaskrtnutych;
        bool prijato;
    };
    const std::vector<Pripad> pripady = {
        {"ticked racer 1 without a name", {""}, 1, false},
        {"ticked racer 3 without a name", {"Říha", "Nováková", ""}, 3, false},
        {"a name of spaces counts", {"   "}, 1, true},
        {"nobody ticked", {}, 0, true},
        {"Czech names", {"Řehoř Šťastný", "Žofie"}, 2, true},
    };
    for (const Pripad& p : pripady) {
        SkriptovaneDialogy dialogy;
        // The settings are a temporary that ends with this statement, so the dialog must not
        // depend on them afterwards.
        CDlgZavodnici dialog(prazdne(), false, dialogy);
        for (int i = 0; i < p.zaskrtnutych; ++i) {
            // The tick comes first and the rows go upwards: a row can be ticked only once the one
            // above it is, and click() does nothing on a disabled box.
            zaskrtnuti(dialog, i)->click();
            prvek<QLineEdit>(dialog, QStringLiteral("edit%1").arg(2008 + i))->setText(p.jmena[i]);
        }
        // All cases share one test function without data tags, so the case name is passed along to
        // appear in a failure. A refused OK leaves the dialog open, and stiskniOk() then returns
        // Rejected.
        QVERIFY2((stiskniOk(dialog) == QDialog::Accepted) == p.prijato, p.nazev);
        if (p.prijato) {
            QVERIFY2(dialogy.zaznam.isEmpty(), p.nazev);
            Nastaveni nastaveni;
            dialog.predej(nastaveni);
            for (int i = 0; i < p.zaskrtnutych; ++i) {
                QCOMPARE(QString::fromStdString(nastaveni.jmeno(i)), p.jmena[i]);
            }
        } else {
            // Compares the whole record, so the refusal must show exactly this one message and no
            // second one.
            QCOMPARE(dialogy.zaznam,
                     QStringList{QStringLiteral("Chyba: Jméno závodníka nesmí být prázdné!")});
            QCOMPARE(dialogy.ikony, QList<Ikona>{Ikona::chyba});
        }
    }
}

void TestDialogyNastaveni::zavodniciVelikostLoga_data() {
    // druh: "bmp" a real bitmap; "text" no bitmap at all; "zruseno" the file dialog cancelled;
    // "hlavicka" a bitmap whose header claims a size too large to hold in memory.
    QTest::addColumn<QString>("druh");
    // The limit is 150 by 100 inclusive, and either side alone can break it: 151 by 100 and 150 by
    // 101 both fail. Rows without a size of their own pass 0.
    QTest::addColumn<int>("sirka");
    QTest::addColumn<int>("vyska");
    QTest::addColumn<QString>("stav");
    QTest::addColumn<int>("ikona");
    QTest::addColumn<bool>("prijato");
    QTest::newRow("150 x 100 fits") << "bmp" << 150 << 100 << "logo150x100.bmp" << 108 << true;
    QTest::newRow("1 x 1 fits") << "bmp" << 1 << 1 << "logo1x1.bmp" << 108 << true;
    QTest::newRow("151 x 100 too wide")
        << "bmp" << 151 << 100 << "velikost 151x100px" << 107 << false;
    QTest::newRow("150 x 101 too high")
        << "bmp" << 150 << 101 << "velikost 150x101px" << 107 << false;
    QTest::newRow("320 x 240") << "bmp" << 320 << 240 << "velikost 320x240px" << 107 << false;
    // At four bytes a pixel this would take 576 million bytes. The size must still be reported, so
    // it has to be known without loading the whole picture.
    QTest::newRow("too large to load")
        << "hlavicka" << 16000 << 9000 << "velikost 16000x9000px" << 107 << false;
    // The status text reports the error, but the icon stays at the 108 of the old logo, and the
    // old path is what OK stores.
    QTest::newRow("not a bitmap") << "text" << 0 << 0 << "v souboru došlo k chybě" << 108 << false;
    QTest::newRow("dialog cancelled") << "zruseno" << 0 << 0 << "stare.bmp" << 108 << false;
}

void TestDialogyNastaveni::zavodniciVelikostLoga() {
    QFETCH(QString, druh);
    QFETCH(int, sirka);
    QFETCH(int, vyska);
    QFETCH(QString, stav);
    QFETCH(int, ikona);
    QFETCH(bool, prijato);
    QTemporaryDir slozka;
    // Racer 1 already has an accepted logo; the user picks another one.
    const QString stare = slozka.filePath(QStringLiteral("stare.bmp"));
    QImage(40, 30, QImage::Format_RGB32).save(stare, "BMP");
    Nastaveni nastaveni;
    nastaveni[indexJmena(0)] = "Jezdec";
    nastaveni[indexLoga(0)] = stare.toStdString();
    QString nove;
    if (druh == "bmp") {
        nove = bmp(slozka, sirka, vyska);
    } else if (druh == "hlavicka") {
        // Starts from a valid one-pixel bitmap, so that only the two size fields patched below are
        // out of line with the rest.
        nove = bmp(slozka, 1, 1);
    } else if (druh == "text") {
        nove = slozka.filePath(QStringLiteral("text.bmp"));
    }
    if (druh != "bmp" && druh != "zruseno") {
        QFile soubor(nove);
        // ReadWrite keeps the existing bitmap, which WriteOnly would truncate, and also creates
        // text.bmp, which does not exist yet.
        QVERIFY(soubor.open(QIODevice::ReadWrite));
        if (druh == "text") {
            soubor.write("BM not really a bitmap");
        } else {
            // Width and height of the bitmap info header, little-endian.
            const qint32 rozmery[] = {qToLittleEndian<qint32>(sirka),
                                      qToLittleEndian<qint32>(vyska)};
            // A BMP file has a 14-byte file header followed by the 4-byte length of the info
            // header. The width therefore starts at byte 18 and the height at 22, and one write of
            // eight bytes covers both.
            soubor.seek(18);
            soubor.write(reinterpret_cast<const char*>(rozmery), sizeof rozmery);
        }
    }
    SkriptovaneDialogy dialogy;
    // The answer for the next file dialog. In the "zruseno" case `nove` was never set, and the
    // empty path stands for a cancelled dialog.
    dialogy.soubory.push_back(nove);
    CDlgZavodnici dialog(nastaveni, false, dialogy);
    // The fetched columns `ikona` and `stav` hide the helper functions of the same names; the
    // leading :: reaches the helpers.
    QCOMPARE(::ikona(dialog, 0), 108);
    prvek<QPushButton>(dialog, QStringLiteral("button2024"))->click();
    // value(0) returns an empty text when nothing was recorded, so a file dialog that never opened
    // fails the comparison instead of stopping on a bad index.
    QCOMPARE(dialogy.zaznam.value(0),
             QStringLiteral("otevrit: bitmap obrázky max. 150x100px (*.bmp)|*.bmp|"));
    QCOMPARE(::stav(dialog, 0), stav);
    QCOMPARE(::ikona(dialog, 0), ikona);
    // OK is accepted even after a refused logo. The refusal only means that the old path is kept.
    QCOMPARE(stiskniOk(dialog), int(QDialog::Accepted));
    dialog.predej(nastaveni);
    QCOMPARE(QString::fromStdString(nastaveni.logo(0)), prijato ? nove : stare);
    if (sirka == 320) {
        ulozSnimek(dialog, QStringLiteral("dialog106_logo_prilis_velke"));
    }
}

void TestDialogyNastaveni::zavodniciUlozeneLogo() {
    // A stored logo that has since grown too large is shown so and still kept.
    QTemporaryDir slozka;
    Nastaveni nastaveni;
    nastaveni[indexJmena(0)] = "Jezdec";
    // Only the width is over the limit here. The same size picked anew by the user would be
    // refused, as the table above shows.
    nastaveni[indexLoga(0)] = bmp(slozka, 200, 50).toStdString();
    SkriptovaneDialogy dialogy;
    CDlgZavodnici dialog(nastaveni, false, dialogy);
    QCOMPARE(stav(dialog, 0), QStringLiteral("velikost 200x50px"));
    QCOMPARE(ikona(dialog, 0), 107);
    QCOMPARE(stiskniOk(dialog), int(QDialog::Accepted));
    Nastaveni ulozene;
    dialog.predej(ulozene);
    QCOMPARE(ulozene.logo(0), nastaveni.logo(0));
}

void TestDialogyNastaveni::zavodniciOdebraniLoga() {
    QTemporaryDir slozka;
    Nastaveni nastaveni;
    nastaveni[indexJmena(0)] = "Jezdec";
    nastaveni[indexLoga(0)] = bmp(slozka, 100, 100).toStdString();
    nastaveni[indexLoga(5)] = "/kdesi/vypnuty.bmp";  // a racer that is switched off
    SkriptovaneDialogy dialogy;
    CDlgZavodnici dialog(nastaveni, false, dialogy);
    // Row 5 has no name and is switched off, but a click on its icon must remove the stored logo
    // all the same.
    for (int radek : {0, 5}) {
        QTest::mouseClick(prvek<QLabel>(dialog, QStringLiteral("ikona%1").arg(2016 + radek)),
                          Qt::LeftButton);
        QCOMPARE(stav(dialog, radek), QStringLiteral("logo bylo odstraněno"));
        QCOMPARE(ikona(dialog, radek), 109);
    }
    QCOMPARE(stiskniOk(dialog), int(QDialog::Accepted));
    // Writes into the settings the dialog was opened with. Both paths were filled there, so the
    // empty texts prove that predej() overwrites a removed logo and does not just skip it.
    dialog.predej(nastaveni);
    QCOMPARE(nastaveni.logo(0), std::string());
    QCOMPARE(nastaveni.logo(5), std::string());
    QCOMPARE(nastaveni.jmeno(0), std::string("Jezdec"));
}

void TestDialogyNastaveni::zavodniciVychoziJmena() {
    QTemporaryDir slozka;
    Nastaveni nastaveni;
    for (int i = 0; i < 3; ++i) {
        nastaveni[indexJmena(i)] = "default";
    }
    // The bitmap exists and is within the limit, so the "logo nenalezeno" expected below comes
    // from the names "default" and not from the file.
    nastaveni[indexLoga(0)] = bmp(slozka, 50, 50).toStdString();
    SkriptovaneDialogy dialogy;
    CDlgZavodnici dialog(nastaveni, false, dialogy);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(zaskrtnuti(dialog, i)->isChecked(), i < 3);
        QCOMPARE(zaskrtnuti(dialog, i)->isEnabled(), i < 4);
    }
    // No logo is checked in this case.
    QCOMPARE(stav(dialog, 0), QStringLiteral("logo nenalezeno"));
    QCOMPARE(ikona(dialog, 0), 109);
}

void TestDialogyNastaveni::nazevLoga_data() {
    QTest::addColumn<QString>("cesta");
    QTest::addColumn<QString>("nazev");
    // Both kinds of separator must work on whatever system the test runs, since settings may hold
    // paths of either style. In the mixed path the last separator of either kind decides, which
    // leaves x.bmp.
    QTest::newRow("Windows path") << "C:\\Loga\\tym.bmp"
                                  << "tym.bmp";
    QTest::newRow("Linux path") << "/home/klub/loga/tym.bmp"
                                << "tym.bmp";
    QTest::newRow("mixed") << "C:\\loga/nove\\x.bmp"
                           << "x.bmp";
    QTest::newRow("no separator") << "tym.bmp"
                                  << "tym.bmp";
}

void TestDialogyNastaveni::nazevLoga() {
    QFETCH(QString, cesta);
    QFETCH(QString, nazev);
    // A static function, so no dialog is needed.
    QCOMPARE(CDlgZavodnici::nazevLoga(cesta), nazev);
}

// ---- Wizard labels ----

void TestDialogyNastaveni::popiskyPruvodce() {
    const Nastaveni nastaveni = tovarni();
    SkriptovaneDialogy dialogy;
    CDlgDelkaMeritko d103(nastaveni, true);
    CDlgZobrazeni d104(nastaveni, true);
    CDlgPocitani d105(nastaveni, true);
    CDlgZavodnici d106(nastaveni, true, dialogy);
    CDlgOkruhy d110(nastaveni, true);
    CDlgNastaveniKomunikace d111(nastaveni, true);
    // The element type is spelled out because the addresses have five different types and none
    // could be deduced. d111 is left out: as the last step of the wizard it says "Dokončit" and
    // not "Další ...".
    for (QDialog* dialog : std::initializer_list<QDialog*>{&d103, &d104, &d105, &d106, &d110}) {
        QCOMPARE(prvek<QPushButton>(*dialog, QStringLiteral("ok"))->text(),
                 QStringLiteral("Další ..."));
    }
    QCOMPARE(prvek<QPushButton>(d111, QStringLiteral("ok"))->text(), QStringLiteral("Dokončit"));
    ulozSnimek(d103, QStringLiteral("dialog103_v_pruvodci"));
    ulozSnimek(d111, QStringLiteral("dialog111_v_pruvodci"));
    // The counterpart with false: outside the wizard the same dialog keeps its plain OK.
    CDlgOkruhy bezPruvodce(nastaveni, false);
    QCOMPARE(prvek<QPushButton>(bezPruvodce, QStringLiteral("ok"))->text(), QStringLiteral("OK"));
}

// ---- Dialog 112 ----

// The About box: 262 x 68 dialog units, the icon, three lines (the last one empty), OK closes.
void TestDialogyNastaveni::oAplikaci() {
    CDlgOAplikaci dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("O aplikaci"));
    QCOMPARE(dialog.size(), dialogoveJednotkyNaPixely(QRect(0, 0, 262, 68)).size());
    // A null pixmap would mean that the icon was not loaded, which the label alone would not
    // reveal.
    QVERIFY(!prvek<QLabel>(dialog, QStringLiteral("ikona101"))->pixmap().isNull());
    QCOMPARE(prvek<QLabel>(dialog, QStringLiteral("radek1"))->text(),
             QStringLiteral("Základní program pro českou digitální autodráhu Vorlenta."));
    QCOMPARE(prvek<QLabel>(dialog, QStringLiteral("radek2"))->text(),
             QStringLiteral("Vytvořil Tamerix."));
    QCOMPARE(prvek<QLabel>(dialog, QStringLiteral("radek3"))->text(), QString());
    ulozSnimek(dialog, QStringLiteral("dialog112_o_aplikaci"));
    QCOMPARE(stiskniOk(dialog), int(QDialog::Accepted));
}

// The tests need widgets, and with QtWidgets in use this macro creates a QApplication before
// running the slots. The .moc file after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestDialogyNastaveni)
#include "test_dialogynastaveni.moc"
