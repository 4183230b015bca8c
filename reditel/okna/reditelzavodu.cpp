#include "reditelzavodu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "hlaseni.h"
#include "nabidkaokna.h"
#include "oznameni.h"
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
    pridejPenalizaceDoNabidky(kanal);
    nabidkaRadku_->popup(kde);
}

// "Penalizace ..." opens the window; each penalty of the racer not taken back can be taken
// back by its number.
void ReditelZavodu::pridejPenalizaceDoNabidky(int kanal) {
    nabidkaRadku_->addSeparator();
    QAction* penalizace = nabidkaRadku_->addAction(QStringLiteral("Penalizace ..."), this,
                                                   [this, kanal] { ukazOknoPenalizace(kanal); });
    penalizace->setObjectName(QStringLiteral("penalizace"));
    QMenu* zrusit = nabidkaRadku_->addMenu(QStringLiteral("Zrušit penalizaci"));
    zrusit->setObjectName(QStringLiteral("zrusitPenalizaci"));
    for (const UdelenaPenalizace& u : z_.rizeni.snimek()->penalizace) {
        if (u.penalizace.kanal != kanal || u.zrusena) {
            continue;
        }
        const Penalizace& p = u.penalizace;
        const QString co = p.druh == DruhPenalizace::varovani ? QStringLiteral("varování")
                           : p.druh == DruhPenalizace::kola
                               ? QStringLiteral("−%1 kol.").arg(p.pocet)
                               : QStringLiteral("+%1 s").arg(p.pocet);
        QAction* akce = zrusit->addAction(
            QStringLiteral("č. %1: %2 – %3").arg(u.cislo).arg(co, QString::fromStdString(p.duvod)),
            this, [this, cislo = u.cislo] { zrusPenalizaci(cislo); });
        akce->setObjectName(QStringLiteral("zrusitPenalizaci%1").arg(u.cislo));
    }
    zrusit->setEnabled(!zrusit->isEmpty());
}

// What the race refused is told as a notice, beside the race; nobody has to answer it.
RizeniZavodu::Odpoved ReditelZavodu::odpoved() {
    return [tento = QPointer<ReditelZavodu>(this)](const std::optional<std::string>& odmitnuti) {
        if (tento && odmitnuti) {
            tento->z_.oznameni.oznam(QString::fromStdString(*odmitnuti),
                                     QString::fromUtf8(hlaseni::TITULEK_VAROVANI), Ikona::varovani);
        }
    };
}

void ReditelZavodu::penalizuj(const Penalizace& penalizace) {
    z_.rizeni.penalizace(penalizace, odpoved());
}

void ReditelZavodu::zrusPenalizaci(std::int32_t cislo) {
    z_.rizeni.zruseniPenalizace(cislo, odpoved());
}

// The window stops nothing: it is not modal, the race goes on, and once it is closed the keys
// are the board's again (the space bar's track call among them).
void ReditelZavodu::ukazOknoPenalizace(int kanal) {
    delete oknoPenalizace_;
    const ZavodnikSnimku& z = z_.rizeni.snimek()->zavodnici.at(static_cast<std::size_t>(kanal - 1));
    oknoPenalizace_ = new OknoPenalizace(kanal, QString::fromStdString(z.jmeno), &z_.okno);
    connect(oknoPenalizace_, &QDialog::accepted, this,
            [this, okno = oknoPenalizace_] { penalizuj(okno->penalizace()); });
    connect(oknoPenalizace_, &QDialog::finished, this, &ReditelZavodu::poOknuPenalizace);
    oknoPenalizace_->show();
}

void ReditelZavodu::poOknuPenalizace() {
    z_.okno.activateWindow();
    z_.okno.setFocus();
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
