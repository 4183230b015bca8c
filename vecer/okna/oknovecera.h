#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextBrowser;

namespace vorlenta {

class Dialogy;
class FormularVecera;
class SluzbaVecera;

// "Večer ...": the club evening in a window of its own beside the board. The program, every
// heat with its grid and results (the next one highlighted), each round's ranking and the
// evening's result; the next heat with its countdown (pause, longer, start now); the changes
// while the evening runs (a late entrant or a walk-in who enters the roster, a withdrawal, a
// swap of places or of two racers' channels in a heat not yet run, a voided heat with its
// reason); a new evening built in a form ("Nový večer ..."), the evening's file opened, copied
// for a new evening
// and exported to CSV. What it could not do it says on its last line, never in a box.
class OknoVecera : public QWidget {
    Q_OBJECT
  public:
    // A racer of the roster as the window offers them.
    struct Zavodnik {
        std::int64_t id = 0;
        std::string jmeno;
    };
    struct Obsluhy {
        std::function<void()> dalsiRozjizdka;
        // The roster's active racers; empty without the club's database.
        std::function<std::vector<Zavodnik>()> soupiska;
        // A walk-in entered into the roster by name: their id, 0 (with the reason) when not.
        std::function<std::int64_t(const std::string& jmeno, QString& chyba)> novyZavodnik;
    };

    OknoVecera(SluzbaVecera& sluzba, Dialogy& dialogy, Obsluhy obsluhy, QWidget* rodic = nullptr);

    // Shows the evening as it is now.
    void obnov();
    void hlaseni(const QString& text);
    QString textHlaseni() const;
    QString html() const;

    // An item of the window's menu "Výsledky", added by another capability (the reports): the
    // evening knows nothing of what it does.
    void pridejPolozku(const QString& text, std::function<void()> akce);

    void OnOtevrit();
    void OnNovy();
    void OnFormular();
    FormularVecera* formular() const;
    void OnExport();
    void OnPridat();
    void OnOdstoupit();
    void OnProhodit();
    void OnZrusit();
    void OnProhoditKanaly();

  private:
    QWidget* vytvorHorniRadu();
    QWidget* vytvorZmeny();
    void obnovOdpocet();
    void obnovSeznamy();
    void obnovNeodjete();
    void vysledek(const QString& chyba, const QString& hotovo);
    std::int64_t vybrany(const QComboBox* seznam) const;

    SluzbaVecera& sluzba_;
    Dialogy& dialogy_;
    Obsluhy obsluhy_;
    QLabel* nazev_ = nullptr;
    QLabel* pristi_ = nullptr;
    QPushButton* dalsi_ = nullptr;
    QPushButton* pauza_ = nullptr;
    QPushButton* delsi_ = nullptr;
    QPushButton* hned_ = nullptr;
    QTextBrowser* prehled_ = nullptr;
    QComboBox* prichozi_ = nullptr;
    QComboBox* ucastnik_ = nullptr;
    QComboBox* druhy_ = nullptr;
    QComboBox* odjeta_ = nullptr;
    QComboBox* neodjeta_ = nullptr;
    QLineEdit* duvod_ = nullptr;
    QLabel* stav_ = nullptr;
    QMenu* nabidka_ = nullptr;
    QPointer<FormularVecera> formular_;
};

}  // namespace vorlenta
