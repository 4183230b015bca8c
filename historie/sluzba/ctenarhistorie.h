#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

namespace vorlenta {

class Databaze;

// Reads the history on a thread and a connection of its own, so that no query of a window
// ever runs on the thread that polls the line and paints the board. A question is a function
// of the connection that returns what to do with its answer; that runs on the thread of the
// object given with it, unless the object is gone by then. The file is opened at the first
// question and never written (an older file is upgraded first, as the writer would).
class CtenarHistorie : public QObject {
    Q_OBJECT
  public:
    // What the answer does on the asker's thread.
    using Odpoved = std::function<void()>;
    // The question, on the reader's thread: the connection is null while the history is
    // empty (no file yet). A ChybaHistorie it throws becomes `chyba` with the reason.
    using Otazka = std::function<Odpoved(Databaze* databaze)>;
    using Chyba = std::function<void(const QString& duvod)>;

    explicit CtenarHistorie(QString soubor, QObject* rodic = nullptr);
    // Waits for the question being answered; the others are dropped.
    ~CtenarHistorie() override;
    CtenarHistorie(const CtenarHistorie&) = delete;
    CtenarHistorie& operator=(const CtenarHistorie&) = delete;

    void zeptej(QObject* kontext, Otazka otazka, Chyba chyba);
    // Returns once every question asked so far is answered (their answers are queued to their
    // askers' threads). For tests and measurements.
    void pockej();

  private:
    class Pracovnik;
    QThread vlakno_;
    Pracovnik* pracovnik_;
};

}  // namespace vorlenta
