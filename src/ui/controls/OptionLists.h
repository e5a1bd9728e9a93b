#pragma once

#include "app/AppModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the controls bar's menus offer: the four styles in declaration order (each as {id, label},
// id the raw value), and from the catalog, in file order, the icon sizes and the categories
// (each as {id, label}). The catalog lists follow every load of the model.
class OptionLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QVariantList styles READ styles CONSTANT)
    Q_PROPERTY(QVariantList sizes READ sizes NOTIFY catalogChanged)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY catalogChanged)

public:
    explicit OptionLists(QObject *parent = nullptr);

    AppModel *model() const { return m_model.data(); }
    void setModel(AppModel *model);

    static QVariantList styles();
    QVariantList sizes() const;
    QVariantList categories() const;

Q_SIGNALS:
    void modelChanged();
    void catalogChanged();

private:
    QPointer<AppModel> m_model;
};
