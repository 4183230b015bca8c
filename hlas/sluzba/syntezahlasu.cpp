/*
 * Renders queued texts to WAV files through one external process at a time. The front of ukoly_ is
 * the piece in work and stays there until skonceno() or poLimitu() takes it off, reports it and
 * starts the next. A set proces_ means busy, so both clear it before they emit. Output goes to a
 * ".part" file beside the target and is renamed once it proves good.
 */
#include "syntezahlasu.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorlenta {

namespace {

const QString PROGRAM = QStringLiteral("espeak-ng");
// Czech, a little faster than espeak-ng's own 175 words a minute: a race call is brisk.
const QStringList HLAS = {QStringLiteral("-v"), QStringLiteral("cs"), QStringLiteral("-s"),
                          QStringLiteral("185")};

QString docasna(const QString& cesta) {
    return cesta + QStringLiteral(".part");
}

}  // namespace

SyntezaHlasu::SyntezaHlasu(QObject* rodic) : QObject(rodic) {
    limit_.setSingleShot(true);
    limit_.setInterval(LIMIT_VYROBY_MS);
    connect(&limit_, &QTimer::timeout, this, &SyntezaHlasu::poLimitu);
}

SyntezaHlasu::~SyntezaHlasu() {
    // Disconnected first, because waitForFinished() can emit finished, and its handler would work
    // on the queue and start another process during destruction.
    if (proces_) {
        proces_->disconnect(this);
        proces_->kill();
        proces_->waitForFinished(1000);
    }
}

QString SyntezaHlasu::program() {
    return QStandardPaths::findExecutable(PROGRAM);
}

QString SyntezaHlasu::nastaveniHlasu() {
    return HLAS.join(u' ');
}

void SyntezaHlasu::vyrob(const QString& text, const QString& cesta) {
    ukoly_.push_back({text, cesta});
    spustDalsi();
}

// The text goes in on standard input as UTF-8, so that no name is read as an option.
void SyntezaHlasu::spustDalsi() {
    if (proces_ || ukoly_.empty()) {
        return;
    }
    const QString spustitelny = program();
    // A missing program fails the front piece like any other error; skonceno() then comes back
    // here, so the whole queue is reported piece by piece.
    if (spustitelny.isEmpty()) {
        skonceno(false, QStringLiteral("program %1 nebyl nalezen").arg(PROGRAM));
        return;
    }
    proces_ = new QProcess(this);
    proces_->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    connect(proces_, &QProcess::finished, this, [this](int kod, QProcess::ExitStatus stav) {
        const QString chyba = QString::fromLocal8Bit(proces_->readAllStandardError()).trimmed();
        if (stav != QProcess::NormalExit || kod != 0) {
            skonceno(false, chyba.isEmpty()
                                ? QStringLiteral("%1 skončil s kódem %2").arg(PROGRAM).arg(kod)
                                : chyba);
        } else {
            skonceno(true, {});
        }
    });
    connect(proces_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError chyba) {
        // Only a failed start is handled here, as finished never follows it. A crash emits both
        // signals, and handling it twice would take a second piece off the queue.
        if (chyba == QProcess::FailedToStart) {
            skonceno(false, QStringLiteral("%1 nelze spustit").arg(PROGRAM));
        }
    });
    const Ukol& ukol = ukoly_.front();
    proces_->start(spustitelny, HLAS + QStringList{QStringLiteral("-b"), QStringLiteral("1"),
                                                   QStringLiteral("-w"), docasna(ukol.cesta),
                                                   QStringLiteral("--stdin")});
    proces_->write(ukol.text.toUtf8() + '\n');
    // The end of input tells the process that the text is complete; without it, it would go on
    // waiting on --stdin.
    proces_->closeWriteChannel();
    limit_.start();
}

// A hung process is killed and goes once it has ended; the piece is given up.
void SyntezaHlasu::poLimitu() {
    if (!proces_) {
        return;
    }
    // Letting go of the process first frees the place for the next piece while the killed one is
    // still ending.
    QProcess* proces = std::exchange(proces_, nullptr);
    proces->disconnect(this);
    connect(proces, &QProcess::finished, proces, &QObject::deleteLater);
    proces->kill();
    const Ukol ukol = ukoly_.front();
    ukoly_.pop_front();
    QFile::remove(docasna(ukol.cesta));
    // The limit is rounded up to whole seconds: 10000 ms gives 10, and 200 ms gives 1 rather than
    // 0.
    emit vyprselo(ukol.cesta, QStringLiteral("%1 nedokončil kus fráze do %2 s")
                                  .arg(PROGRAM)
                                  .arg((limit_.interval() + 999) / 1000));
    spustDalsi();
}

void SyntezaHlasu::uvolniProces() {
    limit_.stop();
    if (proces_) {
        proces_->disconnect(this);
        proces_->deleteLater();
        proces_ = nullptr;
    }
}

void SyntezaHlasu::skonceno(bool uspech, const QString& chyba) {
    uvolniProces();
    const Ukol ukol = ukoly_.front();
    ukoly_.pop_front();
    const QString cast = docasna(ukol.cesta);
    if (uspech) {
        // QFile::rename() does not overwrite, so an older file of that name has to go first.
        QFile::remove(ukol.cesta);
        // A clean exit is not enough: a file of 44 bytes or less is no more than a plain WAV
        // header without samples.
        uspech = QFileInfo(cast).size() > 44 && QFile::rename(cast, ukol.cesta);
    }
    QFile::remove(cast);
    emit hotovo(
        ukol.cesta, uspech,
        uspech || !chyba.isEmpty() ? chyba : QStringLiteral("%1 nezapsal zvuk").arg(PROGRAM));
    spustDalsi();
}

}  // namespace vorlenta
