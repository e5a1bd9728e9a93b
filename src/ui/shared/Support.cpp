// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/Support.h"

#include "updates/Updates.h"

#include <QDesktopServices>

namespace {

// Percent-encoded already: the composer shows it as typed.
constexpr auto shareText = "One%20shape%20each.%20Sharp%20at%20every%20size.%20%E2%9C%A6";

} // namespace

Support::Support(QObject *parent) : QObject(parent) {}

QString Support::versionOr(const QString &built)
{
    return built.isEmpty() ? QStringLiteral("dev") : built;
}

QString Support::website() const
{
    // The same home page the update checker's failure alert sends people to.
    return Updates::defaults().website.toString();
}

// The website goes in percent-encoded, so its own `:`, `/`, `?` or `&` stay inside the one url
// parameter. The share text is appended as it stands, since encoding it again would turn each
// `%20` into `%2520`.
QString Support::composeShare(const QString &composer, const QString &website)
{
    // A composer that already has a query is extended: `/post?a=1` becomes `/post?a=1&url=...`,
    // while plain `/post` becomes `/post?url=...`.
    const QChar joiner = composer.contains(u'?') ? u'&' : u'?';
    return composer + joiner + QStringLiteral("url=")
           + QString::fromLatin1(QUrl::toPercentEncoding(website)) + QStringLiteral("&text=")
           + QLatin1String(shareText);
}

QString Support::shareAddress() const
{
    return composeShare(QStringLiteral(PICTAVO_SHARE_COMPOSER), website());
}

QString Support::iconRequest() const
{
    return QStringLiteral(PICTAVO_ICON_REQUEST);
}

void Support::setOpener(const QJSValue &opener)
{
    if (m_opener.strictlyEquals(opener))
        return;
    m_opener = opener;
    Q_EMIT openerChanged();
}

bool Support::open(const QString &address)
{
    const std::optional<QUrl> url = Updates::browsableUrl(address);
    if (!url)
        return false;
    // The default opener is undefined, hence not callable, and falls through to the desktop. A
    // callable's result is ignored: handing it the address counts as success.
    if (m_opener.isCallable()) {
        m_opener.call({QJSValue(url->toString(QUrl::FullyEncoded))});
        return true;
    }
    return QDesktopServices::openUrl(*url);
}
