// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/shared/OptionModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The settings page's languages (app/Languages.h): "System" first, then each language by its
// own name; key and value the stored form.
class LanguageList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(OptionModel *options READ options CONSTANT)

public:
    explicit LanguageList(QObject *parent = nullptr);

    OptionModel *options() { return &m_options; }
    // The label of a stored choice; "" for text that names none.
    Q_INVOKABLE QString label(const QString &choice) const;

private:
    OptionModel m_options;
};
