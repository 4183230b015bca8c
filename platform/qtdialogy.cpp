#include "qtdialogy.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "predoknem.h"

namespace vorlenta {

namespace {

QMessageBox::Icon ikonaQt(Ikona ikona) {
    switch (ikona) {
        case Ikona::chyba:
            return QMessageBox::Critical;
        case Ikona::varovani:
            return QMessageBox::Warning;
        case Ikona::otazka:
            return QMessageBox::Question;
        case Ikona::informace:
            return QMessageBox::Information;
        case Ikona::zadna:
            break;
    }
    return QMessageBox::NoIcon;
}

// The box stays above the countdown's lights, which are always on top too. A window manager
// hides the boxes of a minimised window with it, as the main window is after a restart, so
// such a box stands on its own. Its text is shown as it is: it carries racers' names, file names
// and system errors, none of which is markup.
int ukazBox(QWidget* vlastnik, const QString& text, const QString& titulek, Ikona ikona,
            QMessageBox::StandardButtons tlacitka) {
    const bool minimalizovany = vlastnik != nullptr && vlastnik->isMinimized();
    QMessageBox box(ikonaQt(ikona), titulek, text, tlacitka, minimalizovany ? nullptr : vlastnik);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);  // after this, as it sets the flags anew
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec();
}

// Files brought from Windows often have their names in capitals, and some file dialogs match
// patterns by case: each pattern is offered in small and in capital letters too.
QStringList vzoryVeVelikosti(const QString& vzory) {
    QStringList vysledek;
    for (const QString& vzor : vzory.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        for (const QString& varianta : {vzor, vzor.toLower(), vzor.toUpper()}) {
            if (!vysledek.contains(varianta)) {
                vysledek << varianta;
            }
        }
    }
    return vysledek;
}

}  // namespace

void QtDialogy::zprava(const QString& text, const QString& titulek, Ikona ikona) {
    ukazBox(vlastnik_, text, titulek, ikona, QMessageBox::Ok);
}

bool QtDialogy::otazka(const QString& text, const QString& titulek, Ikona ikona) {
    return ukazBox(vlastnik_, text, titulek, ikona, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString QtDialogy::otevritSoubor(const QString& filtr) {
    return QFileDialog::getOpenFileName(vlastnik_, {}, {}, filtrQt(filtr));
}

QString QtDialogy::ulozitSoubor(const QString& filtr) {
    return QFileDialog::getSaveFileName(vlastnik_, {}, {}, filtrQt(filtr));
}

QString QtDialogy::ulozitSouborBezDotazu(const QString& filtr) {
    return QFileDialog::getSaveFileName(vlastnik_, {}, {}, filtrQt(filtr), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

// In front of the board, which stays on top while a race runs.
int QtDialogy::spustDialog(QDialog& dialog) {
    predOknem(dialog, dialog.parentWidget() != nullptr ? dialog.parentWidget()->window()
                                                       : vlastnik_.data());
    return dialog.exec();
}

QString QtDialogy::filtrQt(const QString& filtr) {
    static const QRegularExpression vzorVPopisu(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList casti = filtr.split(QLatin1Char('|'));
    QStringList filtry;
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString popis = casti[i];
        popis.remove(vzorVPopisu);
        filtry << popis + QStringLiteral(" (") + vzoryVeVelikosti(casti[i + 1]).join(' ') +
                      QLatin1Char(')');
    }
    return filtry.join(QStringLiteral(";;"));
}

}  // namespace vorlenta
