// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A component for one of this module's types, by its type name, made the first time it is
// `active`. A document that names a type loads that type, and everything it imports, together
// with itself, even where it only builds it later; the tour, the blur behind it and the card's
// rounded mask import the effects module (the tour QtQuick.Shapes too), which the start does not
// load: seven more libraries, about 9 MiB. Qt 6.5's Qt.createComponent(uri, typeName) does this.
//     DeferredType { id: tourType; typeName: "Onboarding"; active: shown }
//     Loader { active: shown; sourceComponent: tourType.component }
// With `asynchronous`, the type and its imports load on the engine's loader thread, and the
// component is there once they are (the window's content, so its first frame never waits).
class DeferredType : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString typeName READ typeName WRITE setTypeName NOTIFY typeNameChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    // Set before `active`; later changes do not reload.
    Q_PROPERTY(
        bool asynchronous READ isAsynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    // Null until it is first active; then kept.
    Q_PROPERTY(QQmlComponent *component READ component NOTIFY componentChanged)

public:
    explicit DeferredType(QObject *parent = nullptr);

    QString typeName() const { return m_typeName; }
    void setTypeName(const QString &name);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    bool isAsynchronous() const { return m_asynchronous; }
    void setAsynchronous(bool asynchronous);
    QQmlComponent *component() const { return m_component.data(); }

    void classBegin() override {}
    // Nothing is made before every property is set, whatever their order.
    void componentComplete() override;

Q_SIGNALS:
    void typeNameChanged();
    void activeChanged();
    void asynchronousChanged();
    void componentChanged();

private:
    void make();
    void makeAsynchronously(QQmlContext *context);

    QString m_typeName;
    bool m_active = false;
    bool m_asynchronous = false;
    bool m_complete = false;
    QPointer<QQmlComponent> m_loading;
    QPointer<QQmlComponent> m_component;
};
