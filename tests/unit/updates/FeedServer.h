#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QUrl>

// A one-route HTTP server on 127.0.0.1 that records every request and answers each with the
// same canned response, never answers at all, or answers as a hostile server would: the
// response one byte at a time, or a body that never ends.
class FeedServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    FeedServer();

    void respond(int status, const QByteArray &body);
    void neverAnswer() { m_mode = Mode::silent; }
    // The canned headers at once, then the body one byte every interval.
    void trickle(int intervalMs)
    {
        m_mode = Mode::trickle;
        m_interval = intervalMs;
    }
    // A 200 with no length whose body goes on for as long as the client reads it.
    void endlessBody() { m_mode = Mode::endless; }
    void answerNormally() { m_mode = Mode::answer; }
    // Bytes of body written to clients so far (endless mode).
    qint64 bodyBytesSent() const { return m_sent; }

    QUrl host() const;
    const QList<Request> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);

    enum class Mode { answer, silent, trickle, endless };
    void trickleTo(QTcpSocket *socket, const QByteArray &body);
    void feedEndlessly(QTcpSocket *socket);

    QTcpServer m_server;
    Mode m_mode = Mode::answer;
    int m_interval = 0;
    qint64 m_sent = 0;
    int m_status = 200;
    QByteArray m_body;
    QList<Request> m_requests;
};
