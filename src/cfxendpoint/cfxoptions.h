#pragma once

#include "cfxendpoint.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <optional>

class QCommandLineParser;

// What a station was asked to tell the line in CFX, as given.
struct CfxChoice
{
    QString url; // --cfx; empty: no CFX
    QString handle; // --cfx-handle; empty: from the station's name
    QString password_file; // --cfx-password-file
    QString ca_file; // --cfx-ca
    QString certificate_file; // --cfx-cert
    QString key_file; // --cfx-key
    QString outbox; // --cfx-outbox
    int heartbeat_s = 60; // --cfx-heartbeat

    bool active() const { return !url.isEmpty(); }
    // The endpoint's settings, its defaults filled in: the handle from
    // station, the outbox beside log or in the service's state folder, the
    // password from its file or the service's credential. None, with why.
    std::optional<CfxEndpoint::Settings> settings(
        const QString &station, const QString &log, QString *problem) const;
    // The endpoint of those settings, its outbox open; none when no CFX was
    // asked for (*problem empty) or it cannot be opened (*problem says why).
    std::unique_ptr<CfxEndpoint> open(
        const QString &station, const QString &log, QString *problem) const;
};

// The --cfx options, for every program that runs a station.
class CfxOptions
{
public:
    CfxOptions();

    QList<QCommandLineOption> all() const;
    QString problem(const QCommandLineParser &parser) const;
    void read(const QCommandLineParser &parser, CfxChoice *choice) const;

    static constexpr int kMostHeartbeatS = 300; // CFX: at least every five minutes
    static constexpr const char *kCredential = "cfx-password";

private:
    QCommandLineOption url;
    QCommandLineOption handle;
    QCommandLineOption password_file;
    QCommandLineOption ca;
    QCommandLineOption certificate;
    QCommandLineOption key;
    QCommandLineOption outbox;
    QCommandLineOption heartbeat;
};
