// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

// The order of the icons inside a category, which decides what search lists first among equally
// ranked matches: the icons categories.json names as the category's "lead", in that order, then
// the rest in the set's order with every plain icon moved ahead of its variants ("file" before
// "file-add" and "file-audio").
namespace CategoryOrder {
// icons are the category's icon objects (each with a "name"); error names a lead icon that is
// not in the category.
QJsonArray arrange(const QJsonArray &icons, const QStringList &lead, QString &error);
} // namespace CategoryOrder
