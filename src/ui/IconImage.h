#pragma once

#include "catalog/Icon.h"
#include "ui/ImageItem.h"

#include <QPointer>
#include <QVariant>

#include "app/AppModel.h"

// A grid icon as the user will get it: the model's styled SVG for the current style, size,
// stroke, corners and colours, rasterised through the shared image cache at size x device
// pixel ratio and drawn `size` points square, centred. Empty when there is no drawing.
class IconImage : public ImageItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *model READ modelObject WRITE setModelObject NOTIFY modelChanged)
    // The Icon record (the `icon` role of IconListModel).
    Q_PROPERTY(QVariant icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    explicit IconImage(QQuickItem *parent = nullptr);

    QVariant icon() const { return QVariant::fromValue(m_icon); }
    void setIcon(const QVariant &icon);
    void setIcon(const Icon &icon);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    AppModel *appModel() const { return m_model.data(); }
    void setAppModel(AppModel *model);

Q_SIGNALS:
    void modelChanged();
    void iconChanged();
    void darkChanged();

protected:
    QImage produce(qreal dpr) override;

private:
    QObject *modelObject() const;
    void setModelObject(QObject *object);

    QPointer<AppModel> m_model;
    Icon m_icon;
    bool m_dark = false;
};
