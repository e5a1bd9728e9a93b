// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// The look on its own: the stored keys it reads and writes back, and the signals of a write.

#include "app/Look.h"
#include "app/StoredSettings.h"

#include "ModelTestSupport.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One stored key and what a Look built on it must then report. The check gets the Look after
// construction, so it sees only what the constructor made of the store.
struct SettingCase {
    const char *name;
    QString key;
    QVariant stored; // invalid: key absent
    std::function<void(const Look &)> check;
};

void PrintTo(const SettingCase &c, std::ostream *os)
{
    *os << c.name;
}

// The bool is passed to storeWith() as fromDisk. Both variants must give the same result, whether
// the value is still typed or has been through the file.
class LookRead : public testing::TestWithParam<std::tuple<SettingCase, bool>> {};

TEST_P(LookRead, AppliesAcceptanceRules)
{
    const auto &[c, fromDisk] = GetParam();
    // The order matters: locals are destroyed in reverse, so the Look goes before the store it
    // writes to, and the store before its file.
    StoreFile file;
    const auto store = storeWith(file, c.key, c.stored, fromDisk);
    Look look(*store);
    c.check(look);
}

// Three kinds of rule meet here. Size, stroke and style take only listed values, so 18, 1.3 and
// "Solid" leave the defaults 20, 1.5 and Line. Round is clamped to 0 to 2: -1 becomes 0 and 5
// becomes 2. As 2 is also the default, the -1 row is the one that tells clamping from ignoring.
// Colours are trimmed and put in upper case, while alpha is not clamped, so 3.0 stays 3.0, yet the
// text "nan" is refused.
const std::vector<SettingCase> settingCases{
    {"size_absent", "size", {}, [](const Look &m) { EXPECT_EQ(m.size(), 20); }},
    {"size_24", "size", 24, [](const Look &m) { EXPECT_EQ(m.size(), 24); }},
    {"size_16", "size", 16, [](const Look &m) { EXPECT_EQ(m.size(), 16); }},
    {"size_18_ignored", "size", 18, [](const Look &m) { EXPECT_EQ(m.size(), 20); }},
    {"size_text_ignored", "size", "abc", [](const Look &m) { EXPECT_EQ(m.size(), 20); }},
    {"stroke_1_75", "stroke", 1.75, [](const Look &m) { EXPECT_EQ(m.stroke(), 1.75); }},
    {"stroke_2", "stroke", 2.0, [](const Look &m) { EXPECT_EQ(m.stroke(), 2.0); }},
    {"stroke_1_3_ignored", "stroke", 1.3, [](const Look &m) { EXPECT_EQ(m.stroke(), 1.5); }},
    {"stroke_text_ignored", "stroke", "thick", [](const Look &m) { EXPECT_EQ(m.stroke(), 1.5); }},
    {"round_absent", "round", {}, [](const Look &m) { EXPECT_EQ(m.round(), 2); }},
    {"round_5", "round", 5, [](const Look &m) { EXPECT_EQ(m.round(), 2); }},
    {"round_0", "round", 0, [](const Look &m) { EXPECT_EQ(m.round(), 0); }},
    {"round_negative", "round", -1, [](const Look &m) { EXPECT_EQ(m.round(), 0); }},
    {"round_text_ignored", "round", "abc", [](const Look &m) { EXPECT_EQ(m.round(), 2); }},
    {"style_solid", "style", "solid",
     [](const Look &m) { EXPECT_EQ(m.style(), IconStyle::Solid); }},
    {"style_case_ignored", "style", "Solid",
     [](const Look &m) { EXPECT_EQ(m.style(), IconStyle::Line); }},
    {"colorHex_not_a_colour_ignored", "colorHex", "not a colour",
     [](const Look &m) { EXPECT_FALSE(m.colorHex()); }},
    {"colorHex_as_the_picker_stores", "colorHex", " #1a2b3c",
     [](const Look &m) { EXPECT_EQ(m.colorHex(), QStringLiteral("#1A2B3C")); }},
    {"colorHex_absent", "colorHex", {}, [](const Look &m) { EXPECT_FALSE(m.colorHex()); }},
    {"colorAlpha_3_unchanged", "colorAlpha", 3.0,
     [](const Look &m) { EXPECT_EQ(m.colorAlpha(), 3.0); }},
    {"colorAlpha_0", "colorAlpha", 0.0, [](const Look &m) { EXPECT_EQ(m.colorAlpha(), 0.0); }},
    {"colorAlpha_text_ignored", "colorAlpha", "nan",
     [](const Look &m) { EXPECT_EQ(m.colorAlpha(), 1.0); }},
    {"duoHex", "duoHex", "#00FF00",
     [](const Look &m) { EXPECT_EQ(m.duoHex(), QStringLiteral("#00FF00")); }},
    {"duoAlpha", "duoAlpha", 0.5, [](const Look &m) { EXPECT_EQ(m.duoAlpha(), 0.5); }},
    {"duoAlpha_absent", "duoAlpha", {}, [](const Look &m) { EXPECT_EQ(m.duoAlpha(), 0.25); }},
};

// Combine runs each case twice, once per bool, and the suffix keeps the two names distinct, as in
// "size_24_typed" and "size_24_from_disk". GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Look, LookRead,
                         testing::Combine(testing::ValuesIn(settingCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<SettingCase, bool>> &info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_from_disk" : "_typed");
                         });

// These defaults are also what the ignored rows of the table above fall back to, so changing one
// means changing those rows.
TEST(Look, DefaultsWithEmptyStore)
{
    StoreFile file;
    const auto store = file.open();
    Look m(*store);
    EXPECT_EQ(m.style(), IconStyle::Line);
    EXPECT_EQ(m.size(), 20);
    EXPECT_EQ(m.stroke(), 1.5);
    EXPECT_EQ(m.round(), 2);
    EXPECT_FALSE(m.colorHex());
    EXPECT_EQ(m.colorAlpha(), 1.0);
    EXPECT_FALSE(m.duoHex());
    EXPECT_EQ(m.duoAlpha(), 0.25);
    EXPECT_FALSE(m.isDark());
}

// The controls dim stroke and corners where they change nothing: the drawing in that style is
// the same at any width and rounding, and only there.
TEST(Look, StrokelessStylesAreTheOnesStrokeAndCornersLeaveAlone)
{
    const QByteArray drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"20\" "
        "viewBox=\"0 0 24 24\" fill=\"none\" stroke=\"currentColor\" "
        "stroke-width=\"1.5\" stroke-linejoin=\"round\"><path d=\"M4 4L20 4L20 20Z\"/></svg>";
    Icon icon;
    // Each style gets the same drawing, so a difference in the output can come only from the
    // styling. The "-20" matches the default size, which this test never changes.
    for (IconStyle s : IconStyles::all)
        icon.svgs.append({IconStyles::raw(s) + QStringLiteral("-20"), drawing});
    const struct {
        IconStyle style;
        QString reason;
    } cases[] = {
        {IconStyle::Line, ""},
        {IconStyle::Duo, ""},
        {IconStyle::Duotone, "Duotone icons are drawn without strokes"},
        {IconStyle::Solid, "Fill icons are drawn without strokes"},
    };
    StoreFile file;
    const auto store = file.open();
    Look look(*store);
    for (const auto &c : cases) {
        look.setStyle(c.style);
        EXPECT_EQ(look.strokelessReason(), c.reason) << IconStyles::raw(c.style).toStdString();
        // The reason is read through the property as well as the getter, since QML sees only the
        // property.
        EXPECT_EQ(look.property("strokelessReason").toString(), c.reason);
        // The previous round left stroke at 2.5 and corners at 0. Without this reset the reference
        // drawing would be made with the same values as the second one, and the two would always
        // agree.
        look.setStroke(1.5);
        look.setRound(2);
        const QString usual = look.styledSVG(icon).value_or(QString());
        look.setStroke(2.5);
        look.setRound(0);
        const bool same = look.styledSVG(icon).value_or(QString()) == usual;
        // This checks both directions: Line and Duo must change with the new values, Duotone and
        // Solid must not. A reason given for the wrong style fails just as a missing one does.
        EXPECT_EQ(same, !c.reason.isEmpty()) << IconStyles::raw(c.style).toStdString();
    }
}

TEST(Look, AcceptedValuesAreWrittenBackNormalised)
{
    StoreFile file;
    {
        auto s = file.open();
        s->setValue("round", 5);
        s->setValue("size", 18);
    }
    const auto store = file.open();
    Look m(*store);
    // Constructing the Look is enough to rewrite the key: 5 is accepted as 2, and 2 is what the
    // store then holds.
    EXPECT_EQ(store->value("round").toInt(), 2);
    EXPECT_EQ(store->value("size").toString(),
              QStringLiteral("18")); // ignored values are left alone
}

TEST(Look, EqualWriteStoresKeyButNotifiesNobody)
{
    StoreFile file;
    const auto store = file.open();
    Look m(*store);
    QSignalSpy sizeSpy(&m, &Look::sizeChanged);
    // With the key gone, finding it again afterwards proves that setSize() wrote it, even though
    // 20 is already the current size.
    store->remove("size");
    m.setSize(20);
    EXPECT_EQ(sizeSpy.count(), 0);
    EXPECT_EQ(store->value("size").toInt(), 20);

    // The first call changes 20 to 24 and notifies; the second finds 24 already set, so the count
    // stops at one.
    m.setSize(24);
    m.setSize(24);
    EXPECT_EQ(sizeSpy.count(), 1);
}

// Each field through its QML property: a change emits the field's own signal and
// styleSettingsChanged once each; an equal write emits nothing but still stores the key.
struct LookCase {
    const char *property;
    QVariant value;
    const char *key;              // null: not stored
    const char *stored = nullptr; // the stored text, when it is not the value's own
};

void PrintTo(const LookCase &c, std::ostream *os)
{
    *os << c.property;
}

class LookWrite : public testing::TestWithParam<LookCase> {};

TEST_P(LookWrite, NotifiesOncePerChangeAndStoresEveryWrite)
{
    const LookCase c = GetParam();
    StoreFile file;
    const auto store = file.open();
    Look m(*store);
    const QMetaObject *meta = m.metaObject();
    // An unknown name gives index -1 and so an invalid property. The assertion stops there, before
    // the spy asks it for a notify signal.
    const QMetaProperty property = meta->property(meta->indexOfProperty(c.property));
    ASSERT_TRUE(property.isValid());
    QSignalSpy own(&m, property.notifySignal());
    QSignalSpy look(&m, &Look::styleSettingsChanged);
    // The snapshot shows that the change reaches the combined settings and not only the field's
    // own getter.
    const StyleSettings before = m.styleSettings();

    // The value must differ from the field's default, for example 24 against 20, or neither signal
    // would fire.
    ASSERT_TRUE(m.setProperty(c.property, c.value));
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(look.count(), 1);
    EXPECT_NE(m.styleSettings(), before);
    const QString stored = c.stored ? QString::fromLatin1(c.stored) : c.value.toString();
    if (c.key) {
        EXPECT_EQ(store->value(c.key).toString(), stored);
        // Removing the key makes the second, equal write visible: the text can be back only if
        // that write stored it again.
        store->remove(c.key);
    }

    m.setProperty(c.property, c.value);
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(look.count(), 1);
    if (c.key) {
        EXPECT_EQ(store->value(c.key).toString(), stored);
    } else {
        // There is no key to look up here, so the property's name is used, the one under which it
        // would have been stored.
        EXPECT_FALSE(store->contains(c.property)) << "the appearance is never stored";
    }
}

// Every value here differs from its default. The hex colours hold digits only, so turning them to
// upper case leaves the stored text equal to the value given.
INSTANTIATE_TEST_SUITE_P(
    Look, LookWrite,
    testing::Values(LookCase{"style", QVariant::fromValue(IconStyle::Duo), "style", "duo"},
                    LookCase{"size", 24, "size"}, LookCase{"stroke", 1.75, "stroke"},
                    LookCase{"round", 0, "round"}, LookCase{"colorHex", "#123456", "colorHex"},
                    LookCase{"colorAlpha", 0.5, "colorAlpha"},
                    LookCase{"duoHex", "#654321", "duoHex"}, LookCase{"duoAlpha", 0.75, "duoAlpha"},
                    LookCase{"isDark", true, nullptr}),
    [](const auto &info) { return std::string(info.param.property); });

TEST(Look, NoneColourRemovesItsKey)
{
    StoreFile file;
    {
        const auto store = file.open();
        Look m(*store);
        m.setColorHex(QStringLiteral("#ABCDEF"));
        m.setDuoHex(QStringLiteral("#123456"));
        EXPECT_TRUE(store->contains("colorHex"));
        // The spy starts after the colour was set, so the one signal it counts belongs to the
        // clearing.
        QSignalSpy spy(&m, &Look::colorHexChanged);
        m.setColorHex(std::nullopt);
        m.setDuoHex(std::nullopt);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_FALSE(store->contains("colorHex"));
        EXPECT_FALSE(store->contains("duoHex"));
    }
    // A second Look on the reopened file shows that clearing lasts: neither an old colour nor a
    // leftover key comes back.
    const auto store = file.open();
    Look again(*store);
    EXPECT_FALSE(again.colorHex());
    EXPECT_FALSE(again.duoHex());
}

TEST(Look, QmlPropertiesTakeOnlyTheirValues)
{
    StoreFile file;
    const auto store = file.open();
    Look m(*store);
    m.setProperty("style", QVariant::fromValue(IconStyle::Duo));
    EXPECT_EQ(m.style(), IconStyle::Duo);
    EXPECT_EQ(store->value("style").toString(), QStringLiteral("duo"));
    // The key is removed first, so a refused write that stored anything, even the unchanged "duo",
    // would be noticed.
    store->remove("style");
    m.setProperty("style", 9); // no style: refused, and nothing stored
    // The setter is tried directly as well, because a cast can carry an out-of-range number past
    // the type. Both refusals keep the current Duo and do not fall back to Line.
    m.setStyle(IconStyle(-1));
    EXPECT_EQ(m.style(), IconStyle::Duo);
    EXPECT_FALSE(store->contains("style"));
    m.setProperty("colorHex", QStringLiteral("#FFFFFF"));
    EXPECT_EQ(m.colorHex(), QStringLiteral("#FFFFFF"));
    // A QML string cannot be nullopt, so through the property an empty string means no colour,
    // with the same effect as setColorHex(std::nullopt): the key goes.
    m.setProperty("colorHex", QString());
    EXPECT_FALSE(m.colorHex());
    EXPECT_FALSE(store->contains("colorHex"));
}

} // namespace
