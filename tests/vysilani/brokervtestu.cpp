/*
 * Runs a private mosquitto broker and a mosquitto_sub subscriber as child processes for the
 * broadcasting tests. The broker's constructor only prepares things: it picks a port and writes
 * the password file, certificates and configuration into a temporary folder. Starting and stopping
 * then reuse that folder and port, so sessions persisted at a stop are there at the next start.
 * The subscriber starts in its constructor, and its output is cut into lines and sorted into
 * payloads and subscription confirmations. Its waiting methods run the Qt event loop, which is
 * what lets that output arrive.
 */
#include "brokervtestu.h"

#include <pwd.h>
#include <unistd.h>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace vorlenta::test {
namespace {

// Port 0 lets the system choose. The server closes when it goes out of scope on return, which
// leaves the number free for mosquitto to bind.
int volnyPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// One probe of at most 200 ms; spust() repeats it until the broker answers. The socket's
// destructor drops the connection again, so a probe leaves no client behind.
bool prijimaSpojeni(int port) {
    QTcpSocket soket;
    soket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return soket.waitForConnected(200);
}

// Started as root, mosquitto would become the user "mosquitto", who may not read the test's
// folder: it stays the user who runs the test.
QString uzivatelBrokeru() {
    const passwd* ja = ::getpwuid(::getuid());
    return ::getuid() == 0 && ja != nullptr
               ? QStringLiteral("user %1\n").arg(QString::fromLocal8Bit(ja->pw_name))
               : QString();
}

}  // namespace

// The port is chosen once per object and written into the configuration, so a subscriber can
// reconnect to the same address after zastav() and spust().
BrokerVTestu::BrokerVTestu(const QString& uzivatel, const QString& heslo, bool tls)
    : port_(volnyPort()) {
    const QString hesla = slozka_.filePath(QStringLiteral("hesla"));
    QString konfigurace = QStringLiteral(
                              "listener %1 127.0.0.1\n"
                              "persistence true\n"
                              "persistence_location %2/\n"
                              "max_queued_messages 100000\n"
                              "log_dest stderr\n"
                              "log_type error\n")
                              .arg(port_)
                              .arg(slozka_.path()) +
                          uzivatelBrokeru();
    if (uzivatel.isEmpty()) {
        konfigurace += QStringLiteral("allow_anonymous true\n");
    } else {
        // With -b the password comes from the command line, so the tool does not prompt. execute()
        // waits for it to end, so the file exists before the broker can be started.
        QProcess::execute(QStringLiteral("mosquitto_passwd"),
                          {QStringLiteral("-c"), QStringLiteral("-b"), hesla, uzivatel, heslo});
        konfigurace += QStringLiteral("allow_anonymous false\npassword_file %1\n").arg(hesla);
    }
    if (tls) {
        // The certificate options follow the listener line because mosquitto applies them to the
        // listener defined before them.
        konfigurace += this->tls();
    }
    // The file is a local, so it is flushed and closed when the constructor ends, before spust()
    // can hand its path to mosquitto.
    QFile soubor(slozka_.filePath(QStringLiteral("mosquitto.conf")));
    soubor.open(QIODevice::WriteOnly);
    soubor.write(konfigurace.toUtf8());
    proces_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

// Gives just the path; the file exists only if the broker was built with tls.
QString BrokerVTestu::certifikatAutority() const {
    return slozka_.filePath(QStringLiteral("autorita.crt"));
}

// An authority and the broker's certificate for 127.0.0.1, signed by it (EC keys: quick).
QString BrokerVTestu::tls() {
    const auto soubor = [this](const char* nazev) {
        return slozka_.filePath(QString::fromLatin1(nazev));
    };
    // Shared by both key generations. -nodes leaves the keys unencrypted, otherwise openssl would
    // ask for a passphrase.
    const QStringList klic{
        QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    QProcess::execute(
        QStringLiteral("openssl"),
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + klic +
            QStringList{QStringLiteral("-keyout"), soubor("autorita.key"), QStringLiteral("-out"),
                        certifikatAutority(), QStringLiteral("-days"), QStringLiteral("2"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=Autorita testu")});
    // Without -x509 this yields a signing request rather than a self-signed certificate; the
    // authority signs it below.
    QProcess::execute(QStringLiteral("openssl"),
                      QStringList{QStringLiteral("req")} + klic +
                          QStringList{QStringLiteral("-keyout"), soubor("broker.key"),
                                      QStringLiteral("-out"), soubor("broker.csr"),
                                      QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    QFile rozsireni(soubor("rozsireni.cnf"));
    rozsireni.open(QIODevice::WriteOnly);
    rozsireni.write("subjectAltName=IP:127.0.0.1\n");
    // Closing flushes the text to disk; the openssl process started next reads the file by its
    // path.
    rozsireni.close();
    QProcess::execute(
        QStringLiteral("openssl"),
        {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
         soubor("broker.csr"), QStringLiteral("-CA"), certifikatAutority(),
         QStringLiteral("-CAkey"), soubor("autorita.key"), QStringLiteral("-CAcreateserial"),
         QStringLiteral("-out"), soubor("broker.crt"), QStringLiteral("-days"), QStringLiteral("2"),
         QStringLiteral("-extfile"), soubor("rozsireni.cnf")});
    return QStringLiteral("cafile %1\ncertfile %2\nkeyfile %3\n")
        .arg(certifikatAutority(), soubor("broker.crt"), soubor("broker.key"));
}

// Stops the broker while slozka_ still exists, so its last write of the persistence file has a
// place to go.
BrokerVTestu::~BrokerVTestu() {
    zastav();
}

bool BrokerVTestu::spust() {
    proces_.start(QStringLiteral("mosquitto"),
                  {QStringLiteral("-c"), slozka_.filePath(QStringLiteral("mosquitto.conf"))});
    if (!proces_.waitForStarted(5000)) {
        chyba_ = QStringLiteral("mosquitto se nespustil: ") + proces_.errorString();
        return false;
    }
    // A started process is not yet a listening one, hence the polling. On failure chyba_ holds the
    // reason for the test to print.
    if (!QTest::qWaitFor([this] { return prijimaSpojeni(port_); }, 10000)) {
        chyba_ = QStringLiteral("mosquitto nepřijímá spojení na portu %1").arg(port_);
        return false;
    }
    return true;
}

void BrokerVTestu::zastav() {
    if (proces_.state() == QProcess::NotRunning) {
        return;
    }
    // The termination signal lets mosquitto save its sessions before it exits. kill() would skip
    // that, so it is the fallback after 5 s.
    proces_.terminate();
    if (!proces_.waitForFinished(5000)) {
        proces_.kill();
        proces_.waitForFinished(1000);
    }
}

OdberatelVTestu::OdberatelVTestu(int port, const QString& tema, const QStringList& volby) {
    // Connected before the process starts, so no early output is missed.
    QObject::connect(&proces_, &QProcess::readyReadStandardOutput, [this] { ctiVystup(); });
    // -d: the broker's confirmation of the subscription is shown; -c with a fixed id keeps the
    // session (and what the broker holds for it) across a restart of the broker.
    QStringList argumenty{QStringLiteral("-h"),
                          QStringLiteral("127.0.0.1"),
                          QStringLiteral("-p"),
                          QString::number(port),
                          QStringLiteral("-t"),
                          tema,
                          QStringLiteral("-q"),
                          QStringLiteral("1"),
                          QStringLiteral("-c"),
                          QStringLiteral("-i"),
                          QStringLiteral("odberatel-testu"),
                          QStringLiteral("-d")};
    argumenty += volby;
    // Its standard output is a pipe here: a line at a time, not a block.
    proces_.start(QStringLiteral("stdbuf"),
                  QStringList{QStringLiteral("-oL"), QStringLiteral("mosquitto_sub")} + argumenty);
}

OdberatelVTestu::~OdberatelVTestu() {
    // stdbuf replaces itself with mosquitto_sub, so the signal reaches the subscriber itself.
    proces_.terminate();
    if (!proces_.waitForFinished(3000)) {
        proces_.kill();
        proces_.waitForFinished(1000);
    }
}

// Output comes in arbitrary pieces, so an unfinished line waits in zbytek_. After `{"a":1}`, a
// newline and `{"b"`, the first payload is stored and `{"b"` stays for the next call.
void OdberatelVTestu::ctiVystup() {
    zbytek_ += proces_.readAllStandardOutput();
    qsizetype konec = 0;
    while ((konec = zbytek_.indexOf('\n')) >= 0) {
        const QByteArray radek = zbytek_.left(konec);
        zbytek_.remove(0, konec + 1);
        // Payloads are told from the -d messages by their opening brace, so a payload that begins
        // otherwise is not recorded.
        if (radek.startsWith('{')) {
            zpravy_.append(radek);
        } else if (radek.contains("received SUBACK")) {
            ++odberu_;
        }
    }
}

bool OdberatelVTestu::pockejNaOdber(int kolikrat) {
    // The count is never reset: after one restart of the broker, a test waits for 2 to see the
    // renewed subscription.
    return QTest::qWaitFor([&] { return odberu_ >= kolikrat; }, 10000);
}

bool OdberatelVTestu::pockejNaZpravy(qsizetype pocet) {
    return QTest::qWaitFor([&] { return zpravy_.size() >= pocet; }, 20000);
}

}  // namespace vorlenta::test
