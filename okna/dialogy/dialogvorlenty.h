#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace vorlenta {

// Common ground of the program's modal dialogs: the carried 8-point sans face,
// a fixed client size and control placement in dialog units, a caption with only the close
// box, and the default "OK" button.
class DialogVorlenty : public QDialog {
    Q_OBJECT
  public:
    static QFont pismoDialogu();

  protected:
    DialogVorlenty(const QString& titulek, int sirka, int vyska, QWidget* rodic);

    // Names the control (tests find controls by name) and places it; positions in dialog
    // units. Returns the control for chaining.
    template <class Prvek>
    Prvek* umisti(Prvek* prvek, const char* jmeno, int x, int y, int sirka, int vyska) {
        umistiPrvek(prvek, jmeno, x, y, sirka, vyska);
        return prvek;
    }

    // The default push button "OK" (object name "ok"), which accepts the dialog.
    QPushButton* pridejOk(int x, int y);

  private:
    void umistiPrvek(QWidget* prvek, const char* jmeno, int x, int y, int sirka, int vyska);
};

}  // namespace vorlenta
