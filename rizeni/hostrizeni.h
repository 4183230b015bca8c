#pragma once

#include <QObject>
#include <QString>

#include "hostzavodu.h"

namespace vorlenta {

class Casovace;
class Dialogy;
class PrehravacZvuku;

// What the race engine asks of the world while the race controller runs it: its modal boxes
// through the program's dialogs (scriptable in tests), its sounds, the poll timer, and the
// title, which goes out as a signal for whichever window shows it.
class HostRizeni : public QObject, public HostZavodu {
    Q_OBJECT
  public:
    HostRizeni(Dialogy& dialogy, PrehravacZvuku& zvuky, Casovace& casovace,
               QObject* rodic = nullptr);

    void zprava(const std::string& text, const std::string& titulek, Ikona ikona) override;
    bool otazka(const std::string& text, const std::string& titulek, Ikona ikona) override;
    void zvuk(const std::string& cesta) override;
    void spustCasovacCteni(std::int32_t intervalMs) override;
    void zastavCasovacCteni() override;
    void nastavTitulek(const std::string& titulek) override;

  signals:
    void titulekZmenen(const QString& titulek);

  private:
    Dialogy& dialogy_;
    PrehravacZvuku& zvuky_;
    Casovace& casovace_;
};

}  // namespace vorlenta
