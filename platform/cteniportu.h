#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

#include "spojovaczaznamu.h"

namespace vorlenta {

class Casovace;
class SeriovyPort;

// The reading of the track unit's line without holding up the window.
//
// A poll collects the first DELKA_CTENI bytes that arrived since the previous purge, or what
// came before its read limit (timer 9, INTERVAL_LIMITU_CTENI ms), purges the rest and hands
// the block on. The receiver may open a box, and the line is read on while the box waits: the
// polls that its event loop lets through read their own blocks. So a block is handed on from
// the event loop, never from inside the serial layer's notification, which would hear nothing
// more from the line until the box closed.
//
// Fast reading (ctiPrubezne) reads the line as the bytes arrive and hands the whole records on
// at once, a record split between two reads joined. A poll then only waits for the line:
// whole records end it (they go to the records' receiver), the read limit or a lost port hands
// what was left unfinished to the poll's receiver.
class CteniPortu : public QObject {
    Q_OBJECT
  public:
    static constexpr qint64 DELKA_CTENI = 636;

    using Prijemce = std::function<void(const QByteArray& blok)>;

    // Takes the ticks of the read limit's timer for as long as it lives.
    CteniPortu(SeriovyPort& port, Casovace& casovace, QObject* rodic = nullptr);
    ~CteniPortu() override;
    CteniPortu(const CteniPortu&) = delete;
    CteniPortu& operator=(const CteniPortu&) = delete;

    // Begins a poll; false (and nothing happens) while another poll waits for the line or for
    // its block to be handed on.
    bool zacni(Prijemce prijemce);
    bool bezi() const { return ceka_ || prijemce_ != nullptr; }

    // Fast reading with the receiver of the whole records ("\r\n" and the records, as
    // SpojovacZaznamu gives them); an empty receiver goes back to polls of blocks.
    void ctiPrubezne(Prijemce zaznamy);
    // The stream begins anew (the port was opened): an unfinished record is dropped.
    void novyZacatek() { spojovac_.znovu(); }

  private:
    void priDatech();
    void ctiZaznamy();
    void dokonci();
    QByteArray vezmiBlok();
    void predejPozdeji();
    void predej();

    SeriovyPort& port_;
    Casovace& casovace_;
    Prijemce prijemce_;  // of the poll that waits, or whose block waits to be handed on
    Prijemce zaznamy_;
    SpojovacZaznamu spojovac_;
    QByteArray blok_;       // the block of the poll that ended
    QByteArray prijate_;    // whole records not yet handed on
    bool ceka_ = false;     // a poll waits for the line
    bool hotovo_ = false;   // the poll ended; its block waits to be handed on
    bool predani_ = false;  // the hand-over is queued
};

}  // namespace vorlenta
