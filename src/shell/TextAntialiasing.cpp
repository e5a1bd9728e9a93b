// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/TextAntialiasing.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <X11/Xlib.h>

namespace TextAntialiasing {

namespace {

// Decides whether Qt Quick's text should be greyscale and says so through this environment
// variable. apply() collects two answers, one from a fontconfig match and one from the X resources
// text, and subpixelAsked() weighs them. Both sources are reduced to the same Rgba values, where
// unset means no usable answer.
constexpr char variable[] = "QSG_DISTANCEFIELD_ANTIALIASING";

// Ignores case and surrounding blanks, so " RGB" gives rgb; an unknown word counts as unset.
Rgba fromName(QByteArrayView name)
{
    const QByteArray value = name.trimmed().toByteArray().toLower();
    if (value == "none")
        return Rgba::none;
    if (value == "rgb")
        return Rgba::rgb;
    if (value == "bgr" || value == "vrgb" || value == "vbgr")
        return Rgba::other;
    return Rgba::unset;
}

} // namespace

Rgba fromXResources(QByteArrayView resources)
{
    Rgba found = Rgba::unset;
    const QByteArray text = resources.toByteArray();
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "Xft.rgba")
            continue;
        const Rgba value = fromName(QByteArrayView(line).sliced(colon + 1));
        // An unrecognised value does not cancel an earlier one: "rgb" followed by "foo" stays rgb.
        if (value != Rgba::unset)
            found = value;
    }
    return found;
}

Rgba fromFontconfig(const QString &configFile)
{
    // Null makes the calls below use the current configuration, which is not ours to destroy; only
    // one created here is released.
    FcConfig *config = nullptr; // the library's current configuration
    if (!configFile.isEmpty()) {
        config = FcConfigCreate();
        const QByteArray path = QFile::encodeName(configFile);
        if (!config
            || !FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8 *>(path.constData()),
                                     FcTrue)
            || !FcConfigBuildFonts(config)) {
            if (config)
                FcConfigDestroy(config);
            return Rgba::unset;
        }
    }
    Rgba found = Rgba::unset;
    if (FcPattern *pattern = FcPatternCreate()) {
        // FcFontMatch() expects both substitutions to have been applied to the pattern first.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Rules for target="font" only run on a match.
        if (FcPattern *match = FcFontMatch(config, pattern, &result)) {
            int rgba = FC_RGBA_UNKNOWN;
            if (FcPatternGetInteger(match, FC_RGBA, 0, &rgba) == FcResultMatch) {
                switch (rgba) {
                case FC_RGBA_NONE: found = Rgba::none; break;
                case FC_RGBA_RGB: found = Rgba::rgb; break;
                case FC_RGBA_BGR:
                case FC_RGBA_VRGB:
                case FC_RGBA_VBGR: found = Rgba::other; break;
                // FC_RGBA_UNKNOWN lands here and stays unset, leaving the decision to the X
                // resources.
                default: break;
                }
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    if (config)
        FcConfigDestroy(config);
    return found;
}

bool subpixelAsked(Rgba fontconfig, Rgba xresources)
{
    // An explicit none counts as an answer: fontconfig none with X resources rgb gives false.
    const Rgba asked = fontconfig != Rgba::unset ? fontconfig : xresources;
    return asked == Rgba::rgb;
}

QByteArray xResources()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    const char *resources = display ? XResourceManagerString(display) : nullptr;
    // Copied, since the string belongs to the display.
    return resources ? QByteArray(resources) : QByteArray();
}

void apply()
{
    // Tests for presence, so even an empty value is kept.
    if (qEnvironmentVariableIsSet(variable))
        return;
    if (!subpixelAsked(fromFontconfig(), fromXResources(xResources())))
        qputenv(variable, "gray");
}

} // namespace TextAntialiasing
