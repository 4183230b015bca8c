#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ctenarhistorie.h"
#include "dotazyhistorie.h"

class QChartView;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
class QTableWidget;

namespace vorlenta {

class Dialogy;
class Oznameni;

// "Historie závodů ...": a window of its own beside the race. The list of races (filtered by a
// racer), the chosen race's results, its laps and two charts (lap times, positions), the
// chosen racer's page, the track record of the chosen race's track, and the exports of a
// race (its laps as CSV, the whole race as JSON, the chart in view as PNG). It reads the
// history on a thread and a connection of its own and never writes to it: the window shows at
// once, each part as its answer comes, and the list a page at a time as the user scrolls. An
// export that fails is a notice, not a box: the window may be open while a race runs.
class OknoHistorie : public QWidget {
    Q_OBJECT
  public:
    OknoHistorie(QString soubor, Dialogy& dialogy, Oznameni& oznameni, QWidget* rodic = nullptr);
    ~OknoHistorie() override;

    // Reads the history again: the racers, the list, the chosen race.
    void nacti();
    // Chooses a race of the list by its row (the newest is row 0).
    void vyberZavod(int radek);
    // Keeps the list to one racer's races and shows the racer's page; by the roster's name.
    void vyberZavodnika(const QString& jmeno);
    // Returns once every question asked so far is answered; the answers come with the events.
    void pockej() { ctenar_.pockej(); }

    // The exports, each asking for a file.
    void exportujCsv();
    void exportujJson();
    void exportujPng();

    const std::optional<DetailZavodu>& zavod() const { return zavod_; }
    const QString& soubor() const { return soubor_; }
    // The racer chosen: the one the list is kept to, else the chosen row of the race's results
    // (a racer of the roster); none when neither is.
    std::optional<std::int64_t> zavodnik() const;

    // An item of the window's menu "Výsledky", added by another capability (the reports): the
    // history knows nothing of what it does.
    void pridejPolozku(const QString& text, std::function<void()> akce);

  signals:
    // The first page of the list is shown (after nacti or a new filter).
    void seznamZobrazen();
    // The chosen race, and the chosen racer's page, are shown.
    void zavodZobrazen();
    void zavodnikZobrazen();

  private:
    void postavOkno();
    QWidget* postavHorniRadek();
    QWidget* postavExporty();
    void nactiZavodniky();
    void poZavodnicich(const std::vector<ZavodnikHistorie>& zavodnici);
    std::optional<std::int64_t> vybranyZavodnik() const;
    void nactiSeznam();
    void nactiDalsiStranku();
    void pridejStranku(std::uint64_t dotaz, const std::vector<PolozkaSeznamu>& stranka);
    void nactiZavod(std::int64_t id);
    void ukazZavod(std::uint64_t dotaz, std::optional<DetailZavodu> zavod,
                   std::optional<RekordDrahy> rekord);
    void ukazVysledky();
    void ukazKola();
    void ukazGrafy();
    void ukazRekord(const std::optional<RekordDrahy>& rekord);
    void nactiZavodnika();
    void ukazZavodnika(std::uint64_t dotaz, const std::optional<StrankaZavodnika>& stranka);
    void nelzeCist(const QString& duvod);
    void chyba(const QString& text);
    bool zapisBajty(const QString& cesta, const QByteArray& bajty);

    QString soubor_;
    Dialogy& dialogy_;
    Oznameni& oznameni_;
    CtenarHistorie ctenar_;
    QMenu* nabidka_ = nullptr;
    std::vector<PolozkaSeznamu> seznam_;
    bool celySeznam_ = false;       // the last page came: nothing more to ask for
    bool strankaNaCeste_ = false;   // a page was asked for and has not come yet
    std::int64_t pocetZavodu_ = 0;  // in the list as filtered
    std::optional<DetailZavodu> zavod_;
    QString cekajiciZavodnik_;  // chosen by name before the racers were read
    // Each kind of question counts its askings: an answer to one asked before the last is
    // not shown.
    std::uint64_t dotazSeznamu_ = 0;
    std::uint64_t dotazZavodu_ = 0;
    std::uint64_t dotazZavodnika_ = 0;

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
