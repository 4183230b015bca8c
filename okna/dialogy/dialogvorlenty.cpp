#include "dialogvorlenty.h"

#include <QPushButton>

#include "jednotkydialogu.h"

namespace vorlenta {

QFont DialogVorlenty::pismoDialogu() {
    // Faces of the width the layout was drawn for come first; DejaVu Sans, wider, is the
    // fallback found almost everywhere. All of them have the Czech letters.
    QFont pismo;
    pismo.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                       QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    pismo.setStyleHint(QFont::SansSerif);
    pismo.setPointSize(8);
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
