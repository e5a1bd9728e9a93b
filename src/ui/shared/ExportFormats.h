#pragma once

#include "ui/shared/OptionModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The code formats as QML sees them, straight from the table in render/CodeFormat.cpp: every
// case in order with its raw value and label, as a list (`cases`) and as the settings page's
// model (`formats`: key and value the raw value), and the label of one (the action bar's tip).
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
    // The label of a raw value; "" for text that names no format.
    Q_INVOKABLE QString label(const QString &raw) const;
    // The file extension of a raw value ("jsx" for "react"); "" for text that names no format.
    Q_INVOKABLE QString extension(const QString &raw) const;

private:
    OptionModel m_formats;
};
