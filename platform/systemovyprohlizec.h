#pragma once

#include "prohlizec.h"

namespace vorlenta {

class SystemovyProhlizec : public Prohlizec {
  public:
    void otevri(const QString& cesta) override;
};

}  // namespace vorlenta
