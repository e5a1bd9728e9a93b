// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/picker/ColorEditor.h"
#include "ui/picker/ColorFields.h"

#include <QObject>
#include <QString>

#include <memory>

// The picker's editing state and operations as a QObject for the QML panel. One instance per
// showing of the panel. Properties notify only on change; the derived values (currentHex,
// currentAlpha, isDefault, channel) are re-read after every operation and on refresh(), which
// the app connects to the model's colour, style and scheme signals and to PickerState.
class ColorPopoverModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(double h READ h WRITE setH NOTIFY hChanged)
    Q_PROPERTY(double s READ s WRITE setS NOTIFY sChanged)
    Q_PROPERTY(double v READ v WRITE setV NOTIFY vChanged)
    Q_PROPERTY(QString hexText READ hexText WRITE setHexText NOTIFY hexTextChanged)
    Q_PROPERTY(QString alphaText READ alphaText WRITE setAlphaText NOTIFY alphaTextChanged)
    Q_PROPERTY(bool copied READ copied WRITE setCopied NOTIFY copiedChanged)
    Q_PROPERTY(QString currentHex READ currentHex NOTIFY currentChanged)
    Q_PROPERTY(double currentAlpha READ currentAlpha NOTIFY currentChanged)
    Q_PROPERTY(bool isDefault READ isDefault NOTIFY currentChanged)
    Q_PROPERTY(ColorChannels::ColorChannel channel READ channel NOTIFY currentChanged)

public:
    explicit ColorPopoverModel(std::unique_ptr<ColorFields> fields, QObject *parent = nullptr);
    ~ColorPopoverModel() override;

    ColorFields &fields() const { return *m_fields; }

    double h() const { return m_editor.h; }
    void setH(double value);
    double s() const { return m_editor.s; }
    void setS(double value);
    double v() const { return m_editor.v; }
    void setV(double value);
    QString hexText() const { return m_editor.hexText; }
    void setHexText(const QString &text);
    QString alphaText() const { return m_editor.alphaText; }
    void setAlphaText(const QString &text);
    bool copied() const { return m_editor.copied; }
    void setCopied(bool copied);

    QString currentHex() const { return m_editor.currentHex(); }
    double currentAlpha() const { return m_editor.currentAlpha(); }
    bool isDefault() const { return m_editor.isDefault(); }
    ColorChannel channel() const { return m_editor.channel(); }

    Q_INVOKABLE void syncFromModel();
    Q_INVOKABLE void commitHSV();
    Q_INVOKABLE void liveHex();
    Q_INVOKABLE void commitHex();
    Q_INVOKABLE void commitAlpha();
    Q_INVOKABLE void setAlpha(double alpha);
    Q_INVOKABLE void reset();

public Q_SLOTS:
    // Re-reads the derived values after the fields changed elsewhere.
    void refresh();

Q_SIGNALS:
    void hChanged();
    void sChanged();
    void vChanged();
    void hexTextChanged();
    void alphaTextChanged();
    void copiedChanged();
    void currentChanged();

private:
    struct Snapshot {
        double h, s, v;
        QString hexText, alphaText;
        bool copied;
        QString currentHex;
        double currentAlpha;
        bool isDefault;
        ColorChannel channel;
    };
    Snapshot snapshot() const;
    // Runs an editor operation and emits the signals of what it changed.
    template <typename F>
    void edit(F &&op);

    std::unique_ptr<ColorFields> m_fields;
    ColorEditor m_editor;
    Snapshot m_derived;
};
