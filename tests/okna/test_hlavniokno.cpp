#include <QtTest>

#include "hlavniokno.h"

class TestHlavniOkno : public QObject {
    Q_OBJECT
  private slots:
    void titulek() {
        CHlavniOkno okno;
        QCOMPARE(okno.windowTitle(),
                 QStringLiteral("..:: Základní program modelové autodráhy Vorlenta ::.."));
    }
};

QTEST_MAIN(TestHlavniOkno)
#include "test_hlavniokno.moc"
