// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QUrl>

#include <atomic>
#include <thread>
#include <vector>

// A one-route HTTP server on 127.0.0.1 that records every request and answers each with the
// same canned response, never answers at all, or answers as a hostile server would: the
// response one byte at a time, a body that never ends, or headers that never end.
class FeedServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    FeedServer();
    ~FeedServer() override;

    void respond(int status, const QByteArray &body);
    // Header lines ("Name: value\r\n" each) sent with the canned response.
    void addHeaders(const QByteArray &lines) { m_extraHeaders = lines; }
    void neverAnswer() { m_mode = Mode::silent; }
    // The canned headers at once, then the body one byte every interval.
    void trickle(int intervalMs)
    {
        m_mode = Mode::trickle;
        m_interval = intervalMs;
    }
    // A 200 with no length whose body goes on for as long as the client reads it.
    void endlessBody() { m_mode = Mode::endless; }
    // A 200 status line, then header lines ("X-A: aaa…") for as long as the client reads them,
    // or one header line that never ends.
    void endlessHeaders() { m_mode = Mode::endlessHeaders; }
    void endlessHeaderLine() { m_mode = Mode::endlessHeaderLine; }
    void answerNormally() { m_mode = Mode::answer; }
    // Bytes of body or headers written to clients so far (endless modes).
    qint64 bodyBytesSent() const { return m_sent; }
    qint64 headerBytesSent() const { return m_headerSent; }
    // Whether a client closed its connection (or it broke) while the headers were being sent.
    bool clientClosed() const { return m_clientClosed; }

    QUrl host() const;
    const QList<Request> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);

    enum class Mode { answer, silent, trickle, endless, endlessHeaders, endlessHeaderLine };
    void trickleTo(QTcpSocket *socket, const QByteArray &body);
    void feedEndlessly(QTcpSocket *socket);
    void headEndlessly(QTcpSocket *socket, bool oneLine);

    QTcpServer m_server;
    Mode m_mode = Mode::answer;
    int m_interval = 0;
    qint64 m_sent = 0;
    // The endless headers are written from threads of their own, as a remote server's would
    // be: nothing the client's thread does (blocking it, too) pauses them.
    std::atomic<qint64> m_headerSent{0};
    std::atomic<bool> m_clientClosed{false};
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_writers;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_extraHeaders;
    QList<Request> m_requests;
};
