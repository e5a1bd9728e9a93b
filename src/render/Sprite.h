#pragma once

#include "render/CodeFormat.h"

#include <QList>
#include <QString>

// Many finished drawings in one text: an SVG sprite of symbols, or the components of a code
// format. The app's copy and save of several icons and `pictavo-cli sprite` both build them
// here, so the two give the same bytes.
namespace Sprite {

// One icon's finished SVG text (IconStyling::styledSVG) and its name.
struct Drawing {
    QString name;
    QString svg;
};

// <svg xmlns="http://www.w3.org/2000/svg">, then one line per drawing,
// <symbol id="name" viewBox="…">…</symbol>, then </svg> and a line break. Each symbol keeps
// its drawing's root attributes except the namespace and the size (so the view box and any
// paint stay) and its content byte for byte; namespaces the drawings declare move to the
// outer element. Ids are unique: see symbolIds.
QString build(const QList<Drawing> &drawings);

// The symbol id of each name, in order: the name with every character that may not stand in
// an XML id (anything but letters, digits, '-', '_' and '.') turned into '-', "icon-" in front
// when it does not start with a letter or '_', "icon" for an empty one; a repeated id gets
// "-2", "-3", … (the first number no other id has).
QStringList symbolIds(const QList<Drawing> &drawings);

// The drawings as the components of a code format in one text: what imports the format needs
// once at the top, then each component once, a blank line between them. Component names are
// unique (the second of two "bell" icons is named as "bell-2" would be). Vue has no module
// around its templates, so each template is headed by a comment with its component's file
// name. SVG gives build().
QString components(CodeFormat format, const QList<Drawing> &drawings);

} // namespace Sprite
