#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The code formats as QML sees them, straight from the table in render/CodeFormat.cpp: every
// case in order with its raw value and label (the settings list, the action bar's tip).
class ExportFormats : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // [{ id: "svg", label: "SVG" }, ...] in declaration order.
    Q_PROPERTY(QVariantList cases READ cases CONSTANT)

public:
    explicit ExportFormats(QObject *parent = nullptr);

    QVariantList cases() const;
    // The label of a raw value; "" for text that names no format.
    Q_INVOKABLE QString label(const QString &raw) const;
};
