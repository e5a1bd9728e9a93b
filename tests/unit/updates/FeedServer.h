#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTcpServer>
#include <QUrl>

// A one-route HTTP server on 127.0.0.1 that records every request and answers each with the
// same canned response, or never answers at all.
class FeedServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    FeedServer();

    void respond(int status, const QByteArray &body);
    void neverAnswer() { m_silent = true; }

    QUrl host() const;
    const QList<Request> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    bool m_silent = false;
    int m_status = 200;
    QByteArray m_body;
    QList<Request> m_requests;
};
