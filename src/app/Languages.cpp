// SPDX-FileCopyrightText: 2026 The Pictavo developers
// SPDX-License-Identifier: MIT

#include "app/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace Languages {

// Turns the stored language choice into a locale and puts the matching translators on the
// application. install() runs the chain: localeFor() picks the locale, directory() finds the app's
// catalogues and load() reads the one that fits.
std::optional<QString> fromRaw(QStringView text)
{
    if (text == system)
        return system.toString();
    for (const Language &l : all)
        if (text == l.code)
            return l.code.toString();
    return std::nullopt;
}

QLocale localeFor(QStringView choice)
{
    // An empty choice follows the desktop as well, although fromRaw() gives no value for it.
    if (choice.isEmpty() || choice == system)
        return QLocale::system();
    return QLocale(choice.toString());
}

QString directory()
{
    const QString beside = QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../share/pictavo/translations");
    // A program in /usr/bin gets /usr/share/pictavo/translations, once cleanPath() has folded the
    // "..".
    if (QFileInfo(beside).isDir())
        return QDir::cleanPath(beside);
    return QStringLiteral(":/i18n");
}

bool load(QTranslator &translator, const QLocale &locale, const QString &dir)
{
    return translator.load(locale, QStringLiteral("pictavo"), QStringLiteral("_"), dir);
}

void install(QStringView choice)
{
    const QLocale locale = localeFor(choice);
    QLocale::setDefault(locale);
    auto *app = QCoreApplication::instance();
    // installTranslator() takes no ownership, so the application as parent keeps the translator
    // alive; one that loaded nothing is deleted at once.
    auto *own = new QTranslator(app);
    if (load(*own, locale))
        QCoreApplication::installTranslator(own);
    else
        delete own;
    auto *qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace Languages
