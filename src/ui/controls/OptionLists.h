// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/AppModel.h"
#include "ui/shared/OptionModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the controls bar's menus offer, each list an OptionModel (key, label, value): the four
// styles in declaration order (key the raw value, value the IconStyle); from the catalog, in
// file order, the icon sizes (value the size in pixels) and the categories (key and value the
// id); and the two corner choices and the stroke widths of the tables in OptionLists.cpp. The
// catalog's lists follow every load of the model.
class OptionLists : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(OptionModel *styles READ styles CONSTANT)
    Q_PROPERTY(OptionModel *sizes READ sizes CONSTANT)
    Q_PROPERTY(OptionModel *corners READ corners CONSTANT)
    Q_PROPERTY(OptionModel *strokes READ strokes CONSTANT)
    Q_PROPERTY(OptionModel *categories READ categories CONSTANT)

public:
    explicit OptionLists(QObject *parent = nullptr);

    AppModel *model() const { return m_model.data(); }
    void setModel(AppModel *model);

    OptionModel *styles() { return &m_styles; }
    OptionModel *sizes() { return &m_sizes; }
    OptionModel *corners() { return &m_corners; }
    OptionModel *strokes() { return &m_strokes; }
    OptionModel *categories() { return &m_categories; }

    static QList<OptionModel::Option> styleOptions();
    static QList<OptionModel::Option> cornerOptions();
    static QList<OptionModel::Option> strokeOptions();

Q_SIGNALS:
    void modelChanged();

private:
    void readCatalog();

    QPointer<AppModel> m_model;
    OptionModel m_styles;
    OptionModel m_sizes;
    OptionModel m_corners;
    OptionModel m_strokes;
    OptionModel m_categories;
};
