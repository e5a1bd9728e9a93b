// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/AppModel.h"
#include "ui/picker/ColorPopoverModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

// The picker's editing model as QML sees it; only PickerSession makes one.
struct ColorPopoverModelForeign {
    Q_GADGET
    QML_FOREIGN(ColorPopoverModel)
    QML_NAMED_ELEMENT(ColorPopoverModel)
    QML_UNCREATABLE("Each PickerSession makes its own.")
};

// One showing of the colour picker: its editing model over the app's model and the shared
// picker channel (made when `model` is set, gone with the session), and the copy action.
//     PickerSession { id: session; model: AppModel }
//     ... session.editor.syncFromModel()
class PickerSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *model READ model WRITE setModel NOTIFY editorChanged)
    Q_PROPERTY(ColorPopoverModel *editor READ editor NOTIFY editorChanged)

public:
    // How long the copy button shows its tick.
    static constexpr int copiedMs = 1200;

    explicit PickerSession(QObject *parent = nullptr);
    ~PickerSession() override;

    AppModel *model() const { return m_model.data(); }
    void setModel(AppModel *model);
    ColorPopoverModel *editor() const { return m_editor; }

    // Puts the current colour's "#RRGGBB" (no opacity) on the clipboard and shows the tick;
    // every copy runs its own timer, so a second click does not extend the first one.
    Q_INVOKABLE void copyHex();

Q_SIGNALS:
    void editorChanged();

private:
    QPointer<AppModel> m_model;
    ColorPopoverModel *m_editor = nullptr;
};
