// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The one gate every drawing passes before anything else reads it. Drawings come from anyone
// (added folders, opened icon sets), and every output copies their text into places that run
// code: component markup, sprites, files other programs open. What passes is a small subset of
// SVG that only draws: shapes, groups, gradients, clip paths and masks, local references, a
// title and a description as plain text, and presentation attributes whose values are checked
// against their grammar. Everything else is dropped.
namespace SvgSanitizer {
// The drawing reduced to the subset, or no value when it is refused: not well-formed XML, a
// DTD or an entity (never expanded), or a root that is not <svg>. A drawing already inside the
// subset comes back as it is, byte for byte; otherwise the kept nodes are written anew.
std::optional<QString> sanitize(const QString &svg);

// Whether the name is one the subset keeps as an element or an attribute of it.
bool isElement(QStringView name);
bool isAttribute(QStringView name);
} // namespace SvgSanitizer
