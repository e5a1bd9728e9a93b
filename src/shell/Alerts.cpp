// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "shell/Alerts.h"

#include "shell/WidgetTheme.h"

#include <QMessageBox>
#include <QPushButton>

namespace Alerts {

int present(const Updates::Alert &alert)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("Pictavo"));
    box.setText(alert.title);
    box.setInformativeText(alert.message);
    box.setWindowModality(Qt::ApplicationModal);
    WidgetTheme::follow(&box);
    QList<QAbstractButton *> buttons;
    for (qsizetype i = 0; i < alert.buttons.size(); ++i) {
        QPushButton *b = box.addButton(alert.buttons[i],
                                       i == 0 ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
        if (i == 0)
            box.setDefaultButton(b);
        buttons.append(b);
    }
    // Action buttons give the box no cancel button of its own, and Escape would do nothing.
    if (!buttons.isEmpty())
        box.setEscapeButton(buttons.last());
    box.exec();
    return int(buttons.indexOf(box.clickedButton()));
}

} // namespace Alerts
