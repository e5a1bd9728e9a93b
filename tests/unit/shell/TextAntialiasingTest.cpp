// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

// Greyscale text unless the desktop's font settings ask for RGB sub-pixel.

#include "shell/TextAntialiasing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TextAntialiasing::Rgba;

// The names are indexed by the enumerator's value, so the array has to follow the order of Rgba
// and grow with it; a value above 3 would read past its end.
void PrintTo(Rgba r, std::ostream *os)
{
    const char *names[] = {"unset", "none", "rgb", "other"};
    *os << names[int(r)];
}

// Only a line whose whole key is Xft.rgba counts, with blanks around the value ignored. "BGR"
// giving `other` shows that upper case is recognised, since an unknown word changes nothing:
// "none" followed by "sideways" stays `none`, while "rgb" followed by "none" ends as `none`.
TEST(TextAntialiasing, XftRgbaFromTheXResources)
{
    struct Case {
        const char *resources;
        Rgba rgba;
    };
    for (const Case &c : {
             Case{"", Rgba::unset},
             Case{"Xft.dpi:\t96\nXft.antialias:\t1\nXft.hintstyle:\thintslight\n", Rgba::unset},
             Case{"Xft.dpi:\t96\nXft.rgba:\trgb\nXft.lcdfilter:\tlcddefault\n", Rgba::rgb},
             Case{"Xft.rgba: none", Rgba::none}, // GNOME's greyscale
             Case{"Xft.rgba:  BGR  \n", Rgba::other},
             Case{"Xft.rgba:\tvrgb\n", Rgba::other},
             Case{"Xft.rgba:\trgb\nXft.rgba:\tnone\n", Rgba::none},      // the last one counts
             Case{"Xft.rgba:\tnone\nXft.rgba:\tsideways\n", Rgba::none}, // a word it does not know
             Case{"Xft.rgbaOrder:\trgb\nXterm*rgba:\trgb\n", Rgba::unset},
         })
        EXPECT_EQ(TextAntialiasing::fromXResources(c.resources), c.rgba) << c.resources;
}

// The X resources are consulted only when fontconfig leaves the value unset, and only `rgb` then
// gives sub-pixel text. So {unset, rgb} takes the second value and is true, while {none, rgb}
// stops at the first and is false.
TEST(TextAntialiasing, SubPixelOnlyWhenAskedForInRgbOrder)
{
    struct Case {
        Rgba fontconfig, xresources;
        bool subpixel;
    };
    for (const Case &c : {Case{Rgba::unset, Rgba::unset, false}, // nothing said: greyscale
                          Case{Rgba::unset, Rgba::rgb, true}, Case{Rgba::rgb, Rgba::unset, true},
                          Case{Rgba::none, Rgba::rgb, false}, // fontconfig's rule wins
                          Case{Rgba::rgb, Rgba::none, true},
                          Case{Rgba::other, Rgba::rgb, false}, // BGR or vertical: not drawable
                          Case{Rgba::unset, Rgba::other, false}})
        EXPECT_EQ(TextAntialiasing::subpixelAsked(c.fontconfig, c.xresources), c.subpixel)
            << ::testing::PrintToString(c.fontconfig) << " "
            << ::testing::PrintToString(c.xresources);
}

// A fontconfig configuration of the system's fonts and one rule, the way desktops write them.
TEST(TextAntialiasing, RgbaFromFontconfigRules)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *name;
        const char *rule;
        Rgba rgba;
    };
    // Desktops may set the value on the pattern, before a font is matched, or on the font that was
    // found; fromFontconfig() has to report both. "patternRgb" and "fontRgb" therefore expect the
    // same result.
    for (
        const Case &c : {
            Case{"none", "", Rgba::unset},
            Case{
                "fontRgb",
                R"(<match target="font"><edit name="rgba" mode="assign"><const>rgb</const></edit></match>)",
                Rgba::rgb},
            Case{
                "patternRgb",
                R"(<match target="pattern"><edit name="rgba" mode="assign"><const>rgb</const></edit></match>)",
                Rgba::rgb},
            Case{
                "fontNone",
                R"(<match target="font"><edit name="rgba" mode="assign"><const>none</const></edit></match>)",
                Rgba::none},
            Case{
                "fontBgr",
                R"(<match target="font"><edit name="rgba" mode="assign"><const>bgr</const></edit></match>)",
                Rgba::other},
        }) {
        // Each case writes a file of its own, so no result can come from the configuration of the
        // case before.
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".conf");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The system's font folder is listed because a rule with target "font" applies only to a
        // font that was matched. The cache goes into the temporary folder, which keeps the test
        // out of the user's own font cache.
        file.write(
            QByteArray(
                "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                "<dir>/usr/share/fonts</dir>\n<cachedir>")
            + QFile::encodeName(dir.filePath("cache")) + "</cachedir>\n" + c.rule
            + "\n</fontconfig>\n");
        // Closing writes out QFile's buffer; fontconfig opens the file by its path and would
        // otherwise find it incomplete.
        file.close();
        EXPECT_EQ(TextAntialiasing::fromFontconfig(path), c.rgba) << c.name;
    }
}

} // namespace
