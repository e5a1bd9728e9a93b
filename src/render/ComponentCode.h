// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

struct StyleSettings;

// The component formats. Each rewrites the finished SVG text so that its size, ink, tint and
// stroke width come from the component's props, which is why they need the look the text was
// made with: an automatic ink (and a tint that follows it) becomes the `color` prop, default
// currentColor, a chosen one its default; the stroke width, on line and duo, becomes
// `strokeWidth` in pixels at the look's size. With the default props every component draws
// the SVG text exactly.
namespace ComponentCode {
// React with TypeScript, for the automatic JSX runtime: forwardRef, rest props last.
QString reactTs(const QString &component, const QString &svg, const StyleSettings &look);
// Svelte 4 and 5 (props by `export let`, rest props by $$restProps).
QString svelte(const QString &svg, const StyleSettings &look);
// Solid, TypeScript: mergeProps for the defaults, splitProps for the rest.
QString solid(const QString &component, const QString &svg, const StyleSettings &look);
// An Angular standalone component with @Input()s; its selector is the component name in
// kebab case (BellIcon: bell-icon).
QString angular(const QString &component, const QString &svg, const StyleSettings &look);
// The drawing as one <symbol id="id"> for a sprite, the automatic colours as currentColor,
// followed by a comment showing its <use>.
QString symbol(const QString &id, const QString &svg, const StyleSettings &look);
// url("data:image/svg+xml,...") with the SVG text percent-encoded as UTF-8.
QString dataUri(const QString &svg);
// The markup the literal formats (React, React Native, Vue) copy, made safe for JSX and Vue
// templates alike: tags and attributes whose names could be read as code (anything but plain
// SVG names, handlers, bindings and directives) are dropped, comments and declarations too, and
// the braces and > of text become character references, so no part of the drawing is read as
// an expression. The input itself when nothing changes.
QString guarded(const QString &markup);
// A name the writers copy: an ASCII letter, then letters, digits and '-', or xlink:, xmlns: or
// xml: before one; never a handler (on…) or a framework's binding or directive.
bool isPlainElement(QStringView name);
bool isPlainAttribute(QStringView name);
// BellIcon -> bell-icon, Icon3dCubeIcon -> icon3d-cube-icon; anything outside a-z and 0-9 is
// written as u and its code point in hex, so the selector is always one CSS name.
QString selector(const QString &component);
} // namespace ComponentCode
