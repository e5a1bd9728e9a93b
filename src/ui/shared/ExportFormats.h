// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/shared/OptionModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The code formats as QML sees them, straight from the table in render/CodeFormat.cpp: every
// case in order with its raw value and label, as a list (`cases`) and as the settings page's
// model (`formats`: key the raw value, value the CodeFormat), and the label of one (the action
// bar's tip). Also the word a style puts in an export's file name.
class ExportFormats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{ id: "svg", label: "SVG" }, ...] in declaration order.
    Q_PROPERTY(QVariantList cases READ cases CONSTANT)
    Q_PROPERTY(OptionModel *formats READ formats CONSTANT)

public:
    explicit ExportFormats(QObject *parent = nullptr);

    QVariantList cases() const;
    OptionModel *formats() { return &m_formats; }
    // The label of a CodeFormat; "" for a number that is no format.
    Q_INVOKABLE QString label(int format) const;
    // What {style} becomes in a file name: the IconStyle's raw value ("duo"); "" for none.
    Q_INVOKABLE QString styleWord(int style) const;
    // The file extension of a CodeFormat ("jsx" for React); "" for a number that is no format.
    Q_INVOKABLE QString extension(int format) const;

private:
    OptionModel m_formats;
};
