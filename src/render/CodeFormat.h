// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QStringList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

struct StyleSettings;

// Export formats. Each is one row of the table in CodeFormat.cpp: its raw value (stored in the
// settings, the CLI's --format value), its label (shown, never stored), its file extension and
// its conversion. Everything that lists or names formats reads that table: the settings list,
// the action bar, the export command's title, the CLI's --format, its help and its errors.
// A value is its row's index; the names are the rows code and tests refer to by name, so a new
// format needs only its row. Capitalised so QML reads them as CodeFormat.ReactNative.
namespace CodeFormats {
Q_NAMESPACE

enum class CodeFormat {
    Svg,
    React,
    ReactNative,
    Vue,
    ReactTs,
    Svelte,
    Solid,
    Angular,
    DataUri,
    Symbol
};
Q_ENUM_NS(CodeFormat)
} // namespace CodeFormats

using CodeFormat = CodeFormats::CodeFormat;

namespace CodeFormats {
// Every format, in the table's order.
extern const QList<CodeFormat> all;

QString raw(CodeFormat format);
QString label(CodeFormat format);
// The file extension, without the dot.
QString ext(CodeFormat format);
std::optional<CodeFormat> fromRaw(QStringView text);
// A row of the table: a number QML writes to a format need not be.
inline bool known(CodeFormat format)
{
    return all.contains(format);
}
// The title of the export command: "Export SVG…" for SVG (a file is saved), else "Copy as "
// and the label (the code is copied).
QString exportTitle(CodeFormat format);

struct Code {
    QString ext; // without the dot
    QString text;
};

// The finished SVG text wrapped as a component for the format. `look` is the look the text was
// made with: the component formats read which colours are automatic, the stroke width and the
// style from it (svg, react, react-native and vue ignore it). Never fails.
Code code(CodeFormat format, const QString &name, const QString &svg, const StyleSettings &look);
// The same under a component name the caller chose (one of several in one text).
Code code(CodeFormat format, const QString &name, const QString &svg, const StyleSettings &look,
          const QString &component);
// Icon name to component-name stem: arrow-left -> ArrowLeft.
QString pascal(const QString &name);
// Icon name to component name, always an ASCII JavaScript identifier: the stem with letters
// reduced to their ASCII base (Über: Uber, ß: ss), whatever has none dropped, Icon in front of
// a leading digit and after the stem: bell -> BellIcon, 3d-cube -> Icon3dCubeIcon.
QString componentName(const QString &name);
// The component names of icons that go out together (one text, or one export), in order: each
// the icon's, with 2, 3, … after it when an earlier one has it (bell, Bell: BellIcon, BellIcon2).
// A numbered name never ends in Icon, so it is never another icon's own.
QStringList uniqueComponentNames(const QStringList &names);
// stroke-width -> strokeWidth, everywhere in the text.
QString camelAttrs(const QString &text);
} // namespace CodeFormats
