/*
 * Loads and stores the voice's options under the page STRANKA. One table pairs each yes/no key
 * with its member, and both directions walk it, so they use the same keys; the rows whose laps are
 * said share a single string.
 */
#include "moznostihlasu.h"

#include <QStringList>

#include "ulozenehodnoty.h"

namespace vorlenta {

namespace {

// The options as yes/no values, each with its key.
struct Volba {
    const char* klic;
    bool MoznostiHlasu::*hodnota;
};

// An option without a row here is neither loaded nor stored and starts from its default each time.
constexpr std::array<Volba, 8> VOLBY = {{{"Zapnuto", &MoznostiHlasu::zapnuto},
                                         {"Vedeni", &MoznostiHlasu::vedeni},
                                         {"NejrychlejsiKolo", &MoznostiHlasu::nejrychlejsiKolo},
                                         {"Zbyva", &MoznostiHlasu::zbyva},
                                         {"Cil", &MoznostiHlasu::cil},
                                         {"Diskvalifikace", &MoznostiHlasu::diskvalifikace},
                                         {"Preruseni", &MoznostiHlasu::preruseni},
                                         {"Penalizace", &MoznostiHlasu::penalizace}}};

// The rows whose every lap is said, as the channels "1,3".
const QString KLIC_KOL = QStringLiteral("KolaKanalu");

}  // namespace

MoznostiHlasu MoznostiHlasu::nacti() {
    const UlozeneHodnoty hodnoty;
    MoznostiHlasu moznosti;
    for (const Volba& volba : VOLBY) {
        // The member still holds its default here and is passed as the fallback for a key not yet
        // stored.
        moznosti.*volba.hodnota =
            hodnoty.moznost(STRANKA, QString::fromLatin1(volba.klic), moznosti.*volba.hodnota)
                .toBool();
    }
    const QStringList kanaly =
        hodnoty.moznost(STRANKA, KLIC_KOL).toString().split(u',', Qt::SkipEmptyParts);
    for (const QString& kanal : kanaly) {
        // Channels count from 1, rows from 0: "1,3" sets rows 0 and 2. Text that is no number
        // converts to 0, becomes row -1 and is skipped by the range check.
        const int radek = kanal.trimmed().toInt() - 1;
        if (radek >= 0 && radek < POCET_ZAVODNIKU) {
            moznosti.kolaZavodniku[static_cast<std::size_t>(radek)] = true;
        }
    }
    return moznosti;
}

void MoznostiHlasu::uloz() const {
    UlozeneHodnoty hodnoty;
    for (const Volba& volba : VOLBY) {
        hodnoty.ulozMoznost(STRANKA, QString::fromLatin1(volba.klic), this->*volba.hodnota);
    }
    QStringList kanaly;
    for (int radek = 0; radek < POCET_ZAVODNIKU; ++radek) {
        if (kolaZavodniku[static_cast<std::size_t>(radek)]) {
            kanaly.append(QString::number(radek + 1));
        }
    }
    // Written even when no row is chosen, so that an earlier choice does not come back.
    hodnoty.ulozMoznost(STRANKA, KLIC_KOL, kanaly.join(u','));
}

}  // namespace vorlenta
