#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <deque>

namespace vorlenta {

// The speech engine espeak-ng with its Czech voice, run as a separate process for every piece:
// it writes the piece as a WAV file. One process at a time, never waited for; the file gets its
// name only once it is whole. A process that has not finished within the time limit (a piece
// takes well under a second) is ended: the piece is not there this time, and the next one is
// rendered.
class SyntezaHlasu : public QObject {
    Q_OBJECT
  public:
    // How long one piece may take to render, ms.
    static constexpr int LIMIT_VYROBY_MS = 10000;

    explicit SyntezaHlasu(QObject* rodic = nullptr);
    ~SyntezaHlasu() override;

    // Another time limit (tests).
    void nastavLimit(int ms) { limit_.setInterval(ms); }

    // espeak-ng on the PATH; empty when it is not there.
    static QString program();
    // The voice and speed the pieces are rendered with; a cached piece of other settings is
    // another piece.
    static QString nastaveniHlasu();

    // Renders the text into the file, after the pieces asked for before.
    void vyrob(const QString& text, const QString& cesta);

  signals:
    // The file is there (uspech) or not, with the reason.
    void hotovo(const QString& cesta, bool uspech, const QString& chyba);
    // The piece hung past the time limit and was given up; the speech engine is there all the
    // same.
    void vyprselo(const QString& cesta, const QString& chyba);

  private:
    struct Ukol {
        QString text;
        QString cesta;
    };
    void spustDalsi();
    void skonceno(bool uspech, const QString& chyba);
    void poLimitu();
    void uvolniProces();

    std::deque<Ukol> ukoly_;
    QProcess* proces_ = nullptr;
    QTimer limit_;
};

}  // namespace vorlenta
