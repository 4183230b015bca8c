#pragma once

// Debian's mosquitto broker for a test: on 127.0.0.1, on a free port, with a configuration and
// a persistence file of the test's own (never the system's), stopped and started again at will
// on the same port; and mosquitto_sub as a subscriber that keeps its session across a restart.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vorlenta::test {

class BrokerVTestu {
  public:
    // uzivatel non-empty: only that user with that password may connect. tls: only TLS, with a
    // certificate for 127.0.0.1 from an authority of the test's own (certifikatAutority()).
    explicit BrokerVTestu(const QString& uzivatel = {}, const QString& heslo = {},
                          bool tls = false);
    ~BrokerVTestu();
    BrokerVTestu(const BrokerVTestu&) = delete;
    BrokerVTestu& operator=(const BrokerVTestu&) = delete;

    // True once the broker takes connections (within 10 s).
    bool spust();
    // The broker ends as on a shutdown: it keeps its sessions in its persistence file.
    void zastav();

    int port() const { return port_; }
    QString certifikatAutority() const;
    const QString& chyba() const { return chyba_; }

  private:
    QString tls();

    QTemporaryDir slozka_;
    int port_ = 0;
    QProcess proces_;
    QString chyba_;
};

// mosquitto_sub on `tema` with QoS 1 and a persistent session: what it got, one payload a
// line, and whether it has subscribed.
class OdberatelVTestu {
  public:
    // volby: mosquitto_sub's further options (user and password, the authority for TLS).
    OdberatelVTestu(int port, const QString& tema, const QStringList& volby = {});
    ~OdberatelVTestu();
    OdberatelVTestu(const OdberatelVTestu&) = delete;
    OdberatelVTestu& operator=(const OdberatelVTestu&) = delete;

    // True once the broker has confirmed the subscription (within 10 s), counted from the start
    // or from a connection after a restart of the broker.
    bool pockejNaOdber(int kolikrat = 1);
    // The payloads got so far, each a line; true once there are `pocet` of them (within 20 s).
    bool pockejNaZpravy(qsizetype pocet);
    const QList<QByteArray>& zpravy() const { return zpravy_; }

  private:
    void ctiVystup();

    QProcess proces_;
    QByteArray zbytek_;
    QList<QByteArray> zpravy_;
    int odberu_ = 0;
};

}  // namespace vorlenta::test
