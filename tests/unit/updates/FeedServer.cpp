// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FeedServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

// Accepts connections on a free loopback port, gathers each request up to its blank line, records
// it and then answers as the current mode says. The plain, trickled and endless-body answers are
// written through the QTcpSocket, so the event loop must run for them to move. The endless headers
// are the exception: a separate thread writes them on a duplicate of the socket's descriptor until
// the client closes or the destructor stops it.
FeedServer::FeedServer()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

void FeedServer::respond(int status, const QByteArray &body)
{
    m_status = status;
    m_body = body;
}

QUrl FeedServer::host() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void FeedServer::serve(QTcpSocket *socket)
{
    // A request can arrive in several pieces, so what came so far is kept in a property of the
    // socket until the blank line shows up.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    socket->setProperty("buffer", QByteArray());

    const QList<QByteArray> lines = buffer.left(end).split('\n');
    Request request;
    // A first line of GET /linux/latest.json HTTP/1.1 gives the method GET and the path
    // /linux/latest.json. For a missing part value() gives an empty array, where an index would be
    // out of range.
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.path = start.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    // Recorded before the mode is looked at, so a request that gets no answer still counts.
    m_requests.append(request);
    switch (m_mode) {
    case Mode::silent: return;
    case Mode::endless: feedEndlessly(socket); return;
    case Mode::endlessHeaders:
    case Mode::endlessHeaderLine: headEndlessly(socket, m_mode == Mode::endlessHeaderLine); return;
    case Mode::answer:
    case Mode::trickle: break;
    }

    const QByteArray reason = m_status == 200 ? "OK" : "Not Found";
    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + ' ' + reason
                  + "\r\nContent-Type: application/json\r\nContent-Length: "
                  + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n" + m_extraHeaders
                  + "\r\n");
    if (m_mode == Mode::trickle) {
        trickleTo(socket, m_body);
        return;
    }
    socket->write(m_body);
    socket->disconnectFromHost();
}

void FeedServer::trickleTo(QTcpSocket *socket, const QByteArray &body)
{
    // The timer belongs to the socket and ends with it. The connection is not closed after the
    // last byte: Content-Length tells the client that the body is complete.
    auto *timer = new QTimer(socket);
    auto at = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, body, at] {
        if (*at < body.size() && socket->state() == QAbstractSocket::ConnectedState)
            socket->write(body.mid((*at)++, 1));
    });
    timer->start(m_interval);
}

void FeedServer::feedEndlessly(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"
                  "{\"version\":\"9\",\"url\":\"https://pictavo.test/\",\"notes\":\"");
    static const QByteArray chunk(16 * 1024, 'x');
    auto more = [this, socket] {
        // Tops up the queue only while it holds less than one chunk, so under 32 KiB wait in the
        // socket's buffer however slowly the client reads.
        while (socket->state() == QAbstractSocket::ConnectedState
               && socket->bytesToWrite() < chunk.size()) {
            socket->write(chunk);
            m_sent += chunk.size();
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

void FeedServer::headEndlessly(QTcpSocket *socket, bool oneLine)
{
    // The thread gets a descriptor of its own, which stays valid when the QTcpSocket closes its
    // one, and closes it itself at the end.
    const int fd = ::dup(int(socket->socketDescriptor()));
    m_writers.emplace_back([this, fd, oneLine] {
        const QByteArray line = "X-A: " + QByteArray(1000, 'a') + "\r\n";
        const QByteArray run(1024, 'a');
        QByteArray chunk = oneLine ? "HTTP/1.1 200 OK\r\nX-A: " : "HTTP/1.1 200 OK\r\n";
        while (!m_stop) {
            // The 50 ms limit lets the loop look at m_stop even when the client has stopped
            // reading.
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            // A closed connection fails the write (or shows as an error or hang-up).
            const ssize_t n = (p.revents & (POLLERR | POLLHUP))
                                  ? -1
                                  : ::send(fd, chunk.constData(), size_t(chunk.size()),
                                           MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                m_clientClosed = true;
                break;
            }
            if (n > 0) {
                m_headerSent += n;
                // After a partial send the rest goes out first: if 600 of a line's 1007 bytes
                // went, the next send starts with the other 407. Otherwise a header line would
                // break off in the middle.
                chunk = n < chunk.size() ? chunk.mid(n) : (oneLine ? run : line);
            }
        }
        ::close(fd);
    });
}

FeedServer::~FeedServer()
{
    // Must be set before the joins, or a thread whose client is still reading would never end.
    // Destroying a std::thread that was not joined would terminate the program.
    m_stop = true;
    for (std::thread &t : m_writers)
        t.join();
}
