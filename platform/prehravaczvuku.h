#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QSoundEffect;

namespace vorlenta {

// Plays one WAV file at a time without waiting for it: a new sound cuts off the one playing,
// and a file that is missing or cannot be played gives the system's beep instead. Whoever
// must not talk over the race's sounds (the voice) asks whether one plays and hears when it
// has ended.
class PrehravacZvuku : public QObject {
    Q_OBJECT
  public:
    using Pipnuti = std::function<void()>;

    // The beep is replaceable so that tests can count it.
    explicit PrehravacZvuku(Pipnuti pipnuti = {}, QObject* rodic = nullptr);

    // A path relative to the working folder, as the race names its sounds; when it is not
    // there, the same path beside the executable or in the installed data (UmisteniSouboru).
    void prehraj(const QString& cesta);

    // A sound plays: from prehraj() of a playable file for the length its header gives (the
    // audio backend's own report of the end comes seconds late on some outputs), or until the
    // backend reports the end of a file of another kind.
    bool hraje() const;

    // What was asked for, for tests: the last path and how many sounds in all.
    const QString& posledni() const { return posledni_; }
    int pocetPozadavku() const { return pocetPozadavku_; }

  signals:
    // The sound that was playing has ended or could not be played; not sent for a sound cut
    // off by the next one, which then plays.
    void dohral();

  private:
    void zastavAktualni();
    void priZmeneStavu();
    void priKonciPrehravani();

    Pipnuti pipnuti_;
    QPointer<QSoundEffect> aktualni_;
    QTimer konec_;  // the current sound's length, when its header gives it
    bool podleDelky_ = false;
    QString posledni_;
    int pocetPozadavku_ = 0;
};

}  // namespace vorlenta
