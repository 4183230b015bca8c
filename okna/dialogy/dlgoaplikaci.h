#pragma once

#include "dialogvorlenty.h"

// Dialog 112: what the program is and who made it, with the maker's web address.
class CDlgOAplikaci : public vorlenta::DialogVorlenty {
    Q_OBJECT
  public:
    explicit CDlgOAplikaci(QWidget* rodic = nullptr);

    // The credit line: the maker and the maker's web address.
    static QString tvurce();
};
