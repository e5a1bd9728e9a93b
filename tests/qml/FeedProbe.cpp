// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FeedProbe.h"

#include "updates/Updates.h"

// Sets the update checker's services so a check gets version 0.0.1 from a local server while the
// app counts as 1.0; an alert is recorded, signalled and answered with -1, and opening a link does
// nothing.
FeedProbe::FeedProbe()
{
    m_server.respond(200, R"({"version": "0.0.1", "url": "https://example.org/dl"})");
    Updates::Services services = Updates::defaults();
    services.feedHost = m_server.host();
    services.current = QStringLiteral("1.0");
    services.present = [this](const Updates::Alert &alert) {
        m_alerts.append(alert.title);
        Q_EMIT changed();
        return -1;
    };
    services.open = [](const QUrl &) {};
    Updates::setServices(std::move(services));
}

bool FeedProbe::checking() const
{
    return Updates::isChecking();
}

void FeedProbe::reset()
{
    m_alerts.clear();
    Q_EMIT changed();
}
