// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/ShownText.h"
#include "app/StoredSettings.h"
#include "catalog/Icon.h"
#include "catalog/IconStyle.h"
#include "render/IconStyling.h"

#include <QObject>
#include <QSettings>
#include <QString>

#include <optional>

// The look icons are drawn with: one StyleSettings, the stored rendering settings and the
// appearance. The grid, every icon action and the CLI draw from the same record.
//
// The style is exposed to QML as the enum (IconStyle.Duo), a none colour as "".
class Look : public QObject {
    Q_OBJECT
    Q_PROPERTY(IconStyles::IconStyle style READ style WRITE setStyle NOTIFY styleChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(double stroke READ stroke WRITE setStroke NOTIFY strokeChanged)
    Q_PROPERTY(int round READ round WRITE setRound NOTIFY roundChanged)
    Q_PROPERTY(QString colorHex READ colorHexText WRITE setColorHexText NOTIFY colorHexChanged)
    Q_PROPERTY(double colorAlpha READ colorAlpha WRITE setColorAlpha NOTIFY colorAlphaChanged)
    Q_PROPERTY(QString duoHex READ duoHexText WRITE setDuoHexText NOTIFY duoHexChanged)
    Q_PROPERTY(double duoAlpha READ duoAlpha WRITE setDuoAlpha NOTIFY duoAlphaChanged)
    Q_PROPERTY(bool isDark READ isDark WRITE setIsDark NOTIFY isDarkChanged)
    Q_PROPERTY(bool twoPlane READ twoPlane NOTIFY styleChanged)
    // Why stroke and corners do nothing in the style ("Fill icons are drawn without strokes"),
    // or "" where they apply.
    Q_PROPERTY(QString strokelessReason READ strokelessReason NOTIFY styleChanged)

public:
    // Reads the look's keys from the store, in the table's order (StoredSettings::lookKeys).
    explicit Look(QSettings &store, QObject *parent = nullptr);

    // Every field that changes a drawing. Each write stores its key at once and, on a change,
    // emits the field's signal, then styleSettingsChanged.
    const StyleSettings &styleSettings() const { return m_look; }
    IconStyle style() const { return m_look.style; }
    // A value that is no style (a number from QML) is refused and stores nothing.
    void setStyle(IconStyle v)
    {
        if (IconStyles::known(v))
            setLook(&StyleSettings::style, v, &Look::styleChanged);
    }
    int size() const { return m_look.size; }
    void setSize(int v) { setLook(&StyleSettings::size, v, &Look::sizeChanged); }
    double stroke() const { return m_look.stroke; }
    void setStroke(double v) { setLook(&StyleSettings::stroke, v, &Look::strokeChanged); }
    int round() const { return m_look.round; }
    void setRound(int v) { setLook(&StyleSettings::round, v, &Look::roundChanged); }
    std::optional<QString> colorHex() const { return m_look.colorHex; }
    void setColorHex(const std::optional<QString> &v)
    {
        setLook(&StyleSettings::colorHex, v, &Look::colorHexChanged);
    }
    double colorAlpha() const { return m_look.colorAlpha; }
    void setColorAlpha(double v)
    {
        setLook(&StyleSettings::colorAlpha, v, &Look::colorAlphaChanged);
    }
    std::optional<QString> duoHex() const { return m_look.duoHex; }
    void setDuoHex(const std::optional<QString> &v)
    {
        setLook(&StyleSettings::duoHex, v, &Look::duoHexChanged);
    }
    double duoAlpha() const { return m_look.duoAlpha; }
    void setDuoAlpha(double v) { setLook(&StyleSettings::duoAlpha, v, &Look::duoAlphaChanged); }
    // The appearance; the window keeps it equal to its colour scheme. Not stored.
    bool isDark() const { return m_look.dark; }
    void setIsDark(bool dark);
    bool twoPlane() const { return IconStyles::twoPlane(m_look.style); }
    QString strokelessReason() const { return ShownText::strokelessReason(m_look.style); }

    // The icon's SVG in this look; none when it has no drawing for the style and size.
    std::optional<QString> styledSVG(const Icon &icon) const;

Q_SIGNALS:
    void styleChanged();
    void sizeChanged();
    void strokeChanged();
    void roundChanged();
    void colorHexChanged();
    void colorAlphaChanged();
    void duoHexChanged();
    void duoAlphaChanged();
    void isDarkChanged();
    // Once for every change of the look, whichever field it was (isDark included).
    void styleSettingsChanged();

private:
    // QML-facing text forms of the colours: "" is the none colour.
    QString colorHexText() const { return m_look.colorHex.value_or(QString()); }
    void setColorHexText(const QString &t);
    QString duoHexText() const { return m_look.duoHex.value_or(QString()); }
    void setDuoHexText(const QString &t);

    // Stores the field's key, then, when the value differs, assigns it and notifies.
    template <typename T>
    void setLook(T StyleSettings::*field, const T &value, void (Look::*changed)())
    {
        StyleSettings next = m_look;
        next.*field = value;
        const LookKey *key = StoredSettings::lookKey(field);
        Q_ASSERT(key); // every field but dark has its row
        if (key)
            key->write(m_store, next);
        if (next.*field == m_look.*field)
            return;
        m_look = std::move(next);
        Q_EMIT(this->*changed)();
        Q_EMIT styleSettingsChanged();
    }

    QSettings &m_store;
    StyleSettings m_look;
};
