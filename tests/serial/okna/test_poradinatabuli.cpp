// The season's standings over the board after an evening's last heat, as the operator sees
// them: nothing until a championship is chosen in "Další možnosti ..." → "Seriály"; then the
// evening's end brings the band up without a box, a changed points system follows at once,
// "Zavřít" and the next start take it away, a championship gone is said by a notice.
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "hlavniokno.h"
#include "oknovtestu.h"
#include "pasoznameni.h"
#include "poradinatabuli.h"
#include "prostreditestu.h"
#include "schopnostserialu.h"
#include "schopnostvecera.h"
#include "sezonavtestu.h"
#include "skriptovanedialogy.h"
#include "sluzbaserialu.h"
#include "snimky.h"
#include "strankaserialu.h"
#include "volbyserialu.h"

using namespace vorlenta;
using namespace vorlenta::test;

class TestPoradiNaTabuli : public QObject {
    Q_OBJECT

  private slots:
    void poradiPoVeceru() {
        VolbySerialu{}.uloz();
        OknoVTestu o;
        o.schopnosti.serial = true;
        o.schopnosti.vecer = true;
        std::unique_ptr<CHlavniOkno> okno(o.postav());
        okno->resize(1280, 720);
        okno->show();
        okno->ukazTabuli();  // as after the evening's last heat
        SchopnostSerialu& serial = *okno->schopnost<SchopnostSerialu>();
        SluzbaVecera& vecer = okno->schopnost<SchopnostVecera>()->sluzba();
        const QString data = QFileInfo(serial.sluzba().soubor()).path();
        QVERIFY(QDir().mkpath(data));
        SezonaVTestu sezona = sezonaVTestu(data.toStdString());
        const PoradiNaTabuli& pas = *serial.naTabuli();
        const auto radky = [&] {
            return pas.findChild<QLabel*>(QStringLiteral("radkyPoradi"))->text();
        };

        // Nothing chosen: the evening ends as it always did.
        emit vecer.vecerSkoncil();
        QVERIFY(!!pas.isHidden());

        {
            StrankaSerialu stranka(serial.sluzba());
            auto* volba = stranka.findChild<QComboBox*>(QStringLiteral("poradiNaTabuli"));
            QCOMPARE(volba->count(), 2);
            QCOMPARE(volba->itemText(0), QStringLiteral("Neukazovat"));
            volba->setCurrentIndex(1);
            stranka.uloz();
        }
        QCOMPARE(VolbySerialu::nacti().naTabuli, QStringLiteral("Klubový pohár"));
        const auto otazek = o.dialogy->zaznam.size();
        emit vecer.vecerSkoncil();
        QVERIFY(!pas.isHidden());
        QCOMPARE(o.dialogy->zaznam.size(), otazek);
        QVERIFY(pas.findChild<QLabel*>(QStringLiteral("nadpisPoradi"))
                    ->text()
                    .contains(QStringLiteral("Klubový pohár po 6. kole")));
        const QString pred = radky();
        QVERIFY(pred.indexOf(QStringLiteral("Jan Novák")) < pred.indexOf(QStringLiteral("Eva")));
        QVERIFY(pred.contains(QStringLiteral("<b>42</b>")));
        QTest::qWait(50);
        ulozSnimek(*okno, QStringLiteral("serial-na-tabuli"));

        // Another points system saved: the band follows at once.
        sezona.definice.bodovani = sPredvolbou(sezona.definice.bodovani, PredvolbaBodu::body25);
        QString chyba;
        QVERIFY(serial.sluzba().uloz(sezona.definice, chyba));
        QTRY_VERIFY(radky() != pred);
        QVERIFY(!pas.isHidden());

        // "Zavřít", then the next start.
        pas.findChild<QPushButton*>(QStringLiteral("zavritPoradi"))->click();
        QVERIFY(!!pas.isHidden());
        QVERIFY(serial.ukazNaTabuli());
        Nastaveni nastaveni;
        PripravaZavodu priprava{nastaveni, nastaveni};
        serial.pripravZavod(priprava);
        QVERIFY(!!pas.isHidden());

        // A championship no longer there: a notice, no band, no box.
        VolbySerialu{QStringLiteral("Letní pohár")}.uloz();
        emit vecer.vecerSkoncil();
        QVERIFY(!!pas.isHidden());
        QCOMPARE(o.dialogy->zaznam.size(), otazek);
        QCOMPARE(okno->oznameni().zaznam().filter(QStringLiteral("Letní pohár")).size(), 1);
        VolbySerialu{}.uloz();
    }
};

VORLENTA_TEST_MAIN(TestPoradiNaTabuli)
#include "test_poradinatabuli.moc"
