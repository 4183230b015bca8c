/*
 * Brings termination signals out of the signal handler and into the Qt event loop. The handler
 * writes one byte into a socket pair, the notifier on the other end wakes precti, and precti emits
 * ukonceni for each byte it reads. The write end sits in a file-level variable because a handler
 * gets no object pointer.
 */
#include "signalyukonceni.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace vorlenta {

namespace {

// The end of the socket pair the handler writes to; -1 while there is none.
volatile std::sig_atomic_t zapisovaciKonec = -1;

void zachytSignal(int signal) {
    // write may change errno, and the interrupted code may be about to read its own value.
    const int puvodniErrno = errno;
    const char cislo = static_cast<char>(signal);
    // A full pair (signals faster than the loop reads) loses only a repeat of the same end.
    [[maybe_unused]] const ssize_t zapsano = ::write(zapisovaciKonec, &cislo, 1);
    errno = puvodniErrno;
}

}  // namespace

SignalyUkonceni::SignalyUkonceni(QObject* rodic) : QObject(rodic) {
    // Both ends are non-blocking: a full pair cannot stall the handler, and precti's loop ends
    // when a read finds nothing left.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, dvojice_.data()) !=
        0) {
        qWarning("The signals that end the program cannot be caught: no socket pair");
        return;
    }
    // Set before the handlers are installed, so a signal that comes at once finds its descriptor.
    zapisovaciKonec = dvojice_[0];
    oznamovac_ = new QSocketNotifier(dvojice_[1], QSocketNotifier::Read, this);
    connect(oznamovac_, &QSocketNotifier::activated, this, &SignalyUkonceni::precti);
    struct sigaction zachyceni {};
    zachyceni.sa_handler = zachytSignal;
    sigemptyset(&zachyceni.sa_mask);
    zachyceni.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < SIGNALY.size(); ++i) {
        ::sigaction(SIGNALY[i], &zachyceni, &predtim_[i]);
    }
}

SignalyUkonceni::~SignalyUkonceni() {
    if (oznamovac_ == nullptr) {
        return;
    }
    // The earlier handlers return before the pair closes, otherwise a signal in between would
    // write to a closed descriptor.
    for (std::size_t i = 0; i < SIGNALY.size(); ++i) {
        ::sigaction(SIGNALY[i], &predtim_[i], nullptr);
    }
    zapisovaciKonec = -1;
    ::close(dvojice_[0]);
    ::close(dvojice_[1]);
}

void SignalyUkonceni::precti() {
    char cisla[16];
    for (;;) {
        const ssize_t precteno = ::read(dvojice_[1], cisla, sizeof cisla);
        if (precteno <= 0) {
            return;
        }
        for (ssize_t i = 0; i < precteno; ++i) {
            emit ukonceni(cisla[i]);
        }
    }
}

}  // namespace vorlenta
