// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include "render/CodeFormat.h"
#include "render/IconStyling.h"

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
// its drawing's root attributes except the namespace, the size and the id (so the view box and
// any paint stay) and its content byte for byte; namespaces the drawings declare move to the
// outer element. Ids are unique: see symbolIds.
QString build(const QList<Drawing> &drawings);

// The symbol id of each name, in order: the name with every character that may not stand in
// an XML id (anything but letters, digits, '-', '_' and '.') turned into '-', "icon-" in front
// when it does not start with a letter or '_', "icon" for an empty one; a repeated id gets
// "-2", "-3", … (the first number no other id has).
QStringList symbolIds(const QList<Drawing> &drawings);

// The drawings as the components of a code format in one text, made with `look`: each
// component once, under a name no other has (names that make the same component name get 2,
// 3, … after it in order: bell, Bell and bell_ are BellIcon, BellIcon2 and BellIcon3). Modules (React, React Native, React + TypeScript, Solid, Angular) have
// their import lines once at the top, then the components a blank line apart; Vue and Svelte
// components, a file each, are headed by a comment with the file's name; sprite symbols come
// inside one sprite element, data URIs one a line after their name. SVG gives build().
QString components(CodeFormat format, const QList<Drawing> &drawings, const StyleSettings &look);

} // namespace Sprite
