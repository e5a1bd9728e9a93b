// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "FeedServer.h"
#include "app/SettingsKeys.h"
#include "updates/Updates.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace std::chrono_literals;

// Tests the update checker, first its plain functions for versions, feeds and addresses, then
// whole checks against a FeedServer in the same process. The Check fixture installs services that
// point at that server, keep settings in a temporary file and record alerts and opened addresses
// instead of showing them. A test sets the server's answer, starts a check and turns the event
// loop until the checker is idle, then looks at what was recorded. Client and local server share
// that loop, so nothing may block it while a check runs.
void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QString kSkipped = SettingsKeys::updatesSkipped;
const QString kLastCheck = SettingsKeys::updatesLastCheck;

// ---- version comparison ----

struct NewerCase {
    const char16_t *a;
    const char16_t *b;
    bool newer;
};

// googletest finds this overload through the type's namespace and uses it in failure messages,
// which would otherwise show the struct as raw bytes. The other PrintTo functions below serve the
// same end.
void PrintTo(const NewerCase &c, std::ostream *os)
{
    *os << QStringView(c.a).toString().toStdString() << " vs "
        << QStringView(c.b).toString().toStdString();
}

class IsNewer : public testing::TestWithParam<NewerCase> {};

// The comparison is strict: equal versions must give false, or an up-to-date user would be offered
// the version already installed.
TEST_P(IsNewer, ComparesDottedNumbers)
{
    EXPECT_EQ(Updates::isNewer(GetParam().a, GetParam().b), GetParam().newer);
}

// Parts compare as numbers, not as text: 1.10 beats 1.9 because 10 is more than 9. A missing part
// counts as 0, so 1.2 and 1.2.0 are equal and appear in both orders, each giving false. A leading
// letter is ignored, so v2 reads as 2.
INSTANTIATE_TEST_SUITE_P(
    Versions, IsNewer,
    testing::Values(NewerCase{u"1.10", u"1.9", true}, NewerCase{u"1.9", u"1.10", false},
                    NewerCase{u"1.2", u"1.2.0", false}, NewerCase{u"1.2.0", u"1.2", false},
                    NewerCase{u"1.2.1", u"1.2", true}, NewerCase{u"1.2", u"1.2.1", false},
                    NewerCase{u"1.2", u"1.2", false},
                    // A part keeps only its numerals: 3-beta4 reads as 34, beta as 0.
                    NewerCase{u"1.3-beta4", u"1.33", true}, NewerCase{u"1.3-beta4", u"1.34", false},
                    NewerCase{u"1.beta", u"1.0", false}, NewerCase{u"1.beta.1", u"1", true},
                    // Empty parts are dropped: 1..3 is 1.3.
                    NewerCase{u"1..3", u"1.2", true}, NewerCase{u"1..3", u"1.3", false},
                    NewerCase{u"0.0.1", u"0", true}, NewerCase{u"", u"0", false},
                    NewerCase{u"v2", u"1.9", true},
                    // A part too large to read counts as 0.
                    NewerCase{u"99999999999999999999", u"1", false}));

// ---- feed decoding ----

struct DecodeCase {
    const char *body;
    bool decodes;
};

void PrintTo(const DecodeCase &c, std::ostream *os)
{
    *os << c.body;
}

class FeedDecoding : public testing::TestWithParam<DecodeCase> {};

// Looks only at whether decoding succeeds; the decoded notes are checked in the separate test
// below.
TEST_P(FeedDecoding, IsStrictAboutTypes)
{
    EXPECT_EQ(Updates::Release::decode(GetParam().body).has_value(), GetParam().decodes);
}

// Version and url must both be present and be strings. Notes may be missing or null but not a
// number, unknown members are ignored, and the order of members does not matter. Names are
// case-sensitive, the top level must be an object, and text after it spoils the feed.
INSTANTIATE_TEST_SUITE_P(
    Bodies, FeedDecoding,
    testing::Values(DecodeCase{R"({"version":"1.3","url":"https://a.test/d"})", true},
                    DecodeCase{R"({"version":"1.3","url":"u","notes":null,"extra":[1]})", true},
                    DecodeCase{R"({"url":"https://a.test/d","notes":"n","version":"1.3"})", true},
                    DecodeCase{R"({"version":1.3,"url":"https://a.test/d"})", false},
                    DecodeCase{R"({"version":"1.3"})", false},
                    DecodeCase{R"({"version":"1.3","url":null})", false},
                    DecodeCase{R"({"version":"1.3","url":"u","notes":5})", false},
                    DecodeCase{R"({"Version":"1.3","url":"u"})", false},
                    DecodeCase{R"([{"version":"1.3","url":"u"}])", false},
                    DecodeCase{R"({"version":"1.3","url":"u"} trailing)", false},
                    DecodeCase{"{", false}, DecodeCase{"", false}));

TEST(FeedDecoding, KeepsNotesAndTellsAbsentFromNull)
{
    const auto withNotes = Updates::Release::decode(R"({"version":"2","url":"u","notes":""})");
    ASSERT_TRUE(withNotes);
    // An optional without a value is unequal to any string, so this passes only if the empty notes
    // were kept as a value. QString() equals an empty string in Qt, so null and empty strings are
    // not told apart here.
    EXPECT_EQ(withNotes->notes, QString());
    const auto noNotes = Updates::Release::decode(R"({"version":"2","url":"u","notes":null})");
    ASSERT_TRUE(noNotes);
    EXPECT_EQ(noNotes->notes, std::nullopt);
}

TEST(BrowsableUrl, OnlyWebAddressesGoToTheBrowser)
{
    EXPECT_TRUE(Updates::browsableUrl(QStringLiteral("https://pictavo.test/download")));
    EXPECT_TRUE(Updates::browsableUrl(QStringLiteral("HTTP://pictavo.test/d.tar.gz")));
    for (const char *bad :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://pictavo.test/x", "https://",
          "/relative/path", "", "not a url", "https://exa mple.test/"})
        EXPECT_FALSE(Updates::browsableUrl(QString::fromLatin1(bad))) << bad;
}

TEST(Configuration, TheBuildFeedIsTheLinuxFeedOverHttps)
{
    const Updates::Services built = Updates::defaults();
    EXPECT_EQ(built.feedHost.scheme(), QStringLiteral("https"));
    EXPECT_FALSE(built.website.host().isEmpty());
    EXPECT_FALSE(built.current.isEmpty());
    EXPECT_EQ(built.timeout, 12s);
    // The defaults name no settings store, so the fixture has to put in one of its own.
    EXPECT_EQ(built.store, nullptr);
}

// ---- checks against a local server ----

class Check : public testing::Test {
protected:
    void SetUp() override
    {
        // The settings go to a file in a temporary directory, so the tests neither read nor change
        // the user's own. If the directory can't be made, there is nothing to run on.
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")),
                                            QSettings::IniFormat);
        install();
    }
    void TearDown() override
    {
        // The order matters. The installed callbacks capture this fixture and the services hold
        // its store, so a running check has to end first, and the services have to be replaced
        // before the members are destroyed.
        waitIdle();
        Updates::setServices(Updates::defaults());
    }

    // Replaces the whole set of services, so a test may call it again after SetUp to change the
    // time-out. It uses the current store pointer and must therefore also be called after store is
    // replaced.
    void install(std::chrono::milliseconds timeout = 5s)
    {
        Updates::Services s;
        s.store = store.get();
        s.feedHost = server.host();
        s.website = QUrl(QStringLiteral("https://pictavo.test/"));
        s.current = QStringLiteral("1.2.0");
        s.timeout = timeout;
        // Stands in for the dialog: it notes the alert and returns at once with the index of the
        // button the test chose in answer.
        s.present = [this](const Updates::Alert &a) {
            alerts.push_back(a);
            return answer;
        };
        s.open = [this](const QUrl &u) { opened.push_back(u); };
        Updates::setServices(std::move(s));
    }

    // Turns the event loop until the check is over, which also lets the server receive and answer.
    // The wait ends after 10 s, so a check that hangs becomes a failed test and not a stuck run.
    // The assertion leaves only this helper; the calling test goes on.
    void waitIdle()
    {
        QElapsedTimer clock;
        clock.start();
        while (Updates::isChecking() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(Updates::isChecking()) << "the check never finished";
    }

    // Runs events for a fixed time, with no condition to end it early. Tests use it before
    // asserting that something did not happen, such as a second request, which needs time to
    // arrive if it was sent.
    void settle(int ms = 100)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Returns once the check has ended, so the alerts and requests can be read right after it.
    void run(bool silent)
    {
        Updates::check(silent);
        waitIdle();
    }

    // Builds the JSON by joining texts without escaping, so the arguments must not contain quotes
    // or backslashes. notesMember goes in as it is and has to start with its own comma.
    void feed(const char *version, const char *url = "https://pictavo.test/get",
              const char *notesMember = "")
    {
        server.respond(200, QByteArray(R"({"version":")") + version + R"(","url":")" + url + '"'
                                + notesMember + '}');
    }

    // Members are destroyed in reverse order, so the directory outlives the store, which writes
    // its file when it goes.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> store;
    FeedServer server;
    std::vector<Updates::Alert> alerts;
    std::vector<QUrl> opened;
    // Index into the alert's buttons: 0 is the first and 1 the second, while -1 matches neither.
    int answer = -1;
};

TEST_F(Check, SendsOneGetForTheLinuxFeed)
{
    feed("1.2.0");
    run(true);
    ASSERT_EQ(server.requests().size(), 1);
    const FeedServer::Request &r = server.requests().front();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/linux/latest.json");
    // The version after the slash is the one install() sets as current. The server stores header
    // names in lower case, so they must be looked up that way.
    EXPECT_EQ(r.headers.value("user-agent"), "Pictavo-Linux/1.2.0");
    EXPECT_EQ(r.headers.value("cache-control"), "no-cache");
}

struct OutcomeCase {
    const char *name;
    int status;
    const char *body;
    bool silent;
    const char16_t *title; // nullptr: no alert
    const char16_t *message;
};

void PrintTo(const OutcomeCase &c, std::ostream *os)
{
    *os << c.name;
}

// Check already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in testing::Test a second time.
class Outcome : public Check, public testing::WithParamInterface<OutcomeCase> {};

TEST_P(Outcome, ShowsTheRightAlert)
{
    const OutcomeCase &c = GetParam();
    server.respond(c.status, c.body);
    run(c.silent);
    // One request in every case: a failed check is not tried again by itself.
    EXPECT_EQ(server.requests().size(), 1);
    // Rows without a title expect silence, and their message is null too, so it must not be read.
    if (!c.title) {
        EXPECT_TRUE(alerts.empty());
        return;
    }
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringView(c.title).toString());
    EXPECT_EQ(alerts[0].message, QStringView(c.message).toString());
}

constexpr const char16_t *kAvailable = u"Pictavo 1.3.0 is available";
constexpr const char16_t *kDefaultNotes =
    u"You have 1.2.0. Download the new version and install it.";
constexpr const char16_t *kUpToDate = u"You\u2019re up to date";
constexpr const char16_t *kNewest = u"Pictavo 1.2.0 is the newest version.";
constexpr const char16_t *kFailed = u"Couldn\u2019t check for updates";
constexpr const char16_t *kFailedText =
    u"Check your connection, or get the latest version from pictavo.test.";

// The installed version is 1.2.0, so a feed offering 1.2 counts as the same. A newer version whose
// address can't go to the browser is reported as up to date, not as a failure. A 404 fails even
// when its body is a valid feed. Silent checks show an available update but neither up-to-date
// results nor failures. The script row needs the raw string delimiter j because its body contains
// a bracket followed by a quote, which would end a plain raw string.
INSTANTIATE_TEST_SUITE_P(
    Feeds, Outcome,
    testing::Values(
        OutcomeCase{"newer", 200, R"({"version":"1.3.0","url":"https://pictavo.test/get"})", false,
                    kAvailable, kDefaultNotes},
        OutcomeCase{"newer_silent", 200, R"({"version":"1.3.0","url":"https://pictavo.test/g"})",
                    true, kAvailable, kDefaultNotes},
        OutcomeCase{"newer_with_notes", 200,
                    R"({"version":"1.3.0","url":"https://pictavo.test/g","notes":"Faster."})",
                    false, kAvailable, u"You have 1.2.0. Faster."},
        OutcomeCase{"newer_null_notes", 200,
                    R"({"version":"1.3.0","url":"https://pictavo.test/g","notes":null})", false,
                    kAvailable, kDefaultNotes},
        OutcomeCase{"same", 200, R"({"version":"1.2","url":"https://pictavo.test/g"})", false,
                    kUpToDate, kNewest},
        OutcomeCase{"same_silent", 200, R"({"version":"1.2","url":"https://pictavo.test/g"})", true,
                    nullptr, nullptr},
        OutcomeCase{"older", 200, R"({"version":"1.1.9","url":"https://pictavo.test/g"})", false,
                    kUpToDate, kNewest},
        OutcomeCase{"newer_bad_url", 200, R"({"version":"9","url":"not a url"})", false, kUpToDate,
                    kNewest},
        OutcomeCase{"newer_file_url", 200, R"({"version":"9","url":"file:///etc/passwd"})", false,
                    kUpToDate, kNewest},
        OutcomeCase{"newer_script_url", 200, R"j({"version":"9","url":"javascript:alert(1)"})j",
                    false, kUpToDate, kNewest},
        OutcomeCase{"not_found", 404, R"({"version":"9","url":"https://pictavo.test/g"})", false,
                    kFailed, kFailedText},
        OutcomeCase{"not_found_silent", 404, "", true, nullptr, nullptr},
        OutcomeCase{"bad_json", 200, "{\"version\":", false, kFailed, kFailedText},
        OutcomeCase{"wrong_type", 200, R"({"version":2,"url":"https://pictavo.test/g"})", false,
                    kFailed, kFailedText},
        OutcomeCase{"bad_json_silent", 200, "<html>", true, nullptr, nullptr}));

TEST_F(Check, AServerThatNeverAnswersTimesOutAsAFailure)
{
    // Short enough for a quick test; the bound of 5 s below leaves ample room on a slow machine,
    // yet stays under the 10 s of waitIdle.
    install(300ms);
    server.neverAnswer();
    QElapsedTimer clock;
    clock.start();
    run(false);
    EXPECT_EQ(server.requests().size(), 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringView(kFailed).toString());
    EXPECT_LT(clock.elapsed(), 5000);
}

struct DeadlineCase {
    const char *name;
    bool silent;
};

void PrintTo(const DeadlineCase &c, std::ostream *os)
{
    *os << c.name;
}

class Deadline : public Check, public testing::WithParamInterface<DeadlineCase> {};

// Qt's transfer time-out only counts silence; a body byte every 40 ms would finish this feed
// after about 2 s and show it as an update. The limit is for the whole check.
TEST_P(Deadline, ATricklingServerFailsAtTheLimit)
{
    install(300ms);
    feed("1.3.0");
    // The feed is 52 bytes long, so at one byte every 40 ms only about seven have come when the
    // 300 ms are over.
    server.trickle(40);
    run(GetParam().silent);
    EXPECT_EQ(server.requests().size(), 1);
    if (GetParam().silent) {
        EXPECT_TRUE(alerts.empty());
    } else {
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].title, QStringView(kFailed).toString());
    }

    // The stalled check is over, so the next one runs.
    alerts.clear();
    // Only the mode changes; the 1.3.0 feed set above is still the server's answer, and this time
    // it arrives in one go.
    server.answerNormally();
    run(false);
    EXPECT_EQ(server.requests().size(), 2);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringView(kAvailable).toString());
}

// The last argument turns the case name into part of the test name. Such names must be unique
// within the suite and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Checks, Deadline,
                         testing::Values(DeadlineCase{"menu", false}, DeadlineCase{"daily", true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct BodySizeCase {
    const char *name;
    qint64 size;
    bool accepted;
};

void PrintTo(const BodySizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class BodySize : public Check, public testing::WithParamInterface<BodySizeCase> {};

TEST_P(BodySize, AFeedPastTheCapIsABadFeed)
{
    // A valid feed padded with white space to the size.
    QByteArray body(R"({"version":"1.3.0","url":"https://pictavo.test/get"})");
    // White space after the object is valid JSON, so only the length can make this feed bad. The
    // size must be at least that of the feed itself, 52 bytes, or the count would be negative.
    body.append(QByteArray(GetParam().size - body.size(), ' '));
    server.respond(200, body);
    run(false);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringView(GetParam().accepted ? kAvailable : kFailed).toString());
}

// The cap is inclusive: a body of exactly maxFeedBytes is accepted and one byte more is refused.
INSTANTIATE_TEST_SUITE_P(Feeds, BodySize,
                         testing::Values(BodySizeCase{"at_the_cap", Updates::maxFeedBytes, true},
                                         BodySizeCase{"one_past", Updates::maxFeedBytes + 1, false},
                                         BodySizeCase{"megabytes", 8 * 1024 * 1024, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Check, ABodyThatNeverEndsIsDroppedAtTheCap)
{
    install(60s); // far past waitIdle's patience: only the cap can end this check
    server.endlessBody();
    run(false);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringView(kFailed).toString());
    // The server was left with what fits in the socket buffers, not read on and on.
    settle(200);
    // The server's count includes bytes that sit in buffers on both sides, so it can be well above
    // the cap. The bound is loose on purpose: it only has to tell a dropped connection from one
    // that is read without end.
    EXPECT_LT(server.bodyBytesSent(), 32 * 1024 * 1024);
}

// Qt reads headers without a limit and reports nothing until they end: only our deadline ends
// the check, and it must close the connection, or the headers would go on filling memory.
struct HeaderFloodCase {
    const char *name;
    bool oneLine;
    std::chrono::milliseconds deadline;
};

void PrintTo(const HeaderFloodCase &c, std::ostream *os)
{
    *os << c.name;
}

class HeaderFlood : public Check, public testing::WithParamInterface<HeaderFloodCase> {};

// Goes through the end of the flood, the close of the connection as the server sees it, and a
// normal check after that. The last step would fail if the first check left the checker busy.
TEST_P(HeaderFlood, EndsAtTheDeadlineAndClosesTheConnection)
{
    install(GetParam().deadline);
    if (GetParam().oneLine)
        server.endlessHeaderLine();
    else
        server.endlessHeaders();
    QElapsedTimer clock;
    clock.start();
    run(false);
    // For the 500 ms rows this leaves wide room. For the 60 s rows it shows that the check ended
    // long before its deadline.
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringView(kFailed).toString());

    // The server sees the connection closed, and sends nothing more.
    clock.restart();
    // The writer thread learns of the close only when a later poll or send reports it, so the flag
    // can come a little after the check has ended.
    while (!server.clientClosed() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(server.clientClosed()) << server.headerBytesSent() << " bytes of headers sent";
    // The writer adds to this count before it sets the closed flag and leaves its loop right
    // after, so the value read here is final and must not move during the 300 ms below.
    const qint64 sent = server.headerBytesSent();
    settle(300);
    EXPECT_EQ(server.headerBytesSent(), sent);

    // And the next check runs as ever.
    alerts.clear();
    // Puts the usual 5 s time-out back in place of the case's own deadline.
    install();
    feed("1.3.0");
    server.answerNormally();
    run(false);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringView(kAvailable).toString());
}

INSTANTIATE_TEST_SUITE_P(Checks, HeaderFlood,
                         // With a deadline far past waitIdle's patience only the caps can end it.
                         testing::Values(HeaderFloodCase{"lines", false, 500ms},
                                         HeaderFloodCase{"one_line", true, 500ms},
                                         HeaderFloodCase{"lines_capped", false, 60s},
                                         HeaderFloodCase{"one_line_capped", true, 60s}),
                         [](const auto &info) { return std::string(info.param.name); });

struct HeaderSizeCase {
    const char *name;
    QByteArray lines;
    bool accepted;
};

void PrintTo(const HeaderSizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class HeaderSize : public Check, public testing::WithParamInterface<HeaderSizeCase> {};

// Each line gets its own name, so headerLines(2) gives X-0: a and X-1: a, each ended by a line
// break as addHeaders expects.
QByteArray headerLines(int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += "X-" + QByteArray::number(i) + ": a\r\n";
    return out;
}

// The server always sends three headers (type, length, connection).
TEST_P(HeaderSize, HeadersPastTheCapAreABadFeed)
{
    feed("1.3.0");
    server.addHeaders(GetParam().lines);
    run(false);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringView(GetParam().accepted ? kAvailable : kFailed).toString());
}

// Counting the three fixed headers, maxHeaderLines - 3 extra lines land exactly on the cap and one
// more goes past it. In the last row the value alone is as long as maxHeaderBytes, so its name and
// the other headers push the total over.
INSTANTIATE_TEST_SUITE_P(
    Feeds, HeaderSize,
    testing::Values(
        HeaderSizeCase{"lines_at_the_cap", headerLines(int(Updates::maxHeaderLines) - 3), true},
        HeaderSizeCase{"one_line_past", headerLines(int(Updates::maxHeaderLines) - 2), false},
        HeaderSizeCase{"bytes_below_the_cap", "X-A: " + QByteArray(60 * 1024, 'a') + "\r\n", true},
        HeaderSizeCase{"bytes_past_the_cap",
                       "X-A: " + QByteArray(Updates::maxHeaderBytes, 'a') + "\r\n", false}),
    [](const auto &info) { return std::string(info.param.name); });

struct NotesCase {
    const char *name;
    QString notes;
    QString shown;
};

void PrintTo(const NotesCase &c, std::ostream *os)
{
    *os << c.name;
}

class LongNotes : public Check, public testing::WithParamInterface<NotesCase> {};

TEST_P(LongNotes, AreCutAtACharacterWithAnEllipsis)
{
    // Built through QJsonObject and not with feed(), because these notes hold characters beyond
    // ASCII and the JSON writer takes care of quoting them.
    QJsonObject feed{{"version", "1.3.0"},
                     {"url", "https://pictavo.test/get"},
                     {"notes", GetParam().notes}};
    server.respond(200, QJsonDocument(feed).toJson(QJsonDocument::Compact));
    run(false);
    ASSERT_EQ(alerts.size(), 1u);
    // The limit applies to the notes alone; the sentence in front of them is not counted.
    EXPECT_EQ(alerts[0].message, QStringLiteral("You have 1.2.0. ") + GetParam().shown);
}

// One UTF-16 unit short of the limit, so the character after it starts on the last unit allowed.
// The rocket takes two units and would be split there, so it is dropped whole and the shown text
// is this fill plus the ellipsis. The same goes for e and its combining accent. The ellipsis
// itself comes on top of the limit.
const QString kFill = QString(Updates::maxShownNotes - 1, u'a');
const QString kEllipsis = QStringLiteral("\u2026");

INSTANTIATE_TEST_SUITE_P(
    Notes, LongNotes,
    testing::Values(NotesCase{"at_the_limit", QString(Updates::maxShownNotes, u'a'),
                              QString(Updates::maxShownNotes, u'a')},
                    NotesCase{"one_past", QString(Updates::maxShownNotes + 1, u'a'),
                              QString(Updates::maxShownNotes, u'a') + kEllipsis},
                    // The limit falls inside a surrogate pair, or between a letter and its accent.
                    NotesCase{"surrogate_pair",
                              kFill + QStringLiteral("\U0001F680") + QString(5000, u'b'),
                              kFill + kEllipsis},
                    NotesCase{"combining_mark",
                              kFill + QStringLiteral("e\u0301") + QString(5000, u'b'),
                              kFill + kEllipsis}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Check, NoServerIsAFailure)
{
    // Starts from the services the fixture installed and changes only the host, so the alert is
    // still recorded.
    Updates::Services s = Updates::services();
    // Relies on nothing listening on port 1 of this machine, so that the connection is refused.
    s.feedHost = QUrl(QStringLiteral("http://127.0.0.1:1"));
    Updates::setServices(s);
    run(false);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringView(kFailed).toString());
    // The order of the buttons is part of the contract, since the answer is an index: 0 visits the
    // website and 1 only closes the alert.
    EXPECT_EQ(alerts[0].buttons,
              (QStringList{QStringLiteral("Visit website"), QStringLiteral("OK")}));
}

TEST_F(Check, VisitWebsiteOpensTheHomePage)
{
    server.respond(404, "");
    // The 404 leads to the failure alert, where button 0 is the visit to the website.
    answer = 0;
    run(false);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://pictavo.test/")));
}

TEST_F(Check, DownloadOpensTheFeedsAddress)
{
    feed("1.3.0", "https://pictavo.test/get?v=1.3.0");
    answer = 0;
    run(false);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].buttons,
              (QStringList{QStringLiteral("Download"), QStringLiteral("Later")}));
    ASSERT_EQ(opened.size(), 1u);
    // The address from the feed must arrive with its query, not cut back to the path or swapped
    // for the home page.
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://pictavo.test/get?v=1.3.0")));
    // Choosing the download must not mark the version as skipped, or silent checks would stop
    // offering it if the user never installs it.
    EXPECT_FALSE(store->contains(kSkipped));
}

TEST_F(Check, LaterHidesThatVersionFromSilentChecksOnly)
{
    feed("2.0");
    answer = 1;
    run(false); // "Later" from the menu still stores the version
    EXPECT_EQ(store->value(kSkipped).toString(), QStringLiteral("2.0"));
    EXPECT_TRUE(opened.empty());

    alerts.clear();
    // The stored 2.0 equals the version in the feed, so the silent check ends without an alert.
    // The check from the menu that follows shows the same version again.
    run(true);
    EXPECT_TRUE(alerts.empty());
    run(false);
    EXPECT_EQ(alerts.size(), 1u);

    alerts.clear();
    // A version other than the stored one is offered even by a silent check, so skipping 2.0 does
    // not hide 2.1.
    feed("2.1");
    run(true);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, QStringLiteral("Pictavo 2.1 is available"));
}

TEST_F(Check, OneCheckAtATime)
{
    feed("1.3.0");
    Updates::check(false);
    // The check counts as running as soon as check() returns, before the event loop has moved any
    // data. The two calls below depend on that to be turned away.
    EXPECT_TRUE(Updates::isChecking());
    Updates::check(false);
    Updates::checkInBackground();
    waitIdle();
    // A request sent by one of the extra calls could still be on its way when the first check
    // ends, so it gets time to show up in the count.
    settle();
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(alerts.size(), 1u);
    run(false); // and the next one runs again
    EXPECT_EQ(server.requests().size(), 2);
}

// ---- the daily gate ----

struct GateCase {
    // When storeText is set, lastCheckAgo is not used. A negative lastCheckAgo puts the last check
    // in the future: -3600 stores a time one hour from now.
    const char *name;
    std::optional<qint64> lastCheckAgo; // seconds before now; none: not set
    bool storeText;                     // store a text instead of a date
    bool requests;
};

void PrintTo(const GateCase &c, std::ostream *os)
{
    *os << c.name;
}

class DailyGate : public Check, public testing::WithParamInterface<GateCase> {};

TEST_P(DailyGate, ChecksAtMostOnceADay)
{
    const GateCase &c = GetParam();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (c.storeText)
        store->setValue(kLastCheck, QStringLiteral("yesterday"));
    else if (c.lastCheckAgo)
        store->setValue(kLastCheck, now.addSecs(-*c.lastCheckAgo));
    const QVariant before = store->value(kLastCheck);
    // The answer is a failure on purpose: the time of the check must be stored even so, or a
    // server that is down would be asked again at every start.
    server.respond(404, "");

    Updates::checkInBackground();
    waitIdle();
    // When the gate holds the check back, waitIdle returns at once, so this is the time in which
    // an unwanted request would be noticed.
    settle();

    EXPECT_EQ(server.requests().size(), c.requests ? 1 : 0);
    EXPECT_TRUE(alerts.empty()); // silent, even though the check failed
    if (c.requests) {
        const QDateTime stamped = store->value(kLastCheck).toDateTime();
        // The stored time is taken by the checker a little after now was read, hence a margin and
        // not an exact match.
        EXPECT_LE(std::abs(stamped.secsTo(now)), 5);
    } else {
        // A check that is held back must not touch the stored time. If it did, frequent starts
        // would keep pushing the next check away.
        EXPECT_EQ(store->value(kLastCheck), before);
    }
}

// A day is 86400 seconds: 86340 seconds ago is too soon, 86401 is due. A time in the future also
// holds the check back, while a text that is not a date is treated as if no check had been made,
// and is replaced by a real date.
INSTANTIATE_TEST_SUITE_P(LastCheck, DailyGate,
                         testing::Values(GateCase{"never", std::nullopt, false, true},
                                         GateCase{"an_hour_ago", 3600, false, false},
                                         GateCase{"just_under_a_day", 86400 - 60, false, false},
                                         GateCase{"a_day_ago", 86400 + 1, false, true},
                                         GateCase{"in_the_future", -3600, false, false},
                                         GateCase{"not_a_date", std::nullopt, true, true}));

TEST_F(Check, TheStampSurvivesARestart)
{
    server.respond(404, "");
    Updates::checkInBackground();
    waitIdle();
    // From here until install() the services still point at the destroyed store, so no check may
    // start in between.
    store.reset(); // written to the file, as when the app quits
    QSettings reopened(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // The type matters as well as the value: QSettings has to bring the entry back from the file
    // as a date, not as plain text.
    EXPECT_EQ(reopened.value(kLastCheck).metaType().id(), QMetaType::QDateTime);
    store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")),
                                        QSettings::IniFormat);
    // Hands the new store to the services, as a fresh start of the app would.
    install();
    Updates::checkInBackground();
    settle();
    // The one request is from before the restart; the second background check was held back by the
    // time read from the file.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Check, AMenuCheckIgnoresTheDailyGate)
{
    // With this time stored, a background check would be held back, so the request below can only
    // come from the menu check passing the gate by.
    store->setValue(kLastCheck, QDateTime::currentDateTimeUtc());
    feed("1.2.0");
    run(false);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(alerts.size(), 1u);
}

} // namespace
