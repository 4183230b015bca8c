#pragma once

#include <QDialog>
#include <vector>

class QListWidget;
class QStackedWidget;

namespace vorlenta {

class StrankaMoznosti;

// "Další možnosti ...": one dialog for every option beyond the settings files, a page per
// capability chosen from the list on its left. OK remembers every page, Cancel none.
class DialogMoznosti : public QDialog {
    Q_OBJECT
  public:
    explicit DialogMoznosti(QWidget* rodic = nullptr);

    // The dialog takes the page over.
    void pridejStranku(StrankaMoznosti* stranka);
    const std::vector<StrankaMoznosti*>& stranky() const { return stranky_; }
    void ukazStranku(int index);

    void accept() override;

  private:
    QListWidget* seznam_;
    QStackedWidget* obsah_;
    std::vector<StrankaMoznosti*> stranky_;
};

}  // namespace vorlenta
