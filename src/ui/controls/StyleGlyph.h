#pragma once

#include "ui/controls/OptionGlyph.h"

#include <QString>

// A circle that shows a drawing style: a ring (line), a faint disc with a ring (duo), a faint
// disc with a full lower half (duotone), a filled circle (solid).
class StyleGlyph : public OptionGlyph {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY styleChanged)

public:
    explicit StyleGlyph(QQuickItem *parent = nullptr);

    QString style() const { return m_style; }
    void setStyle(const QString &style);

    // The drawing for a style's raw value, in units; unknown values draw nothing.
    static void drawStyle(QPainter &painter, const QString &style, const QColor &color);

Q_SIGNALS:
    void styleChanged();

protected:
    void draw(QPainter &painter, const QColor &color) const override;

private:
    QString m_style = QStringLiteral("line");
};
