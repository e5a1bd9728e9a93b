// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/picker/ColorPopoverModel.h"

// Gives ColorEditor change signals. Setters and operations pass through edit, which compares
// snapshots from before and after and emits a signal for each editing value that differs; refresh
// does the same for the derived values against m_derived. The members rely on their declaration
// order, since the editor points at the fields and the first snapshot reads through both. The
// editing values stay at their defaults until syncFromModel is called.
ColorPopoverModel::ColorPopoverModel(std::unique_ptr<ColorFields> fields, QObject *parent)
    : QObject(parent), m_fields(std::move(fields)), m_editor(*m_fields), m_derived(snapshot())
{
}

ColorPopoverModel::~ColorPopoverModel() = default;

ColorPopoverModel::Snapshot ColorPopoverModel::snapshot() const
{
    return {m_editor.h,
            m_editor.s,
            m_editor.v,
            m_editor.hexText,
            m_editor.alphaText,
            m_editor.copied,
            m_editor.currentHex(),
            m_editor.currentAlpha(),
            m_editor.isDefault(),
            m_editor.channel()};
}

template <typename F>
void ColorPopoverModel::edit(F &&op)
{
    const Snapshot before = snapshot();
    op(m_editor);
    // Taken before any signal goes out, so a handler that edits again cannot disturb the
    // comparisons below.
    const Snapshot after = snapshot();
    // Exact comparisons on purpose: any change of value is a change to show.
    if (after.h != before.h)
        Q_EMIT hChanged();
    if (after.s != before.s)
        Q_EMIT sChanged();
    if (after.v != before.v)
        Q_EMIT vChanged();
    if (after.hexText != before.hexText)
        Q_EMIT hexTextChanged();
    if (after.alphaText != before.alphaText)
        Q_EMIT alphaTextChanged();
    if (after.copied != before.copied)
        Q_EMIT copiedChanged();
    // Compares with m_derived, not `before`: if the operation's write already led to a refresh
    // through a model signal, this one finds nothing new and does not repeat currentChanged.
    refresh();
}

void ColorPopoverModel::refresh()
{
    const Snapshot now = snapshot();
    const bool changed = now.currentHex != m_derived.currentHex
                         || now.currentAlpha != m_derived.currentAlpha
                         || now.isDefault != m_derived.isDefault
                         || now.channel != m_derived.channel;
    // Stored before the signal, so a handler that leads back here compares with the new values and
    // stops.
    m_derived = now;
    if (changed)
        Q_EMIT currentChanged();
}

void ColorPopoverModel::setH(double value)
{
    // Moves only the working value; the colour is stored when commitHSV runs. The same goes for s
    // and v.
    edit([&](ColorEditor &e) { e.h = value; });
}
void ColorPopoverModel::setS(double value)
{
    edit([&](ColorEditor &e) { e.s = value; });
}
void ColorPopoverModel::setV(double value)
{
    edit([&](ColorEditor &e) { e.v = value; });
}
void ColorPopoverModel::setHexText(const QString &text)
{
    edit([&](ColorEditor &e) { e.hexText = text; });
}
void ColorPopoverModel::setAlphaText(const QString &text)
{
    edit([&](ColorEditor &e) { e.alphaText = text; });
}
void ColorPopoverModel::setCopied(bool copied)
{
    edit([&](ColorEditor &e) { e.copied = copied; });
}

void ColorPopoverModel::syncFromModel()
{
    edit([](ColorEditor &e) { e.syncFromModel(); });
}
void ColorPopoverModel::commitHSV()
{
    edit([](ColorEditor &e) { e.commitHSV(); });
}
void ColorPopoverModel::liveHex()
{
    edit([](ColorEditor &e) { e.liveHex(); });
}
void ColorPopoverModel::commitHex()
{
    edit([](ColorEditor &e) { e.commitHex(); });
}
void ColorPopoverModel::commitAlpha()
{
    edit([](ColorEditor &e) { e.commitAlpha(); });
}
void ColorPopoverModel::setAlpha(double alpha)
{
    edit([&](ColorEditor &e) { e.setAlpha(alpha); });
}
void ColorPopoverModel::reset()
{
    edit([](ColorEditor &e) { e.reset(); });
}
