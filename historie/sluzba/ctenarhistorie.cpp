#include "ctenarhistorie.h"

#include <QPointer>
#include <utility>

#include "chybahistorie.h"
#include "databaze.h"
#include "souborhistorie.h"

namespace vorlenta {

// Lives on the reader's thread with the connection.
class CtenarHistorie::Pracovnik : public QObject {
  public:
    Pracovnik(std::string soubor, CtenarHistorie& ctenar)
        : soubor_(std::move(soubor)), ctenar_(ctenar) {}

    // The answer goes through the reader, which lives on the askers' thread until this thread
    // has ended: the asker is looked at there, never from here.
    void odpovez(const QPointer<QObject>& kontext, const Otazka& otazka, const Chyba& chyba) {
        Odpoved odpoved;
        try {
            if (!databaze_) {
                databaze_ = otevriKeCteni(soubor_);
            }
            odpoved = otazka(databaze_.get());
        } catch (const ChybaHistorie& selhani) {
            // A file that appears or is mended later is opened anew at the next question.
            databaze_.reset();
            odpoved = [chyba, duvod = QString::fromStdString(duvodChyby(selhani.kod()))] {
                chyba(duvod);
            };
        }
        if (odpoved) {
            QMetaObject::invokeMethod(
                &ctenar_,
                [kontext, odpoved = std::move(odpoved)] {
                    if (kontext) {
                        odpoved();
                    }
                },
                Qt::QueuedConnection);
        }
    }

  private:
    std::string soubor_;
    CtenarHistorie& ctenar_;
    std::unique_ptr<Databaze> databaze_;
};

CtenarHistorie::CtenarHistorie(QString soubor, QObject* rodic)
    : QObject(rodic), pracovnik_(new Pracovnik(soubor.toStdString(), *this)) {
    pracovnik_->moveToThread(&vlakno_);
    vlakno_.setObjectName(QStringLiteral("cteni historie"));
    vlakno_.start();
}

CtenarHistorie::~CtenarHistorie() {
    vlakno_.requestInterruption();
    vlakno_.quit();
    vlakno_.wait();
    delete pracovnik_;
}

void CtenarHistorie::zeptej(QObject* kontext, Otazka otazka, Chyba chyba) {
    QMetaObject::invokeMethod(
        pracovnik_,
        [p = pracovnik_, k = QPointer<QObject>(kontext), o = std::move(otazka),
         c = std::move(chyba)] {
            // The window went while the question waited: nobody wants the answer.
            if (!QThread::currentThread()->isInterruptionRequested()) {
                p->odpovez(k, o, c);
            }
        },
        Qt::QueuedConnection);
}

void CtenarHistorie::pockej() {
    QMetaObject::invokeMethod(
        pracovnik_, [] {}, Qt::BlockingQueuedConnection);
}

}  // namespace vorlenta
