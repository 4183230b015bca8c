#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <deque>

namespace vorlenta {

// The speech engine espeak-ng with its Czech voice, run as a separate process for every piece:
// it writes the piece as a WAV file. One process at a time, never waited for; the file gets its
// name only once it is whole.
class SyntezaHlasu : public QObject {
    Q_OBJECT
  public:
    explicit SyntezaHlasu(QObject* rodic = nullptr);
    ~SyntezaHlasu() override;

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

  private:
    struct Ukol {
        QString text;
        QString cesta;
    };
    void spustDalsi();
    void skonceno(bool uspech, const QString& chyba);

    std::deque<Ukol> ukoly_;
    QProcess* proces_ = nullptr;
};

}  // namespace vorlenta
