#pragma once

#include <QDialog>

// Dialog 112: what the program is and who made it.
class CDlgOAplikaci : public QDialog {
    Q_OBJECT
  public:
    explicit CDlgOAplikaci(QWidget* rodic = nullptr);
};
