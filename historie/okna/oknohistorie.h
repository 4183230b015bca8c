#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "databaze.h"
#include "dotazyhistorie.h"

class QChartView;
class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace vorlenta {

class Dialogy;
class Oznameni;

// "Historie závodů ...": a window of its own beside the race. The list of races (filtered by a
// racer), the chosen race's results, its laps and two charts (lap times, positions), the
// chosen racer's page, the track record of the chosen race's track, and the exports of a
// race (its laps as CSV, the whole race as JSON, the chart in view as PNG). It reads the
// history through a connection of its own and never writes to it. An export that fails is a
// notice, not a box: the window may be open while a race runs.
class OknoHistorie : public QWidget {
    Q_OBJECT
  public:
    OknoHistorie(QString soubor, Dialogy& dialogy, Oznameni& oznameni, QWidget* rodic = nullptr);
    ~OknoHistorie() override;

    // Reads the history again: the racers, the list, the chosen race.
    void nacti();
    // Chooses a race of the list by its row (the newest is row 0).
    void vyberZavod(int radek);
    void vyberZavodnika(const QString& jmeno);

    // The exports, each asking for a file.
    void exportujCsv();
    void exportujJson();
    void exportujPng();

    const std::optional<DetailZavodu>& zavod() const { return zavod_; }

  private:
    void postavOkno();
    QWidget* postavHorniRadek();
    QWidget* postavExporty();
    bool otevri();
    void nactiSeznam();
    void nactiZavod(std::int64_t id);
    void ukazVysledky();
    void ukazKola();
    void ukazGrafy();
    void ukazZavodnika();
    void ukazRekord();
    void chyba(const QString& text);
    bool zapisBajty(const QString& cesta, const QByteArray& bajty);

    QString soubor_;
    Dialogy& dialogy_;
    Oznameni& oznameni_;
    std::unique_ptr<Databaze> databaze_;
    std::vector<PolozkaSeznamu> seznam_;
    std::optional<DetailZavodu> zavod_;

    QComboBox* filtr_ = nullptr;
    QLabel* rekord_ = nullptr;
    QLabel* stav_ = nullptr;
    QTableWidget* tabulkaSeznamu_ = nullptr;
    QTabWidget* karty_ = nullptr;
    QTableWidget* vysledky_ = nullptr;
    QTableWidget* kola_ = nullptr;
    QChartView* grafCasu_ = nullptr;
    QChartView* grafPoradi_ = nullptr;
    QLabel* souhrnZavodnika_ = nullptr;
    QTableWidget* drahyZavodnika_ = nullptr;
};

}  // namespace vorlenta
