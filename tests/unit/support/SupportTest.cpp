// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/Support.h"

#include <QJSEngine>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

// Pins down the version text, the composed share address and the filter in front of the opener.
// Share addresses are compared in their encoded form first and then read back through QUrlQuery.
// The last test hands Support a JavaScript function that records the addresses it is called with,
// so both the result of open() and what really got through can be checked.
TEST(SupportVersion, ABuildWithoutAVersionIsDev)
{
    EXPECT_EQ(Support::versionOr(QString()), QStringLiteral("dev"));
    EXPECT_EQ(Support::versionOr(QStringLiteral("1.4.2")), QStringLiteral("1.4.2"));
    EXPECT_EQ(Support().version(), QStringLiteral(PICTAVO_TEST_VERSION));
}

struct ShareCase {
    const char *composer;
    const char *website;
    const char *expected;
};

class ShareAddress : public testing::TestWithParam<ShareCase> {};

// The whole address is compared, so the order of the parameters counts too: url comes before text,
// and both follow a query the composer already has. The line's last character, U+2726, must appear
// as its UTF-8 bytes %E2%9C%A6.
TEST_P(ShareAddress, CarriesTheEncodedWebsiteAndOurLine)
{
    const ShareCase &c = GetParam();
    EXPECT_EQ(Support::composeShare(QString::fromUtf8(c.composer), QString::fromUtf8(c.website)),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShareAddress,
    testing::Values(
        ShareCase{"https://x.com/intent/post", "https://pictavo.app",
                  "https://x.com/intent/post?url=https%3A%2F%2Fpictavo.app"
                  "&text=One%20shape%20each.%20Sharp%20at%20every%20size.%20%E2%9C%A6"},
        // A website with its own query and fragment stays one parameter.
        ShareCase{
            "https://x.com/intent/post", "https://example.org/a?b=1&c=2#top",
            "https://x.com/intent/post?url=https%3A%2F%2Fexample.org%2Fa%3Fb%3D1%26c%3D2%23top"
            "&text=One%20shape%20each.%20Sharp%20at%20every%20size.%20%E2%9C%A6"},
        // A composer configured with a query of its own keeps it.
        ShareCase{"https://x.com/intent/post?via=pictavo", "https://pictavo.app",
                  "https://x.com/intent/post?via=pictavo&url=https%3A%2F%2Fpictavo.app"
                  "&text=One%20shape%20each.%20Sharp%20at%20every%20size.%20%E2%9C%A6"}));

TEST(ShareAddressDecoding, TheTextParameterReadsAsTheLine)
{
    // Parsing the address again shows that the encoding can be undone; the cases above only fix
    // its spelling.
    const QUrl url(Support::composeShare(QStringLiteral("https://x.com/intent/post"),
                                         QStringLiteral("https://pictavo.app")));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded),
              QStringLiteral("https://pictavo.app"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
              QString::fromUtf8("One shape each. Sharp at every size. \u2726"));
}

TEST(SupportOpen, OnlyWebAddressesReachTheOpener)
{
    QJSEngine engine;
    // The array sits on the engine's global object because the function below finds seen there by
    // name.
    engine.globalObject().setProperty(QStringLiteral("seen"), engine.newArray());
    Support support;
    support.setOpener(engine.evaluate(QStringLiteral("(function (u) { seen.push(u); })")));

    EXPECT_TRUE(support.open(QStringLiteral("https://example.org/x?y=1")));
    EXPECT_FALSE(support.open(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(support.open(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(support.open(QStringLiteral("mailto:someone@example.org")));
    EXPECT_FALSE(support.open(QString()));
    EXPECT_TRUE(support.open(support.shareAddress()));
    EXPECT_TRUE(support.open(support.iconRequest()));
    EXPECT_TRUE(support.open(support.website()));

    const QJSValue seen = engine.globalObject().property(QStringLiteral("seen"));
    // Four of the eight calls above are accepted, so a refused address that reached the opener
    // anyway would make the count too high.
    ASSERT_EQ(seen.property(QStringLiteral("length")).toInt(), 4);
    EXPECT_EQ(seen.property(0).toString(), QStringLiteral("https://example.org/x?y=1"));
    // The share address arrives with its encoding intact.
    EXPECT_EQ(seen.property(1).toString(), support.shareAddress());
}
