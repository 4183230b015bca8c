#pragma once

#include <functional>

#include "hostzavodu.h"

class QWidget;

namespace vorlenta {

class Casovace;
class Dialogy;
class PrehravacZvuku;

// What the race engine asks of the main window: its boxes, its sounds, the poll timer and the
// title.
class HostOkna : public HostZavodu {
  public:
    HostOkna(QWidget& okno, Dialogy& dialogy, PrehravacZvuku& zvuky, Casovace& casovace);

    void zprava(const std::string& text, const std::string& titulek, Ikona ikona) override;
    bool otazka(const std::string& text, const std::string& titulek, Ikona ikona) override;
    void zvuk(const std::string& cesta) override;
    void spustCasovacCteni(std::int32_t intervalMs) override;
    void zastavCasovacCteni() override;
    void nastavTitulek(const std::string& titulek) override;

  private:
    QWidget& okno_;
    Dialogy& dialogy_;
    PrehravacZvuku& zvuky_;
    Casovace& casovace_;
};

}  // namespace vorlenta
