// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/glyphs/GlyphImage.h"

#include "app/AppModel.h"
#include "ui/glyphs/KitGlyphs.h"
#include "ui/shared/ModelLink.h"

GlyphImage::GlyphImage(QQuickItem *parent) : ImageItem(parent) {}

// The setters end here once a value has really changed: one signal serves them all, and the image
// is then refreshed.
void GlyphImage::touch()
{
    Q_EMIT changed();
    refresh();
}

void GlyphImage::setKind(Kind kind)
{
    if (m_kind != kind) {
        m_kind = kind;
        touch();
    }
}

void GlyphImage::setName(const QString &name)
{
    if (m_name != name) {
        m_name = name;
        touch();
    }
}

void GlyphImage::setFallback(const QString &fallback)
{
    if (m_fallback != fallback) {
        m_fallback = fallback;
        touch();
    }
}

void GlyphImage::setCategoryId(const QString &id)
{
    if (m_categoryId != id) {
        m_categoryId = id;
        touch();
    }
}

void GlyphImage::setPaths(const QString &paths)
{
    if (m_paths != paths) {
        m_paths = paths;
        touch();
    }
}

void GlyphImage::setStroke(qreal stroke)
{
    if (!qFuzzyCompare(m_stroke, stroke)) {
        m_stroke = stroke;
        touch();
    }
}

void GlyphImage::setGlyphSize(qreal size)
{
    if (!qFuzzyCompare(m_glyphSize, size)) {
        m_glyphSize = size;
        touch();
    }
}

void GlyphImage::setColor(const QColor &color)
{
    if (m_color != color) {
        m_color = color;
        touch();
    }
}

void GlyphImage::setModel(AppModel *model)
{
    if (!ModelLink::relink(m_model, model, this))
        return;
    // A glyph missing from the old catalog may be in the new one.
    if (m_model)
        connect(m_model, &AppModel::catalogChanged, this, &GlyphImage::refresh);
    touch();
}

// Tries the named glyph in the model's catalog, then the fallback drawing, and records in m_shown
// which of them supplied the image. Without a model or a name it goes straight to the fallback; if
// that has no drawing either, m_shown stays empty and the image is null.
QImage GlyphImage::catalogGlyph(const QString &name, const QString &fallback, qreal dpr)
{
    if (m_model && !name.isEmpty()) {
        const QImage image = KitGlyphs::image(name, m_glyphSize, dpr, m_model->catalog());
        if (!image.isNull()) {
            m_shown = QStringLiteral("kit");
            return image;
        }
    }
    const QImage image = KitGlyphs::fallbackImage(fallback, m_glyphSize, dpr);
    m_shown = image.isNull() ? QString() : QStringLiteral("fallback");
    return image;
}

QImage GlyphImage::produce(qreal dpr)
{
    QImage image;
    // Both describe the last image produced, so they are cleared before the early return; a size
    // of 0 or less leaves them empty.
    m_shown.clear();
    m_resolved.clear();
    if (m_glyphSize <= 0)
        return {};
    switch (m_kind) {
    case Kit: image = catalogGlyph(m_name, m_fallback, dpr); break;
    case Category: {
        // An empty category id is passed on as no category at all, not as an empty name.
        const std::optional<QString> rep =
            m_model
                ? KitGlyphs::representative(m_model->catalog(), m_categoryId.isEmpty()
                                                                    ? std::nullopt
                                                                    : std::optional(m_categoryId))
                : std::nullopt;
        if (rep) {
            m_resolved = *rep;
            // A representative whose glyph cannot be drawn still gets the grid symbol, but m_shown
            // then reads "fallback", not "grid".
            image = catalogGlyph(*rep, QStringLiteral("square.grid.2x2"), dpr);
            break;
        }
        // With no model or no representative, the category is drawn as the plain grid.
        [[fallthrough]];
    }
    case Grid:
        image = KitGlyphs::gridImage(m_glyphSize, dpr);
        if (image.isNull())
            image = KitGlyphs::fallbackImage(QStringLiteral("square.grid.2x2"), m_glyphSize, dpr);
        // Reads "grid" even when the fallback symbol stood in for the grid image.
        m_shown = image.isNull() ? QString() : QStringLiteral("grid");
        break;
    case Plugin:
        // The one kind that uses the paths and the stroke, and it has no fallback.
        image = KitGlyphs::pluginImage(m_paths, m_glyphSize, m_stroke, dpr);
        m_shown = image.isNull() ? QString() : QStringLiteral("plugin");
        break;
    }
    QImage out = KitGlyphs::tinted(image, m_color);
    // Set on the tinted result, which is what gets returned: 32 pixels at a ratio of 2 cover 16
    // points.
    if (!out.isNull())
        out.setDevicePixelRatio(dpr);
    return out;
}
