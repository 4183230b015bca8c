#include "reditelzavodu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "nabidkaokna.h"
#include "prikazy.h"
#include "rizenizavodu.h"
#include "tabule.h"

namespace vorlenta {

ReditelZavodu::ReditelZavodu(Zdroje zdroje, QObject* rodic) : QObject(rodic), z_(zdroje) {
    // The race director's track call; the space bar on the board does the same.
    z_.nabidka.pridejPolozku(MistoNabidky::zavod, QStringLiteral("Přerušit &závod\tMezerník"),
                             PRIKAZ_PRERUSIT_ZAVOD, [this] { prepniPreruseni(); });
    connect(&z_.tabule, &Tabule::prepnoutPreruseni, this, &ReditelZavodu::prepniPreruseni);
    connect(&z_.tabule, &Tabule::nabidkaRadku, this, &ReditelZavodu::ukazNabidkuRadku);
    connect(&z_.rizeni.prenos(), &PrenosZavodu::snimekZmenen, this, &ReditelZavodu::snimek);
    z_.okno.installEventFilter(this);
    snimek(z_.rizeni.snimek());
}

void ReditelZavodu::prepniPreruseni() {
    if (z_.rizeni.snimek()->prerusen) {
        z_.rizeni.pokracovani();
    } else {
        z_.rizeni.preruseni();
    }
}

void ReditelZavodu::oprav(int kanal, int pocet) {
    z_.rizeni.opravaKola(kanal, pocet);
}

// The menu item can be used while the race runs, and is checked while it stands.
void ReditelZavodu::snimek(const SnimekPtr& snimek) {
    z_.nabidka.povol(PRIKAZ_PRERUSIT_ZAVOD, snimek->faze == FazeZavodu::bezi || snimek->prerusen);
    if (z_.nabidka.jeZaskrtnuta(PRIKAZ_PRERUSIT_ZAVOD) != snimek->prerusen) {
        z_.nabidka.zaskrtni(PRIKAZ_PRERUSIT_ZAVOD, snimek->prerusen);
    }
}

void ReditelZavodu::ukazNabidkuRadku(int radek, const QPoint& kde) {
    delete nabidkaRadku_;
    const int kanal = radek + 1;
    const ZavodnikSnimku& z = z_.rizeni.snimek()->zavodnici.at(static_cast<std::size_t>(radek));
    nabidkaRadku_ = new QMenu(&z_.okno);
    nabidkaRadku_->setObjectName(QStringLiteral("nabidkaRadku"));
    nabidkaRadku_->setAttribute(Qt::WA_DeleteOnClose);
    nabidkaRadku_->addSection(
        QStringLiteral("%1. %2").arg(kanal).arg(QString::fromStdString(z.jmeno)));
    QAction* pridat = nabidkaRadku_->addAction(QStringLiteral("Přidat kolo\t%1 +").arg(kanal), this,
                                               [this, kanal] { oprav(kanal, 1); });
    pridat->setObjectName(QStringLiteral("pridatKolo"));
    QAction* odebrat = nabidkaRadku_->addAction(QStringLiteral("Odebrat kolo\t%1 −").arg(kanal),
                                                this, [this, kanal] { oprav(kanal, -1); });
    odebrat->setObjectName(QStringLiteral("odebratKolo"));
    nabidkaRadku_->popup(kde);
}

// While the board is shown, the window's keys are the director's. The buttons take no focus,
// so no key goes to a button instead.
bool ReditelZavodu::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() != QEvent::KeyPress || !z_.tabule.isVisible()) {
        return QObject::eventFilter(objekt, udalost);
    }
    const auto* klavesa = static_cast<QKeyEvent*>(udalost);
    const PokynReditele pokyn =
        klavesy_.klavesa(klavesa->key(), static_cast<std::int64_t>(klavesa->timestamp()));
    switch (pokyn.druh) {
        case PokynReditele::Druh::preruseni:
            if (!klavesa->isAutoRepeat()) {
                prepniPreruseni();
            }
            return true;
        case PokynReditele::Druh::oprava:
            oprav(pokyn.kanal, pokyn.pocet);
            return true;
        case PokynReditele::Druh::zadny:
            break;
    }
    return QObject::eventFilter(objekt, udalost);
}

}  // namespace vorlenta
