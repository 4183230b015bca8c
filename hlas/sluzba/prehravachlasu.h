#pragma once

#include <QAudioFormat>
#include <QAudioSink>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "zdrojvzorku.h"
#include "zvukhlasu.h"

namespace vorlenta {

// The voice's own channel: an audio output of its own on the default device, beside the one
// the race's sounds use, one phrase at a time.
class PrehravacHlasu : public QObject {
    Q_OBJECT
  public:
    explicit PrehravacHlasu(QObject* rodic = nullptr);
    ~PrehravacHlasu() override;

    // Plays the phrase; dohral() follows when it has been heard, or at once (from the event
    // loop) when there is no output to play it on.
    void prehraj(Vzorky vzorky);
    // Stops the phrase, without dohral().
    void zastav();
    bool hraje() const { return vystup_ != nullptr; }

  signals:
    // The output took the phrase's first samples.
    void prvniVzorek();
    void dohral();

  private:
    void priZmeneStavu();
    void zacalo();
    void dohrano();

    QAudioFormat format_;
    QPointer<QAudioSink> vystup_;
    QPointer<ZdrojVzorku> zdroj_;
    QTimer konec_;            // the phrase's length from its first samples: when it has been heard
    int delka_ = 0;           // ms
    bool vycerpano_ = false;  // the output has taken every sample
};

}  // namespace vorlenta
