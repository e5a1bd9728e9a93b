// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "../unit/updates/FeedServer.h"

#include <QObject>
#include <QStringList>

// Points the update checker at a local feed that says we are up to date, and records the
// alerts it would show, so views that start checks can be tested without the network.
class FeedProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int requests READ requests NOTIFY changed)
    Q_PROPERTY(QStringList alerts READ alerts NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)

public:
    FeedProbe();

    int requests() const { return int(m_server.requests().size()); }
    QStringList alerts() const { return m_alerts; }
    bool checking() const;
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();

private:
    FeedServer m_server;
    QStringList m_alerts;
};
