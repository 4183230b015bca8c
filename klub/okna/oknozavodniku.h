#pragma once

#include <QByteArray>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "zavodnikklubu.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;

namespace vorlenta {

class Dialogy;
class Soupiska;

// "Závodníci klubu": the club's roster in a window of its own beside the race. The list with a
// search as you type (any part of a name, team or short name, without regard to case and
// accents) and the archived racers on demand; the chosen racer's form (name, shorter name for
// the board, pronunciation, gender, team, colour, logo, photo, note, cars); a new racer, save,
// archive, and the merge of the chosen racer into another; the imports (settings files, a CSV)
// and the export to CSV. What it could not do it says in the window, never in a box.
class OknoZavodniku : public QWidget {
    Q_OBJECT
  public:
    // `soupiska` gives the roster's database when it is first needed; null when the club's
    // database cannot be opened (the reason then in `chyba`).
    using OtevreniSoupisky = std::function<Soupiska*(QString& chyba)>;

    OknoZavodniku(OtevreniSoupisky soupiska, Dialogy& dialogy, QWidget* rodic = nullptr);

    // Reads the roster again and keeps the chosen racer chosen.
    void nacti();
    void hledej(const QString& text);
    void vyber(std::int64_t id);
    const std::optional<ZavodnikKlubu>& vybrany() const { return vybrany_; }
    QString zprava() const;

    // The window's buttons, for the user and for tests.
    void novy();
    void uloz();
    void archivuj();
    void sluc(std::int64_t doZavodnika);
    void importujNastaveni();
    void importujCsv();
    void exportujCsv();
    void vyberLogo();
    void vyberFotku();

  signals:
    // The roster changed: a grid picked from it reads it again.
    void soupiskaZmenena();

  private:
    void postavOkno();
    QWidget* postavFormular();
    QWidget* postavTlacitka();
    void ukazSeznam();
    void ukazZavodnika();
    ZavodnikKlubu zFormulare() const;
    void ohlas(const QString& text);
    void vyberObrazek(const QString& filtr, QByteArray (*prevod)(const QString&),
                      std::string& bajty, QLabel& nahledObrazku, int velikost,
                      const QString& hotovo);
    template <typename Akce>
    bool proved(Akce&& akce);

    OtevreniSoupisky otevri_;
    Dialogy& dialogy_;
    std::vector<ZavodnikKlubu> seznam_;
    std::optional<ZavodnikKlubu> vybrany_;

    QLineEdit* hledani_ = nullptr;
    QCheckBox* archivovani_ = nullptr;
    QTableWidget* tabulka_ = nullptr;
    QLineEdit* jmeno_ = nullptr;
    QLineEdit* zkratka_ = nullptr;
    QLineEdit* vyslovnost_ = nullptr;
    QComboBox* rod_ = nullptr;
    QLineEdit* tym_ = nullptr;
    QLineEdit* barva_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* fotka_ = nullptr;
    QPlainTextEdit* poznamka_ = nullptr;
    QCheckBox* aktivni_ = nullptr;
    QTableWidget* auta_ = nullptr;
    QComboBox* slouceni_ = nullptr;
    QLabel* zprava_ = nullptr;
    std::string logoBajty_;
    std::string fotkaBajty_;
};

}  // namespace vorlenta
