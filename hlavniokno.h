#pragma once

#include <QMainWindow>

class CHlavniOkno : public QMainWindow {
    Q_OBJECT
public:
    explicit CHlavniOkno(QWidget* parent = nullptr);
};
