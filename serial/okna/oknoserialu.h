#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "definiceserialu.h"
#include "sluzbaserialu.h"
#include "stavserialu.h"

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace vorlenta {

class Dialogy;

// "Seriály ...": the club's championships. For the one chosen: the standings with each round's
// points (a dropped result in parentheses and struck through, a round without a result grey),
// per class where there are classes; the team standings; the chart of the season; a racer's
// season page (a double click on a name in the standings); and the definition (name, season,
// points system with its presets, bonuses, drops, minimum, the team's best K, the rounds from
// the history's races, the racers' classes). Every view is computed anew whenever the service
// says anything changed, so the window never shows stale standings. What it cannot do it says
// on its last line, never in a box.
class OknoSerialu : public QWidget {
    Q_OBJECT
  public:
    OknoSerialu(SluzbaSerialu& sluzba, Dialogy& dialogy, QWidget* rodic = nullptr);

    // The championship chosen (its id), or none.
    std::optional<std::int64_t> zvoleny() const;
    void zvol(std::int64_t id);
    // The definition as the form has it now.
    DefiniceSerialu definiceFormulare() const;
    // The standings shown (of the class chosen).
    const StavSerialu* stav() const { return stav_ ? &*stav_ : nullptr; }

    // Reads the list of championships and computes the chosen one's views again.
    void nacti();
    void ulozDefinici();
    void novySerial();
    void smazSerial();
    void pridejKolo();
    void odeberKolo();
    void posunKolo(int smer);
    void ukazJezdce(std::int64_t jezdec);
    void exportujCsv();
    void exportujJson();
    void ulozPdf();

  private:
    QWidget* stranaPoradi();
    QWidget* stranaTymu();
    QWidget* stranaJezdce();
    QWidget* stranaDefinice();
    QWidget* bodovani();
    QWidget* kolaATridy();
    void prepocti();
    void vyplnFormular(const DefiniceSerialu& definice);
    void vyplnKola();
    // The races of a round as the history lists them (start and kind).
    QString zavodyKola(const KoloSerialu& kolo) const;
    void vyplnTridy(bool zachovat);
    void vyplnZavodyHistorie();
    void ukazPoradi();
    void ukazTymy();
    void ukazGraf();
    void ukazStranuJezdce();
    void predvolbaZmenena();
    void hlaseni(const QString& text);
    bool zapis(const QString& cesta, const QByteArray& bajty);
    const std::vector<RadekSerialu>& poradiVeVyberu() const;

    SluzbaSerialu& sluzba_;
    Dialogy& dialogy_;
    std::optional<DefiniceSerialu> definice_;  // as stored
    std::optional<StavSerialu> stav_;
    std::vector<KoloSerialu> kolaFormulare_;
    std::vector<SluzbaSerialu::ZavodKVyberu> zavodyHistorie_;
    std::optional<std::pair<std::int64_t, std::int64_t>> znamkaZavodu_;
    std::optional<std::int64_t> jezdec_;
    std::optional<std::int64_t> keSmazani_;  // asked once to be deleted

    QComboBox* serialy_ = nullptr;
    QTabWidget* karty_ = nullptr;
    QComboBox* trida_ = nullptr;
    QTableWidget* poradi_ = nullptr;
    QTableWidget* tymy_ = nullptr;
    QChartView* graf_ = nullptr;
    QComboBox* vyberJezdce_ = nullptr;
    QLabel* souhrnJezdce_ = nullptr;
    QTableWidget* sezonaJezdce_ = nullptr;
    QLineEdit* nazev_ = nullptr;
    QLineEdit* sezona_ = nullptr;
    QComboBox* predvolba_ = nullptr;
    QLineEdit* tabulka_ = nullptr;
    QSpinBox* zaKolo_ = nullptr;
    QSpinBox* zaKvalifikaci_ = nullptr;
    QSpinBox* zaUcast_ = nullptr;
    QSpinBox* zaDiskvalifikaci_ = nullptr;
    QSpinBox* zaNedokonceni_ = nullptr;
    QSpinBox* skrtat_ = nullptr;
    QSpinBox* minimum_ = nullptr;
    QSpinBox* tymK_ = nullptr;
    QTableWidget* kola_ = nullptr;
    QTableWidget* zavody_ = nullptr;
    QTableWidget* tridy_ = nullptr;
    QLabel* hlaseni_ = nullptr;
};

}  // namespace vorlenta
