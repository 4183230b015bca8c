#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "limityvysilani.h"
#include "nastavenivysilani.h"
#include "snimekzavodu.h"
#include "vysilacmqtt.h"
#include "zpravyzavodu.h"

namespace vorlenta {

class Oznameni;
class PrenosZavodu;

// The race feed on the broker as the program runs it: every snapshot of the feed turned into the
// track's messages and handed to the MQTT client, which never holds up the race. A broker that
// refuses the user or password is said once in a notice (and on standard error, for unattended
// runs), a queue that overflows too; a broker that is away or goes is only tried again, since
// nothing is lost meanwhile. Nothing connects before spust().
class VysilaniZavodu : public QObject {
    Q_OBJECT
  public:
    VysilaniZavodu(const PrenosZavodu& prenos, Oznameni& oznameni, LimityVysilani limity = {},
                   QObject* rodic = nullptr);
    ~VysilaniZavodu() override;

    // The remembered options take effect.
    void spust();
    // Says the program goes and disconnects.
    void zastav();
    // "Další možnosti ..." was confirmed: the remembered options take effect if they changed.
    void poZmene();
    // These options take effect, whatever is remembered.
    void pouzij(const NastaveniVysilani& nastaveni);

    bool bezi() const { return vysilac_ != nullptr; }
    // The connection as the client sees it now; all empty while not running.
    VysilacMqtt::Stav stav() const;
    // Why the options in force cannot be used; empty when they can.
    const QString& chyba() const { return chyba_; }
    const NastaveniVysilani& nastaveni() const { return nastaveni_; }

  signals:
    // The connection came or went, or the broker refused it.
    void zmena();

  private:
    void naHlaseni(const VysilacMqtt::Hlaseni& hlaseni);

    const PrenosZavodu& prenos_;
    Oznameni& oznameni_;
    const LimityVysilani limity_;
    NastaveniVysilani nastaveni_;
    QString chyba_;
    std::unique_ptr<ZpravyZavodu> zpravy_;
    std::unique_ptr<VysilacMqtt> vysilac_;
    bool odmitnutiOhlaseno_ = false;
};

}  // namespace vorlenta
