#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppModel;

// What the window's views derive from the model but the model only offers to C++: how many
// icons and categories the catalog holds, how many icons the filter lets through, whether the
// selection names a catalog icon, the export command's title. Also writes the tour's
// "onboarded" mark into the model's store.
class ModelFacts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *model READ modelObject WRITE setModelObject NOTIFY modelChanged)
    Q_PROPERTY(int iconCount READ iconCount NOTIFY catalogFactsChanged)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY catalogFactsChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY visibleCountChanged)
    Q_PROPERTY(bool hasSelectedIcon READ hasSelectedIcon NOTIFY selectedIconChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectedIconChanged)
    Q_PROPERTY(QString exportTitle READ exportTitle NOTIFY exportTitleChanged)

public:
    explicit ModelFacts(QObject *parent = nullptr);

    AppModel *model() const;
    void setModel(AppModel *model);

    int iconCount() const;
    int categoryCount() const;
    int visibleCount() const;
    bool hasSelectedIcon() const;
    QString selectedName() const;
    // "Export SVG…" for SVG, else "Copy as " and the format's label.
    QString exportTitle() const;

    // The id of the icon selected right now, or "" when the selection names no catalog icon.
    Q_INVOKABLE QString selectedIconId() const;
    // The first `count` icons of the catalog in catalog order, whatever the filter, each as
    // { iconId, name, icon } like the grid's list model: the tour's window mock shows them.
    Q_INVOKABLE QVariantList firstIcons(int count) const;
    // Stores "onboarded" = true so the tour does not come back at the next start.
    Q_INVOKABLE void markOnboarded();

Q_SIGNALS:
    void modelChanged();
    void catalogFactsChanged();
    void visibleCountChanged();
    void selectedIconChanged();
    void exportTitleChanged();

private:
    QObject *modelObject() const;
    void setModelObject(QObject *object);
    void invalidateVisible();

    QPointer<AppModel> m_model;
    mutable int m_visibleCount = -1; // cached until the filter or catalog changes
};
