// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "updates/Updates.h"

#include "app/SettingsKeys.h"
#include "updates/FeedGate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTimer>

namespace {

bool s_checking = false;

Updates::Services &installed()
{
    static Updates::Services services = Updates::defaults();
    return services;
}

QNetworkAccessManager *network()
{
    // Parented to the application so it goes away with it, never before a pending reply.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

// The part's decimal digits in order (any script, by value); nothing or too large reads as 0.
qulonglong versionPart(QStringView part)
{
    QString digits;
    for (char32_t cp : part.toUcs4()) {
        if (QChar::isDigit(cp))
            digits.append(QChar(u'0' + QChar::digitValue(cp)));
    }
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok, 10);
    return ok ? qulonglong(n) : 0;
}

QList<qulonglong> versionParts(QStringView version)
{
    QList<qulonglong> parts;
    for (QStringView part : version.split(u'.', Qt::SkipEmptyParts))
        parts.append(versionPart(part));
    return parts;
}

// Clears the checking flag however the check ends.
struct CheckingGuard {
    ~CheckingGuard() { s_checking = false; }
};

// Long notes are cut before the last whole character (a grapheme, so neither a surrogate pair
// nor a letter and its accents is split) that fits, and end in an ellipsis.
QString shownNotes(const QString &notes)
{
    if (notes.size() <= Updates::maxShownNotes)
        return notes;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, notes);
    graphemes.setPosition(Updates::maxShownNotes);
    qsizetype cut = graphemes.isAtBoundary() ? Updates::maxShownNotes
                                             : graphemes.toPreviousBoundary();
    if (cut < 0)
        cut = 0;
    return notes.left(cut) + QChar(0x2026);
}

// Headers that no feed has: too many lines or too many bytes. Qt 6.4 drops every header of a
// reply whose headers pass its own limits (100 lines, 128 KiB) and goes on with the body, so a
// reply without headers is one of those: a server always sends some.
bool headersTooLarge(const QNetworkReply *reply)
{
    const QList<QNetworkReply::RawHeaderPair> &headers = reply->rawHeaderPairs();
    qint64 bytes = 0;
    for (const QNetworkReply::RawHeaderPair &h : headers)
        bytes += h.first.size() + h.second.size() + 4; // "name: value\r\n"
    return headers.isEmpty() || headers.size() > Updates::maxHeaderLines
           || bytes > Updates::maxHeaderBytes;
}

// Ends the transfer as soon as the headers or the body are known to be longer than any feed's,
// so the reply never holds more than the cap and one network chunk.
void limitBody(QNetworkReply *reply)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (headersTooLarge(reply) || reply->bytesAvailable() > Updates::maxFeedBytes
        || (length.isValid() && length.toLongLong() > Updates::maxFeedBytes)) {
        reply->setProperty("tooLarge", true);
        reply->abort();
    }
}

int present(const Updates::Services &services, const Updates::Alert &alert)
{
    return services.present ? services.present(alert) : -1;
}

void open(const Updates::Services &services, const QUrl &url)
{
    if (services.open)
        services.open(url);
}

} // namespace

Updates::Services Updates::defaults()
{
    Services s;
    s.feedHost = QUrl(QStringLiteral(PICTAVO_UPDATE_HOST));
    s.website = QUrl(QStringLiteral(PICTAVO_WEBSITE));
    s.current = QStringLiteral(PICTAVO_VERSION);
    if (s.current.isEmpty())
        s.current = QStringLiteral("0");
    return s;
}

void Updates::setServices(Services services)
{
    installed() = std::move(services);
}

const Updates::Services &Updates::services()
{
    return installed();
}

QUrl Updates::feed()
{
    QUrl url = services().feedHost;
    url.setPath(QStringLiteral("/linux/latest.json"));
    return url;
}

bool Updates::isChecking()
{
    return s_checking;
}

std::optional<Updates::Release> Updates::Release::decode(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject object = doc.object();
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue url = object.value(QLatin1String("url"));
    const QJsonValue notes = object.value(QLatin1String("notes"));
    if (!version.isString() || !url.isString())
        return std::nullopt;
    Release release{version.toString(), url.toString(), std::nullopt};
    if (notes.isString())
        release.notes = notes.toString();
    else if (!notes.isUndefined() && !notes.isNull())
        return std::nullopt;
    return release;
}

std::optional<QUrl> Updates::browsableUrl(const QString &text)
{
    // The address comes from the network: only web pages go to the browser, never file:,
    // javascript: or a scheme some other program registered.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return std::nullopt;
    return url;
}

bool Updates::isNewer(QStringView a, QStringView b)
{
    const QList<qulonglong> x = versionParts(a);
    const QList<qulonglong> y = versionParts(b);
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const qulonglong p = i < x.size() ? x[i] : 0;
        const qulonglong q = i < y.size() ? y[i] : 0;
        if (p != q)
            return p > q;
    }
    return false;
}

void Updates::checkInBackground()
{
    if (QSettings *store = services().store) {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const QVariant last = store->value(SettingsKeys::updatesLastCheck);
        if (last.metaType().id() == QMetaType::QDateTime) {
            const QDateTime then = last.toDateTime();
            // A date in the future also counts as less than a day ago.
            if (then.isValid() && then.msecsTo(now) < 86400 * 1000LL)
                return;
        }
        store->setValue(SettingsKeys::updatesLastCheck, now);
    }
    check(true);
}

void Updates::check(bool silent)
{
    if (s_checking)
        return;
    s_checking = true;
    const Services services = Updates::services();

    QNetworkRequest request(feed());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QString(QStringLiteral("Pictavo-Linux/") + services.current));
    // Through a gate of this check's own, so that the check can end its connection whatever
    // Qt's thread is doing; without one (no port on 127.0.0.1) the check goes as it did.
    auto *gate = new FeedGate(maxReplyBytes);
    network()->setProxy(gate->proxy().value_or(QNetworkProxy(QNetworkProxy::DefaultProxy)));
    QNetworkReply *reply = network()->get(request);
    gate->setParent(reply);
    // Qt reads the socket on its own thread and would buffer an endless body far past the cap
    // before readyRead reaches this thread; a bounded buffer stops it reading instead.
    reply->setReadBufferSize(maxFeedBytes + 1);

    // The limit is for the whole check, connecting, headers and body: Qt's transfer time-out
    // only counts silence, so a server sending a byte every few seconds would keep the check
    // (and every later one) waiting. An abort does not reach Qt's thread while headers stream
    // in, so the gate also resets the connection.
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, gate] {
        reply->abort();
        gate->close();
    });
    deadline->start(services.timeout);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] { limitBody(reply); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] { limitBody(reply); });
    // Queued, so the alert's own event loop never runs inside the reply's signal handlers (an
    // abort from readyRead finishes the reply there). However the reply ended, no connection
    // outlives it.
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, gate, silent, services] {
            gate->close();
            finish(reply, silent, services);
        },
        Qt::QueuedConnection);
}

void Updates::finish(QNetworkReply *reply, bool silent, const Services &services)
{
    const CheckingGuard guard;
    reply->deleteLater();

    // The deadline and the size cap abort the reply (OperationCanceledError): a failure like
    // any other.
    std::optional<Release> release;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200
        && reply->bytesAvailable() <= maxFeedBytes && !reply->property("tooLarge").toBool()
        && !headersTooLarge(reply))
        release = Release::decode(reply->readAll());

    if (!release) {
        if (silent)
            return;
        const Alert alert{
            QCoreApplication::translate("Updates", "Couldn’t check for updates"),
            //: %1: the website's host name.
            QCoreApplication::translate("Updates",
                                        "Check your connection, or get the latest version from %1.")
                .arg(services.website.host()),
            {QCoreApplication::translate("CommandTable", "Visit website"),
             QCoreApplication::translate("Updates", "OK")}};
        if (present(services, alert) == 0)
            open(services, services.website);
        return;
    }

    const std::optional<QUrl> url = browsableUrl(release->url);
    if (isNewer(release->version, services.current) && url) {
        if (silent && services.store) {
            const QVariant skipped = services.store->value(SettingsKeys::updatesSkipped);
            if (skipped.typeId() == QMetaType::QString && skipped.toString() == release->version)
                return;
        }
        const Alert alert{
            //: %1: the new version.
            QCoreApplication::translate("Updates", "Pictavo %1 is available").arg(release->version),
            //: %1: the version running; the release notes or a hint follow.
            QCoreApplication::translate("Updates", "You have %1. ").arg(services.current)
                + (release->notes ? shownNotes(*release->notes)
                                  : QCoreApplication::translate(
                                      "Updates", "Download the new version and install it.")),
            {QCoreApplication::translate("Updates", "Download"),
             QCoreApplication::translate("Updates", "Later")}};
        const int pressed = present(services, alert);
        if (pressed == 0)
            open(services, *url);
        else if (pressed == 1 && services.store)
            services.store->setValue(SettingsKeys::updatesSkipped, release->version);
        return;
    }

    if (silent)
        return;
    present(services,
            Alert{QCoreApplication::translate("Updates", "You’re up to date"),
                  //: %1: the version running.
                  QCoreApplication::translate("Updates", "Pictavo %1 is the newest version.")
                      .arg(services.current),
                  {QCoreApplication::translate("Updates", "OK")}});
}
