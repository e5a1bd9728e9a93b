// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkReply;

// The release-feed check: once a day at start-up, and on demand from the menus. Never downloads
// anything itself; a newer version's address goes to the browser. Main thread only.
//
// Stateless apart from the one-check-at-a-time flag and the services the shell installs with
// setServices() (tests install a local feed, a temporary store and recorders).
class Updates {
public:
    // The decoded feed document.
    struct Release {
        QString version;
        QString url;
        std::optional<QString> notes;

        // A JSON object with string `version` and `url`, optional string `notes` (absent or
        // null); other members ignored. Anything else gives no value.
        static std::optional<Release> decode(const QByteArray &body);
    };

    // An informational, application-modal alert. The first button is the default.
    struct Alert {
        QString title;
        QString message;
        QStringList buttons;
    };

    struct Services {
        QSettings *store = nullptr; // the shared per-user store; none: no daily gate
        QUrl feedHost;              // scheme and host; the feed is its /linux/latest.json
        QUrl website;               // home page, opened by "Visit website"
        QString current;            // the running version
        std::chrono::milliseconds timeout{12000}; // for the whole check, whatever arrives
        // Shows the alert modally and returns the index of the pressed button, -1 for none.
        std::function<int(const Alert &)> present;
        // Hands an address to the desktop's browser.
        std::function<void(const QUrl &)> open;
    };

    // The build's feed host, website and version; no store, presenter or opener.
    static Services defaults();
    static void setServices(Services services);
    static const Services &services();

    static QUrl feed();
    static QString current() { return services().current; }

    // The daily silent check; call after the catalog has loaded.
    static void checkInBackground();
    // Starts a check and returns at once; ignored while one is running.
    static void check(bool silent);
    static bool isChecking();

    // Whether version text a is later than b, part by part over the dotted numbers.
    static bool isNewer(QStringView a, QStringView b);
    // The feed's address if it is one we hand to a browser: http or https with a host.
    static std::optional<QUrl> browsableUrl(const QString &text);

    // The largest feed body read; a longer one fails the check as a bad feed. latest.json is a
    // few hundred bytes.
    static constexpr qint64 maxFeedBytes = 64 * 1024;
    // A reply's headers past either limit fail the check as a bad feed.
    static constexpr qint64 maxHeaderBytes = 64 * 1024;
    static constexpr qsizetype maxHeaderLines = 100;
    // All a check takes from the servers (TLS, redirects, headers and body): past it, the
    // connection is cut while Qt may still be reading headers.
    static constexpr qint64 maxReplyBytes = 4 * maxFeedBytes;
    // Release notes longer than this (UTF-16 units) are cut at a character boundary with "…".
    static constexpr qsizetype maxShownNotes = 3000;

private:
    static void finish(QNetworkReply *reply, bool silent, const Services &services);
};
