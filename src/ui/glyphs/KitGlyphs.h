// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct Catalog;

// The interface's own glyphs: catalog drawings (line style, size 24, stroke 2, black ink) made
// into template images, the four-squares grid glyph, inline-SVG plugin glyphs and the desktop
// theme's symbols as fallback. Images are rasterised at size x device pixel ratio and kept for
// the life of the process; callers tint them with the colour of their place.
class KitGlyphs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KitGlyphs(QObject *parent = nullptr);

    // The catalog glyph in black ink at size x dpr pixels, or a null image when the catalog has
    // no line drawing at 24 under that name (nothing is cached then, so it appears once a
    // catalog that has it is loaded).
    static QImage image(const QString &name, qreal size, qreal dpr, const Catalog &catalog);
    // The glyph text of a stored drawing: every stroke width 2, black for currentColor.
    static QString glyphSVG(const QString &svg);
    // How many catalog glyphs have been decoded so far (each name, size and scale once).
    static int cachedCount();

    // The four squares of the all-categories entry, from one fixed document.
    static QString gridSVG();
    static QImage gridImage(qreal size, qreal dpr);

    // A glyph from inline SVG elements on a 24-unit view box.
    static QString pluginSVG(const QString &paths, qreal size, qreal stroke);
    static QImage pluginImage(const QString &paths, qreal size, qreal stroke, qreal dpr);

    // The desktop theme's symbol for a fallback name (freedesktop names, or the few symbol
    // names the interface asks for), drawn at 0.8 x size and centred in size x size; null
    // when the theme has none. "questionmark" is our own drawing, whatever the theme.
    static QImage fallbackImage(const QString &symbol, qreal size, qreal dpr);
    // The freedesktop icon name used for a fallback symbol name.
    static QString themeName(const QString &symbol);

    // The image with its shape kept and every pixel painted in `color`.
    static QImage tinted(const QImage &image, const QColor &color);

    // The name of the icon that stands for a category: its `rep` when an icon of that category
    // has it, else its first icon. None for no id, an unknown id or a category without icons.
    static std::optional<QString> representative(const Catalog &catalog,
                                                 const std::optional<QString> &categoryID);

    // Floating-point text as the caches and plugin documents write it: 15 is "15.0", 1.8 "1.8".
    static QString floatText(double value);

    // For tests of the shared caches and the plugin document.
    Q_INVOKABLE int cachedGlyphs() const { return cachedCount(); }
    Q_INVOKABLE QString pluginText(const QString &paths, qreal size, qreal stroke) const
    {
        return pluginSVG(paths, size, stroke);
    }
};
