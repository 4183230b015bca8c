// The kinds of session in the windows: the dialog "Typ závodu ..." with its values in and out
// as a table and as a user clicks it, and the grid a qualifying leaves for the next race.
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include "dialogtypuzavodu.h"
#include "prostreditestu.h"
#include "snimky.h"
#include "startovniporadi.h"

using namespace vorlenta;

// Lets a QVariant carry the type, which the table's TypZavodu column and its QFETCH rely on. The
// macro specialises a Qt template, so it stands at global scope with the qualified name.
Q_DECLARE_METATYPE(vorlenta::TypZavodu)

namespace {

// Finds a spin box by its object name, so the names "minuty" and "sekundy" must match those set in
// the dialog. An unknown name gives null, which the callers dereference unchecked.
QSpinBox* pole(const QDialog& dialog, const char* nazev) {
    return dialog.findChild<QSpinBox*>(QString::fromLatin1(nazev));
}

QPushButton* ok(const QDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

}  // namespace

// QtTest runs each private slot as a test; the slot ending in _data fills the table for the one it
// is named after, which then runs once per row.
class TestTypyZavodu : public QObject {
    Q_OBJECT

  private slots:
    // The columns typ and delka go into the dialog; the rest is what must be seen in its fields
    // and read back from it.
    void hodnotyTamAZpet_data() {
        QTest::addColumn<TypZavodu>("typ");
        QTest::addColumn<qint64>("delka");
        QTest::addColumn<int>("minuty");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<bool>("delkaPovolena");
        QTest::addColumn<bool>("okPovoleno");
        QTest::addColumn<qint64>("delkaVen");
        // 150000 ms is 2 min 30 s: a race by laps greys the fields yet keeps the length in them
        // and returns it.
        QTest::newRow("na kola, delka zustava")
            << TypZavodu::naKola << qint64{150000} << 2 << 30 << false << true << qint64{150000};
        QTest::newRow("na cas 5:00")
            << TypZavodu::naCas << qint64{300000} << 5 << 0 << true << true << qint64{300000};
        // The fields hold whole seconds, so 61999 ms shows as 1:01 and comes back as 61000; the
        // 999 ms are dropped, not rounded up.
        QTest::newRow("na cas zlomek sekundy dolu")
            << TypZavodu::naCas << qint64{61999} << 1 << 1 << true << true << qint64{61000};
        QTest::newRow("kvalifikace 2:00")
            << TypZavodu::kvalifikace << qint64{120000} << 2 << 0 << true << true << qint64{120000};
        QTest::newRow("nejdelsi") << TypZavodu::naCas << qint64{DialogTypuZavodu::NEJDELSI_MS}
                                  << 999 << 59 << true << true
                                  << qint64{DialogTypuZavodu::NEJDELSI_MS};
        QTest::newRow("na cas bez delky neprojde")
            << TypZavodu::naCas << qint64{0} << 0 << 0 << true << false << qint64{0};
        // One second over the longest length is not cut to 999:59 but becomes 0:00, which keeps OK
        // grey.
        QTest::newRow("prilis dlouha jako zadna")
            << TypZavodu::kvalifikace << qint64{DialogTypuZavodu::NEJDELSI_MS + 1000} << 0 << 0
            << true << false << qint64{0};
        QTest::newRow("zaporna jako zadna")
            << TypZavodu::naCas << qint64{-5000} << 0 << 0 << true << false << qint64{0};
        // Practice needs no length, so zero leaves OK enabled while the fields are greyed.
        QTest::newRow("trenink bez delky projde")
            << TypZavodu::trenink << qint64{0} << 0 << 0 << false << true << qint64{0};
    }

    void hodnotyTamAZpet() {
        QFETCH(TypZavodu, typ);
        QFETCH(qint64, delka);
        QFETCH(int, minuty);
        QFETCH(int, sekundy);
        QFETCH(bool, delkaPovolena);
        QFETCH(bool, okPovoleno);
        QFETCH(qint64, delkaVen);
        DialogTypuZavodu dialog;
        dialog.nastav(typ, delka);
        QCOMPARE(pole(dialog, "minuty")->value(), minuty);
        QCOMPARE(pole(dialog, "sekundy")->value(), sekundy);
        QCOMPARE(pole(dialog, "minuty")->isEnabled(), delkaPovolena);
        QCOMPARE(pole(dialog, "sekundy")->isEnabled(), delkaPovolena);
        QCOMPARE(ok(dialog)->isEnabled(), okPovoleno);
        QCOMPARE(dialog.typ(), typ);
        QCOMPARE(dialog.delkaMs(), delkaVen);
    }

    // A user picks qualifying, sets 0:00 (OK greys, the note says why), then 3:15.
    void uzivatelVybereKvalifikaci() {
        DialogTypuZavodu dialog;
        dialog.nastav(TypZavodu::naKola, 300000);
        dialog.show();
        auto* kvalifikace = dialog.findChild<QRadioButton*>(QStringLiteral("kvalifikace"));
        // A radio button reacts only over its indicator and label, so the click goes near the left
        // edge, not to the default centre, which may be empty space in a wide widget.
        QTest::mouseClick(kvalifikace, Qt::LeftButton, {}, QPoint(8, kvalifikace->height() / 2));
        QCOMPARE(dialog.typ(), TypZavodu::kvalifikace);
        QVERIFY(pole(dialog, "minuty")->isEnabled());
        // The 300000 ms set above are 5:00, so the seconds are already 0 and clearing the minutes
        // gives 0:00.
        pole(dialog, "minuty")->setValue(0);
        QVERIFY(!ok(dialog)->isEnabled());
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("popis"))->text(),
                 QStringLiteral("Zadejte délku závodu, alespoň 1 s."));
        pole(dialog, "minuty")->setValue(3);
        pole(dialog, "sekundy")->setValue(15);
        QVERIFY(ok(dialog)->isEnabled());
        ulozSnimek(dialog, QStringLiteral("typ-zavodu-dialog"));
        QTest::mouseClick(ok(dialog), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // (3 * 60 + 15) * 1000 = 195000; the length can still be read after the dialog was
        // accepted.
        QCOMPARE(dialog.delkaMs(), qint64{195000});
    }

    // Placed racers by their position, then those without a timed lap, the disqualified last.
    void startovniPoradiPoKvalifikaci() {
        SnimekZavodu s;
        // Fills the slot at index kanal - 1, so channels count from 1. A poradi of 0 means no
        // position, and an empty nejlepsi no timed lap.
        const auto zavodnik = [&s](int kanal, const char* jmeno, int poradi,
                                   std::optional<std::int32_t> nejlepsi, bool venku = false) {
            ZavodnikSnimku& z = s.zavodnici.at(static_cast<std::size_t>(kanal - 1));
            z.kanal = kanal;
            z.jmeno = jmeno;
            z.poradi = poradi;
            z.nejlepsiKolo = nejlepsi;
            z.diskvalifikovan = venku;
        };
        // Adam has a timed lap, yet his disqualification puts him behind Cyril, who has none, and
        // his line shows no time.
        zavodnik(1, "Adam", 0, 4100, true);
        zavodnik(2, "Bára", 2, 3800);
        zavodnik(3, "Cyril", 0, std::nullopt);
        zavodnik(4, "Dana", 1, 3790);
        QCOMPARE(startovniPoradi(s), QStringLiteral("Startovní pořadí příštího závodu:\n"
                                                    "1. Dana  0:03:790\n"
                                                    "2. Bára  0:03:800\n"
                                                    "3. Cyril  bez času\n"
                                                    "4. Adam  diskvalifikován"));
    }
};

VORLENTA_TEST_MAIN(TestTypyZavodu)
#include "test_typyzavodu.moc"
