// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "ui/shared/DeferredType.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QUrl>

DeferredType::DeferredType(QObject *parent) : QObject(parent) {}

void DeferredType::setTypeName(const QString &name)
{
    if (m_typeName == name)
        return;
    m_typeName = name;
    // Whoever holds the old component lets it go before it goes.
    if (QQmlComponent *old = m_component.data()) {
        m_component = nullptr;
        Q_EMIT componentChanged();
        delete old;
    }
    Q_EMIT typeNameChanged();
    make();
}

void DeferredType::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
    make();
}

void DeferredType::setAsynchronous(bool asynchronous)
{
    if (m_asynchronous == asynchronous)
        return;
    m_asynchronous = asynchronous;
    Q_EMIT asynchronousChanged();
}

void DeferredType::componentComplete()
{
    m_complete = true;
    make();
}

void DeferredType::make()
{
    if (!m_complete || !m_active || m_component || m_loading || m_typeName.isEmpty())
        return;
    QQmlContext *context = qmlContext(this);
    if (!context)
        return;
    if (m_asynchronous) {
        makeAsynchronously(context);
        return;
    }
    // A document of one Component of the type: the module finds the type, wherever its file
    // lies, and a name it lacks is an error here. Made in this object's context, the component
    // has a creation context, which a layer's effect needs.
    QQmlComponent document(context->engine());
    document.setData(
        "import QtQml\nimport Pictavo\nComponent { " + m_typeName.toUtf8() + " {} }\n",
        QUrl(QStringLiteral("qrc:/qt/qml/Pictavo/DeferredType/%1.qml").arg(m_typeName)));
    QObject *made = document.isReady() ? document.create(context) : nullptr;
    auto *component = qobject_cast<QQmlComponent *>(made);
    if (!component) {
        delete made;
        qmlWarning(this) << document.errorString();
        return;
    }
    component->setParent(this);
    m_component = component;
    Q_EMIT componentChanged();
}

void DeferredType::makeAsynchronously(QQmlContext *context)
{
    // Only a document at an address loads off the main thread; the module keeps each of its
    // types at qrc:/qt/qml/Pictavo/<Name>.qml.
    const QUrl url(QStringLiteral("qrc:/qt/qml/Pictavo/%1.qml").arg(m_typeName));
    auto *component = new QQmlComponent(context->engine(), url, QQmlComponent::Asynchronous, this);
    m_loading = component;
    auto settle = [this, component] {
        if (component->isLoading())
            return;
        m_loading = nullptr;
        if (!component->isReady()) {
            qmlWarning(this) << component->errorString();
            component->deleteLater();
            return;
        }
        m_component = component;
        Q_EMIT componentChanged();
    };
    connect(component, &QQmlComponent::statusChanged, this, settle);
    settle();
}
