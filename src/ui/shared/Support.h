// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QUrl>

// What the support menu needs from outside the window: the running version, the three web
// addresses fixed at build time and the browser hand-off. The command table owns the one
// instance (its link commands open through it); QML reads it as the `Support` singleton.
class Support : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString website READ website CONSTANT)
    Q_PROPERTY(QString shareAddress READ shareAddress CONSTANT)
    Q_PROPERTY(QString iconRequest READ iconRequest CONSTANT)
    // A callable given the address text instead of the desktop's browser; tests record with it.
    // Undefined (the default) opens the browser.
    Q_PROPERTY(QJSValue opener READ opener WRITE setOpener NOTIFY openerChanged)

public:
    explicit Support(QObject *parent = nullptr);

    // The build's version, or "dev" when the build has none.
    QString version() const { return versionOr(QStringLiteral(PICTAVO_VERSION)); }
    QString website() const;
    // The post composer, carrying the website's address and our line.
    QString shareAddress() const;
    QString iconRequest() const;

    QJSValue opener() const { return m_opener; }
    void setOpener(const QJSValue &opener);

    // Hands a web address (http or https with a host) to the opener; anything else is dropped.
    // Returns whether it was handed over.
    Q_INVOKABLE bool open(const QString &address);

    static QString versionOr(const QString &built);
    static QString composeShare(const QString &composer, const QString &website);

Q_SIGNALS:
    void openerChanged();

private:
    QJSValue m_opener;
};
