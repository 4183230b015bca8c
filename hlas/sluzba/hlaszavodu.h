#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "frontaohlaseni.h"
#include "hlasatel.h"
#include "moznostihlasu.h"
#include "snimekzavodu.h"

namespace vorlenta {

class Mluvci;
class PrenosZavodu;

// The Czech voice of the race. It follows the race feed, puts what is worth saying into its
// queue and says one thing at a time, never while the race's own sounds play (the start lights,
// the lap and finish sounds): it waits until they have ended, and says nothing during the start
// sequence. A new race, or a race reset, forgets what was waiting.
class HlasZavodu : public QObject {
    Q_OBJECT
  public:
    using ZvukHraje = std::function<bool()>;

    // zvukHraje tells whether a race sound plays; zvukDohral() is to be called when it ends.
    HlasZavodu(const PrenosZavodu& prenos, Mluvci& mluvci, ZvukHraje zvukHraje,
               QObject* rodic = nullptr);

    void nastav(const MoznostiHlasu& moznosti);
    const MoznostiHlasu& moznosti() const { return moznosti_; }

    // A race sound has ended: the voice may speak after a short pause.
    void zvukDohral();
    // The pause after a race sound, ms: a sound is heard a little later than it was asked for,
    // by the audio output's latency.
    void nastavPauzuPoZvuku(int ms) { poZvuku_.setInterval(ms); }

    // Something beyond the race to say (the club evening's next heat), after what waits; a new
    // race forgets it unsaid. Each part up to a semicolon is a piece of its own, so that the
    // speaker keeps a racer's part for the next time.
    void ohlas(const std::string& text, std::int64_t t);

    bool mluvi() const { return mluvi_; }
    const FrontaOhlaseni& fronta() const { return fronta_; }

  signals:
    // An announcement is handed to the speaker now.
    void rika(const vorlenta::Ohlaseni& ohlaseni);

  private:
    void priSnimku(const SnimekPtr& snimek);
    void novyZavod();
    void pripravJmena(const SnimekZavodu& snimek);
    void zkusMluvit();
    bool platne(const Ohlaseni& ohlaseni) const;
    bool podleTabule(Ohlaseni& ohlaseni) const;
    void dorekl();

    const PrenosZavodu& prenos_;
    Mluvci& mluvci_;
    ZvukHraje zvukHraje_;
    MoznostiHlasu moznosti_;
    Hlasatel hlasatel_;
    FrontaOhlaseni fronta_;
    QTimer poZvuku_;
    std::set<std::string> pripravenaJmena_;
    std::int32_t cisloZavodu_ = -1;
    FazeZavodu faze_ = FazeZavodu::ceka;
    std::int32_t reklVedouciho_ = -1;  // the leader last said
    bool mluvi_ = false;
};

}  // namespace vorlenta
