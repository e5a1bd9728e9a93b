// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QTcpServer>

#include <optional>

class QTcpSocket;

// The one way out of an update check: a SOCKS5 relay on 127.0.0.1, for one check's network
// manager only (it knows the random password), that passes no more than maxBytes from the
// servers in all and ends every connection the moment it is closed.
//
// Qt 6.4 reads a reply's headers a byte at a time on its own thread, without a limit, and does
// not return to its event loop while they keep coming, so an abort never reaches it and the
// connection and its memory grow for as long as the server sends. A reset from this end fails
// that read at once.
class FeedGate : public QObject {
public:
    explicit FeedGate(qint64 maxBytes, QObject *parent = nullptr);
    ~FeedGate() override;

    // The proxy to give the manager; no value when no port on 127.0.0.1 could be had.
    std::optional<QNetworkProxy> proxy() const;
    // Resets every connection and takes no more.
    void close();
    // Whether the servers sent more than maxBytes (and were cut off).
    bool overflowed() const { return m_overflowed; }

private:
    struct Link;
    void accept();
    void readClient(Link *link);
    void connected(Link *link);
    void pump(Link *link, bool all = false);
    void drop(Link *link);

    QTcpServer m_server;
    QByteArray m_user;
    QByteArray m_password;
    qint64 m_left;
    bool m_overflowed = false;
    QList<Link *> m_links;
};
