#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QSoundEffect;

namespace vorlenta {

// Plays one WAV file at a time without waiting for it: a new sound cuts off the one playing,
// and a file that is missing or cannot be played gives the system's beep instead.
class PrehravacZvuku : public QObject {
    Q_OBJECT
  public:
    using Pipnuti = std::function<void()>;

    // The beep is replaceable so that tests can count it.
    explicit PrehravacZvuku(Pipnuti pipnuti = {}, QObject* rodic = nullptr);

    // A path relative to the working folder, as the race names its sounds; when it is not
    // there, the same path beside the executable or in the installed data (UmisteniSouboru).
    void prehraj(const QString& cesta);

    // What was asked for, for tests: the last path and how many sounds in all.
    const QString& posledni() const { return posledni_; }
    int pocetPozadavku() const { return pocetPozadavku_; }

  private:
    void zastavAktualni();
    void priZmeneStavu();

    Pipnuti pipnuti_;
    QPointer<QSoundEffect> aktualni_;
    QString posledni_;
    int pocetPozadavku_ = 0;
};

}  // namespace vorlenta
