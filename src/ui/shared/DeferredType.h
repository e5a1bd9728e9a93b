#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A component for one of this module's types, by its type name, made the first time it is
// `active`. A document that names a type loads that type, and everything it imports, together
// with itself, even where it only builds it later; the tour, the blur behind it and the card's
// rounded mask import the effects module (the tour QtQuick.Shapes too), which the start does not
// load: seven more libraries, about 9 MiB. Qt 6.5's Qt.createComponent(uri, typeName) does this.
//     DeferredType { id: tourType; typeName: "Onboarding"; active: shown }
//     Loader { active: shown; sourceComponent: tourType.component }
class DeferredType : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString typeName READ typeName WRITE setTypeName NOTIFY typeNameChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    // Null until it is first active; then kept.
    Q_PROPERTY(QQmlComponent *component READ component NOTIFY componentChanged)

public:
    explicit DeferredType(QObject *parent = nullptr);

    QString typeName() const { return m_typeName; }
    void setTypeName(const QString &name);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    QQmlComponent *component() const { return m_component.data(); }

Q_SIGNALS:
    void typeNameChanged();
    void activeChanged();
    void componentChanged();

private:
    void make();

    QString m_typeName;
    bool m_active = false;
    QPointer<QQmlComponent> m_component;
};
