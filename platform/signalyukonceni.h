#pragma once

#include <QObject>
#include <array>
#include <csignal>

class QSocketNotifier;

namespace vorlenta {

// The signals that end the program from outside: SIGTERM (a shutdown of the machine, `kill`),
// SIGINT (Ctrl+C in the terminal it was started from) and SIGHUP (the session or its terminal
// ends). Each is a normal end, told to the event loop: the handler only writes the signal's
// number into a socket pair, whose other end a QSocketNotifier reads, so that nothing but that
// one write runs inside the handler. One in a process; the signals' earlier handling comes
// back when it goes.
class SignalyUkonceni : public QObject {
    Q_OBJECT
  public:
    explicit SignalyUkonceni(QObject* rodic = nullptr);
    ~SignalyUkonceni() override;
    SignalyUkonceni(const SignalyUkonceni&) = delete;
    SignalyUkonceni& operator=(const SignalyUkonceni&) = delete;

    static constexpr std::array SIGNALY = {SIGTERM, SIGINT, SIGHUP};

  signals:
    // From the event loop, once for every signal that came.
    void ukonceni(int signal);

  private:
    void precti();

    std::array<int, 2> dvojice_{-1, -1};
    QSocketNotifier* oznamovac_ = nullptr;
    std::array<struct sigaction, SIGNALY.size()> predtim_{};
};

}  // namespace vorlenta
