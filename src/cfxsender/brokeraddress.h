#pragma once

#include "phrase.h"

#include <QString>

// Where a station's CFX messages go: an AMQP 1.0 broker and the address on
// it (an exchange or a queue), from one URL such as
// "amqps://station-7@broker.line.example:5671/exchange/cfx". The address is
// the URL's path without its first slash, as Qpid Proton takes it; a
// RabbitMQ address that begins with a slash keeps it after that one.
struct BrokerAddress
{
    bool tls = false; // amqps
    QString host;
    int port = 5672; // 5671 for amqps
    QString user; // from the URL; the password never is
    QString target; // the link's target address

    // "amqp://host:port", for the connection, without the user or the target.
    QString connection_url() const;
    // The URL as a person reads it: the user and the target, no password.
    QString shown() const;

    // Empty with *problem when url is not one. The problem shows the text
    // as a person can read it: control characters as \xNN, a long one cut.
    static BrokerAddress parse(const QString &text, Phrase *problem);
    // A value given on a command line, as an error says it back.
    static QString said_back(const QString &value);
};
