// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/glyphs/ImageItem.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include "app/AppModel.h"

// The drawing behind KitIcon, GridGlyph, PluginGlyph and CategoryGlyph: a KitGlyphs image
// tinted with `color`, `glyphSize` points square, centred in the item. A catalog glyph the
// catalog cannot give yet shows the theme symbol `fallback`, and is looked up again whenever
// the catalog changes.
class GlyphImage : public ImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(AppModel *model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback NOTIFY changed)
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY changed)
    Q_PROPERTY(QString paths READ paths WRITE setPaths NOTIFY changed)
    Q_PROPERTY(qreal stroke READ stroke WRITE setStroke NOTIFY changed)
    Q_PROPERTY(qreal glyphSize READ glyphSize WRITE setGlyphSize NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    // What is shown: "kit" (the catalog drawing), "fallback", "grid", "plugin" or "" (nothing).
    Q_PROPERTY(QString shown READ shown NOTIFY hasImageChanged)
    // For a category: the representative icon's name, "" for the grid glyph.
    Q_PROPERTY(QString resolvedName READ resolvedName NOTIFY hasImageChanged)

public:
    enum Kind { Kit, Grid, Plugin, Category };
    Q_ENUM(Kind)

    explicit GlyphImage(QQuickItem *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    AppModel *model() const { return m_model.data(); }
    void setModel(AppModel *model);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString fallback() const { return m_fallback; }
    void setFallback(const QString &fallback);
    QString categoryId() const { return m_categoryId; }
    void setCategoryId(const QString &id);
    QString paths() const { return m_paths; }
    void setPaths(const QString &paths);
    qreal stroke() const { return m_stroke; }
    void setStroke(qreal stroke);
    qreal glyphSize() const { return m_glyphSize; }
    void setGlyphSize(qreal size);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QString shown() const { return m_shown; }
    QString resolvedName() const { return m_resolved; }

Q_SIGNALS:
    void changed();

protected:
    QImage produce(qreal dpr) override;

private:
    void touch();
    QImage catalogGlyph(const QString &name, const QString &fallback, qreal dpr);

    Kind m_kind = Kit;
    QPointer<AppModel> m_model;
    QString m_name;
    QString m_fallback;
    QString m_categoryId;
    QString m_paths;
    qreal m_stroke = 2;
    qreal m_glyphSize = 16;
    QColor m_color = Qt::black;
    QString m_shown;
    QString m_resolved;
};
