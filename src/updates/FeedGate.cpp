// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "updates/FeedGate.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QtEndian>

#include <sys/socket.h>

namespace {

// What the relay holds for a client that reads slowly: past it, it stops reading the server.
constexpr qint64 window = 64 * 1024;

// 24 bytes are filled as six 32-bit numbers and become 32 ASCII characters without padding, well
// within the 255 that a SOCKS length byte can express.
QByteArray randomText()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / 4);
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// A close that the other end sees as a reset, not an end of stream: it fails a read at once
// instead of after whatever is still in its receive buffer.
void reset(QTcpSocket *socket)
{
    // The descriptor is -1 once the socket is closed; then there is nothing to set the option on.
    const qintptr fd = socket->socketDescriptor();
    if (fd >= 0) {
        const linger now{1, 0};
        ::setsockopt(int(fd), SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
    // Comes after the option, because closing with a zero linger time is what sends the reset.
    socket->abort();
}

} // namespace

// One client connection and its server side. readClient takes the state as far as connecting, and
// connected() sets relaying. The socket handlers hold plain pointers to it, so being in m_links is
// what shows that a link still exists; drop() alone deletes it.
struct FeedGate::Link {
    enum class State { greeting, password, request, connecting, relaying };
    QTcpSocket *client = nullptr;
    QTcpSocket *server = nullptr;
    State state = State::greeting;
    QByteArray in; // the client's handshake bytes not yet taken
};

FeedGate::FeedGate(qint64 maxBytes, QObject *parent)
    : QObject(parent), m_user(randomText()), m_password(randomText()), m_left(maxBytes)
{
    m_server.setMaxPendingConnections(8);
    // Port 0 lets the system pick a free one, which proxy() reads back. If listening fails,
    // proxy() has no value.
    if (m_server.listen(QHostAddress::LocalHost, 0))
        connect(&m_server, &QTcpServer::newConnection, this, &FeedGate::accept);
}

FeedGate::~FeedGate()
{
    // Links have no QObject parent, so they are freed here.
    close();
}

std::optional<QNetworkProxy> FeedGate::proxy() const
{
    if (!m_server.isListening())
        return std::nullopt;
    return QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"),
                         m_server.serverPort(), QString::fromLatin1(m_user),
                         QString::fromLatin1(m_password));
}

void FeedGate::close()
{
    // Stops listening before the links go, so none is added meanwhile. Calling close() again is
    // harmless.
    m_server.close();
    while (!m_links.isEmpty())
        drop(m_links.first());
}

void FeedGate::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        auto *link = new Link;
        link->client = client;
        // The socket starts as a child of m_server; the gate takes it over.
        client->setParent(this);
        m_links.append(link);
        connect(client, &QTcpSocket::readyRead, this, [this, link] { readClient(link); });
        connect(client, &QTcpSocket::disconnected, this, [this, link] { drop(link); });
        // Each time the client takes some bytes, pump() can fetch more from the server.
        connect(client, &QTcpSocket::bytesWritten, this, [this, link] { pump(link); });
    }
}

// Each stage returns while its message is incomplete and resumes at the same state with the next
// bytes. The stages are separate ifs, so messages that arrive together are handled in one call.
void FeedGate::readClient(Link *link)
{
    if (link->state == Link::State::relaying) {
        link->server->write(link->client->readAll());
        return;
    }
    link->in += link->client->readAll();
    const QByteArray &in = link->in;
    // Deletes the link, and with it the buffer `in` refers to, so callers must return at once.
    const auto refuse = [&](const QByteArray &answer) {
        link->client->write(answer);
        link->client->flush();
        drop(link);
    };
    if (link->state == Link::State::greeting) {
        // Version, method count, then the methods: 05 02 00 02 is complete at 2 + 2 = 4 bytes. The
        // cast keeps counts above 127 from turning negative where char is signed.
        if (in.size() < 2 || in.size() < 2 + quint8(in[1]))
            return;
        // Only the password method: a connection that does not know it is no check of ours.
        if (in[0] != 5 || !in.mid(2, quint8(in[1])).contains('\x02'))
            return refuse(QByteArray("\x05\xFF", 2));
        link->in.remove(0, 2 + quint8(in[1]));
        link->client->write(QByteArray("\x05\x02", 2));
        link->state = Link::State::password;
    }
    if (link->state == Link::State::password) {
        // The order matters: the second test proves that the password's length byte exists before
        // the third reads it. With 32 characters each, that byte is at index 34 and the message
        // takes 3 + 32 + 32 = 67 bytes.
        if (in.size() < 2 || in.size() < 3 + quint8(in[1])
            || in.size() < 3 + quint8(in[1]) + quint8(in[2 + quint8(in[1])]))
            return;
        const qsizetype userLength = quint8(in[1]);
        const qsizetype passwordLength = quint8(in[2 + userLength]);
        if (in[0] != 1 || in.mid(2, userLength) != m_user
            || in.mid(3 + userLength, passwordLength) != m_password)
            return refuse(QByteArray("\x01\x01", 2));
        link->in.remove(0, 3 + userLength + passwordLength);
        link->client->write(QByteArray("\x01\x00", 2));
        link->state = Link::State::request;
    }
    if (link->state == Link::State::request) {
        // Five bytes make in[4] readable, the length byte when the address is a host name.
        if (in.size() < 5)
            return;
        QString host;
        // Moves from the start of the address to the port behind it: 8 for IPv4, 20 for IPv6, and
        // 4 + 1 + 11 = 16 for a name of 11 characters, whose request is 18 bytes long.
        qsizetype at = 4;
        switch (in[3]) {
        case 1:
            if (in.size() < 10)
                return;
            host = QHostAddress(qFromBigEndian<quint32>(in.constData() + 4)).toString();
            at += 4;
            break;
        case 3:
            if (in.size() < 5 + quint8(in[4]) + 2)
                return;
            host = QString::fromLatin1(in.mid(5, quint8(in[4])));
            at += 1 + quint8(in[4]);
            break;
        case 4:
            if (in.size() < 22)
                return;
            host = QHostAddress(reinterpret_cast<const quint8 *>(in.constData() + 4)).toString();
            at += 16;
            break;
        default: return refuse(QByteArray("\x05\x08\x00\x01\x00\x00\x00\x00\x00\x00", 10));
        }
        if (in[0] != 5 || in[1] != 1) // CONNECT only
            return refuse(QByteArray("\x05\x07\x00\x01\x00\x00\x00\x00\x00\x00", 10));
        const quint16 port = qFromBigEndian<quint16>(in.constData() + at);
        // Empties the whole buffer, relying on the client to wait for the answer. Bytes that come
        // while connecting gather here until connected() sends them.
        link->in.clear();
        link->state = Link::State::connecting;
        link->server = new QTcpSocket(this);
        // Read no further ahead of the client than the window.
        link->server->setReadBufferSize(window);
        connect(link->server, &QTcpSocket::connected, this, [this, link] { connected(link); });
        connect(link->server, &QTcpSocket::readyRead, this, [this, link] { pump(link); });
        connect(link->server, &QTcpSocket::disconnected, this, [this, link] {
            // Passes on what the server left behind. This can exceed the limit and delete the
            // link, hence the check that follows.
            pump(link, true);
            if (m_links.contains(link))
                link->client->disconnectFromHost(); // once what is written has gone
        });
        connect(link->server, &QTcpSocket::errorOccurred, this,
                [this, link](QAbstractSocket::SocketError error) {
                    // A close by the server is left to the disconnected handler. The link is
                    // looked up before it is used, as it may be gone.
                    if (error == QAbstractSocket::RemoteHostClosedError || !m_links.contains(link))
                        return;
                    if (link->state == Link::State::connecting)
                        link->client->write(
                            QByteArray("\x05\x01\x00\x01\x00\x00\x00\x00\x00\x00", 10));
                    link->client->disconnectFromHost();
                });
        link->server->connectToHost(host, port);
    }
}

void FeedGate::connected(Link *link)
{
    // Until this is set pump() passes nothing, so the client gets the success answer ahead of any
    // server data.
    link->state = Link::State::relaying;
    link->client->write(QByteArray("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10));
    if (!link->in.isEmpty())
        link->server->write(std::exchange(link->in, QByteArray()));
}

// Holds the server back when the client is slow: once 64 KiB wait to be written, reading stops,
// the server socket's bounded buffer fills and TCP slows the sender. A chunk may start just below
// that mark, so up to 16 KiB more can be queued.
void FeedGate::pump(Link *link, bool all)
{
    if (!m_links.contains(link) || !link->server || link->state != Link::State::relaying)
        return;
    // Once the server has closed, whatever it sent goes on; before, only as the client reads.
    while (link->server->bytesAvailable() > 0 && (all || link->client->bytesToWrite() < window)) {
        const QByteArray data = link->server->read(16 * 1024);
        // The allowance is shared by all links. With 20000 bytes, a first chunk of 16384 leaves
        // 3616 and a second one ends the gate without being passed on; exactly 20000 would still
        // go through.
        m_left -= data.size();
        if (m_left < 0) {
            // More than any feed: the check is over, whatever Qt's thread is doing.
            m_overflowed = true;
            // Deletes this link too, so nothing may touch it afterwards.
            close();
            return;
        }
        link->client->write(data);
    }
}

void FeedGate::drop(Link *link)
{
    // Compares the pointer without following it, so a second call for a link already dropped does
    // nothing.
    if (!m_links.removeOne(link))
        return;
    // Disconnected first, so that no signal of the sockets comes back here for this link.
    link->client->disconnect(this);
    reset(link->client);
    // Deferred, because drop() can run inside a signal of this very socket.
    link->client->deleteLater();
    if (link->server) {
        // Otherwise abort() could emit disconnected and call pump() for a link that is being taken
        // down.
        link->server->disconnect(this);
        link->server->abort();
        link->server->deleteLater();
    }
    delete link;
}
