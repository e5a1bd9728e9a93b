// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/AppModel.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QDrag;
class QQuickItem;

// Drags a grid icon out as an SVG file (IconActions::dragData), or, from one of several
// selected icons, every selected icon as a file. The drag object outlives exec():
// on X11 the drop target asks for the data after the drop, and a drag deleted by then hands
// it empty data. Each drag is kept until the next one starts.
class IconDrag : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit IconDrag(QObject *parent = nullptr);
    ~IconDrag() override;

    // Runs the drag of `icon` (an Icon record) for `model` from `source`, blocking until it is
    // dropped or cancelled; when the icon is one of several selected, the drag carries them
    // all. False, starting nothing, when there is nothing to drag.
    Q_INVOKABLE bool start(AppModel *model, const QVariant &icon, QQuickItem *source);

private:
    QPointer<QDrag> m_last;
};
