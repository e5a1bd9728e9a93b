// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

class QTranslator;

// The languages the app is translated into, and the choice the settings store under
// SettingsKeys::language: "system" (the desktop's, as QLocale::system() reads LANGUAGE,
// LC_MESSAGES and LANG) or one of the codes below. A choice applies at the next start: the
// translator is installed before the QML engine reads a text.
namespace Languages {

struct Language {
    QStringView code; // the stored form, and the catalogue's suffix (pictavo_<code>.qm)
    QStringView name; // in its own language, so anyone can find theirs
};

inline constexpr QStringView system = u"system";
inline constexpr std::array<Language, 6> all{{
    {u"en", u"English"},
    {u"de", u"Deutsch"},
    {u"fr", u"Français"},
    {u"es", u"Español"},
    {u"ja", u"日本語"},
    {u"zh_CN", u"简体中文"},
}};

// "system" or a code of `all`; anything else is no choice.
std::optional<QString> fromRaw(QStringView text);
// The locale the texts and numbers follow for a choice.
QLocale localeFor(QStringView choice);
// Where the catalogues are: beside the catalog (<bin>/../share/pictavo/translations), else
// the resources' :/i18n.
QString directory();
// Loads the app's catalogue for `locale` (its UI languages in order) into `translator`; false
// when none matches, as for English, the language of the source texts.
bool load(QTranslator &translator, const QLocale &locale, const QString &dir = directory());
// Sets the default locale for the choice and installs the app's translator (and Qt's own,
// for the standard dialogs) on the application. Call once, before the QML engine starts.
void install(QStringView choice);

} // namespace Languages
