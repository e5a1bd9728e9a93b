// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/picker/PickerSession.h"

#include "app/AppModel.h"
#include "ui/picker/AppModelColorFields.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

PickerSession::PickerSession(QObject *parent) : QObject(parent) {}

PickerSession::~PickerSession() = default;

void PickerSession::setModel(AppModel *model)
{
    if (model == m_model)
        return;
    delete m_editor;
    m_editor = nullptr;
    m_model = model;
    if (model)
        m_editor = AppModelColorFields::createPopoverModel(*model, this);
    // Sent last, so listeners read the finished pair: the new model with its editor, or null for
    // both.
    Q_EMIT editorChanged();
}

void PickerSession::copyHex()
{
    // There is no editor, and so nothing to copy, until a model is set.
    if (!m_editor)
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_editor->currentHex());
    m_editor->setCopied(true);
    // Parented to the editor: a session that goes away mid-wait takes its timers with it.
    QTimer::singleShot(copiedMs, m_editor, [editor = m_editor] { editor->setCopied(false); });
}
