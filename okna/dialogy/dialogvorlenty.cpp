#include "dialogvorlenty.h"

#include <QPushButton>

#include "jednotkydialogu.h"
#include "pismaprogramu.h"

namespace vorlenta {

QFont DialogVorlenty::pismoDialogu() {
    // The carried face, so that the texts fit the layout on every machine; it is registered
    // here too, for a dialog shown before or without the application's start-up.
    PismaProgramu::zaregistruj();
    QFont pismo;
    pismo.setFamilies({PismaProgramu::bezpatkove()});
    pismo.setStyleHint(QFont::SansSerif);
    pismo.setPointSize(8);
    // Widths as most desktops draw them, not as a desktop's hinting setting would round them:
    // full hinting makes some texts two pixels wider than their rectangles.
    pismo.setHintingPreference(QFont::PreferVerticalHinting);
    return pismo;
}

DialogVorlenty::DialogVorlenty(const QString& titulek, int sirka, int vyska, QWidget* rodic)
    : QDialog(rodic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(titulek);
    setFont(pismoDialogu());
    setFixedSize(dialogoveJednotkyNaPixely(QRect(0, 0, sirka, vyska)).size());
}

QPushButton* DialogVorlenty::pridejOk(int x, int y) {
    auto* ok = umisti(new QPushButton(QStringLiteral("OK"), this), "ok", x, y, 50, 14);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    return ok;
}

void DialogVorlenty::umistiPrvek(QWidget* prvek, const char* jmeno, int x, int y, int sirka,
                                 int vyska) {
    prvek->setObjectName(QString::fromLatin1(jmeno));
    prvek->setGeometry(dialogoveJednotkyNaPixely(QRect(x, y, sirka, vyska)));
}

}  // namespace vorlenta
