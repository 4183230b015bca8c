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
// the race's sounds use, one phrase at a time. An output that has not taken a phrase's first
// samples within LIMIT_ZACATKU_MS is stuck: the phrase is given up and the next one may come.
class PrehravacHlasu : public QObject {
    Q_OBJECT
  public:
    static constexpr int LIMIT_ZACATKU_MS = 3000;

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
    // The output took none of the phrase in time; dohral() follows.
    void zaseklSe();

  private:
    void priZmeneStavu();
    void zacalo();
    void dohrano();

    QAudioFormat format_;
    QPointer<QAudioSink> vystup_;
    QPointer<ZdrojVzorku> zdroj_;
    QTimer konec_;            // the phrase's length from its first samples: when it has been heard
    QTimer hlidac_;           // from the start of a phrase until its first samples
    int delka_ = 0;           // ms
    bool vycerpano_ = false;  // the output has taken every sample
};

}  // namespace vorlenta
